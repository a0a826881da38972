#pragma once

// The money window frm_Geld: the bet and the credit, the buttons that set the bet, and the
// message line that refuses a bet above the credit. Its buttons call the game; the game answers
// through the main window's View, which writes back into this window.

#include "money_dialog.h"

#include "texts/texts.h"

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QPushButton;

namespace quib {

class Game;

class MoneyWindow : public MoneyDialog {
    Q_OBJECT

public:
    // Created hidden, with the captions of the language in force (game.language). Placing it is
    // the owner's business.
    MoneyWindow(Game& game, QWidget* parent = nullptr);

    void setMessage(const QString& text); // lbl_Meldg
    void showBet(int einsatz);            // txt_Einsatz
    void showCredit(int kredit);          // txt_Kredit
    // The captions the language switch sets: mnu_GeldRegeln, the two labels, the two small
    // buttons. The window's caption, "&OK" and the message stay as they are.
    void applyLanguage(Language language);

signals:
    // mnu_GeldRegeln: the window has hidden itself, without a look at the bet; the money rules
    // are to be shown.
    void regelnRequested();

protected:
    // Showing a hidden window is its paint: both boxes show the game's bet and credit. Showing
    // a window that is already open does not repaint, so a settlement's credit stays.
    void showEvent(QShowEvent* event) override;
    // The right mouse button on cmd_Einsatz lowers the bet.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BetragFeld;

    void cmd_OK_Click();
    void mnu_GeldRegeln_Click();

    Game& game_;
    QAction* mnuGeldRegeln_ = nullptr;
    BetragFeld* txtEinsatz_ = nullptr;
    BetragFeld* txtKredit_ = nullptr;
    QLabel* lblKredit_ = nullptr;
    QPushButton* cmdEinsatz_ = nullptr;
    QLabel* lblEinsatz_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QLabel* lblMeldg_ = nullptr;
    QPushButton* cmdLoeschen_ = nullptr;
};

} // namespace quib
