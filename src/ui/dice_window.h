#pragma once

// The dice information window: what the three dice of the game carry and how they
// beat one another, printed on the window in the language in force whenever it must be drawn.
// Opened modal from the menu; its close box destroys it, and its owner creates it again next
// time.

#include "texts/texts.h"

#include <QDialog>

namespace quib {

class Sitting;
class Surface;

class DiceWindow : public QDialog {
    Q_OBJECT

public:
    // The caption follows the sitting's language as it is now; the lines are printed when the
    // window shows.
    DiceWindow(const Sitting& sitting, QWidget* parent);

    // The language switch: sets the window's caption.
    void applyLanguage(Language language);
    // The window's inner area, on which the lines are printed.
    Surface* surface() const { return area_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Clears the window and prints the lines of the sitting's language from its top left.
    void paintLines();

    const Sitting& sitting_;
    Surface* area_;
};

} // namespace quib
