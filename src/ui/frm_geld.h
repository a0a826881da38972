#pragma once

// The money window frm_Geld: the bet and the credit, the buttons that set the bet, and the
// message line that refuses a bet above the credit. Its buttons call the game; the game answers
// through the main window's View, which writes back into this window.

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QPushButton;

namespace quib {

class Game;

class FrmGeld : public QDialog {
    Q_OBJECT

public:
    // Created hidden, with the captions of the language in force (game.Tysk). Placing it is
    // the owner's business.
    FrmGeld(Game& game, QWidget* parent = nullptr);

    void setMessage(const QString& text); // lbl_Meldg
    void showBet(int einsatz);            // txt_Einsatz
    void showCredit(int kredit);          // txt_Kredit
    // The captions the language switch sets: mnu_GeldRegeln, the two labels, the two small
    // buttons. The window's caption, "&OK" and the message stay as they are.
    void applyLanguage(bool tysk);

    // True once the close box has discarded the window: it is deleted at the next turn of the
    // event loop and must not be used again.
    bool isClosed() const { return closed_; }

signals:
    // mnu_GeldRegeln: the window has hidden itself, without a look at the bet; the money rules
    // are to be shown.
    void regelnRequested();

protected:
    // Showing a hidden window is its paint: both boxes show the game's bet and credit. Showing
    // a window that is already open does not repaint, so a settlement's credit stays.
    void showEvent(QShowEvent* event) override;
    // The close box discards the window; its owner creates a new one at the next use.
    void closeEvent(QCloseEvent* event) override;
    // Escape would hide the window past the OK button's look at the bet: it does nothing.
    void keyPressEvent(QKeyEvent* event) override;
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
    bool closed_ = false;
};

} // namespace quib
