#pragma once

// The money window: the bet and the credit, the buttons that set the bet, and the
// message line that refuses a bet above the credit. Its buttons call the presenter, which
// answers through the main window, which writes back into this window.

#include "money_dialog.h"

#include "texts/texts.h"

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QPushButton;

namespace quib {

class Presenter;

class MoneyWindow : public MoneyDialog {
    Q_OBJECT

public:
    // Created hidden, with the captions of the language in force. Placing it is the owner's
    // business.
    MoneyWindow(Presenter& presenter, QWidget* parent = nullptr);

    void setMessage(const QString& text); // the message above the buttons
    void showBet(const QString& text);    // the bet box
    void showCredit(const QString& text); // the credit box
    // The captions the language switch sets: the game-rules entry, the two labels, the two small
    // buttons. The window's caption, "&OK" and the message stay as they are.
    void applyLanguage(Language language);

signals:
    // The game-rules entry: the window has hidden itself, without a look at the bet; the money
    // rules are to be shown.
    void rulesRequested();

protected:
    // Showing a hidden window is its paint: both boxes show the bet and the credit. Showing
    // a window that is already open does not repaint, so a settlement's credit stays.
    void showEvent(QShowEvent* event) override;
    // The keys of the window: + raises the bet and - lowers it, as does the menu key on the bet
    // button; Enter and Esc do what OK does.
    void keyPressEvent(QKeyEvent* event) override;
    // The right mouse button on the bet button lowers the bet.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class AmountBox;

    void confirmAndHide();
    void openRules();

    Presenter& presenter_;
    QAction* rulesAction_ = nullptr;
    AmountBox* betBox_ = nullptr;
    AmountBox* creditBox_ = nullptr;
    QLabel* creditLabel_ = nullptr;
    QPushButton* betButton_ = nullptr;
    QLabel* betLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

} // namespace quib
