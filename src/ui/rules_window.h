#pragma once

// The rules window: the rules of the game with notes, tips and comments, as one
// text in a scrolling box, in the language in force each time the window is shown. Opened
// modal from the menu; its close box destroys it, and its owner creates it again next time.

#include "texts/texts.h"

#include <QDialog>

class QPlainTextEdit;

namespace quib {

class Sitting;

class RulesWindow : public QDialog {
    Q_OBJECT

public:
    // The caption follows the sitting's language as it is now; the text is built when the
    // window shows.
    RulesWindow(const Sitting& sitting, QWidget* parent);

    // The language switch: sets the window's caption.
    void applyLanguage(Language language);
    // The whole text of textBox_, as the player sees it (and may have typed into it).
    QString text() const;

protected:
    // The window's paint: builds the text anew each time the window is shown.
    void showEvent(QShowEvent* event) override;

private:
    // Replaces the box's text with the rules in the sitting's language, shown from the top.
    void buildText();

    const Sitting& sitting_;
    QPlainTextEdit* textBox_;
};

} // namespace quib
