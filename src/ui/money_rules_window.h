#pragma once

// The money-rules window: nine printed lines that explain the money window's
// buttons, in the language in force when the window is drawn, and an OK button that leads back
// to the money window.

#include "money_dialog.h"

#include <QDialog>

class QPushButton;

namespace quib {

class Sitting;
class Surface;

class MoneyRulesWindow : public MoneyDialog {
    Q_OBJECT

public:
    // Created hidden; placing it is the owner's business. The window is as wide as the longer
    // of its two languages needs, and never narrower than its design.
    MoneyRulesWindow(const Sitting& sitting, QWidget* parent = nullptr);

    // The window's inner area behind the button, on which the lines are printed.
    Surface* surface() const { return area_; }
    // The printed lines, in the game's language, as the area's description for a
    // screen reader; the language switch calls it.
    void describeLines();

signals:
    // The OK button: the window has hidden itself; the money window is to be shown again.
    void okClicked();

protected:
private:
    // Clears the window and prints the nine lines of the sitting's language.
    void paintLines();

    const Sitting& sitting_;
    Surface* area_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace quib
