#pragma once

// The money window and the money-rules window as a pair: created at their first use beside the
// main window, created again after a close box discarded them, and alternating with each other.

#include "texts/texts.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quib {

class MoneyWindow;
class MoneyWindowRegeln;
class Game;

class MoneyWindows : public QObject {
    Q_OBJECT

public:
    // Each window is created hidden at its first use and placed then, once: its left edge at
    // the main window's left edge minus 2700 twips, its top at the main window's top (frame
    // geometry). A window created anew takes the captions of game.language.
    MoneyWindows(Game& game, QWidget* mainWindow);

    MoneyWindow& geld(); // creates the money window, hidden, if needed
    bool geldExists() const;

    // The main menu's money entry: shows the money window modal and returns when it is hidden,
    // by its OK button, its rules command or its close box.
    void zeigenModal();
    // The game shows the money window modeless (the roll's refusal, the settlements) and so
    // does the rules' OK. A window already open is raised, not painted again.
    void zeigenModeless();

    void setMessage(const QString& text); // lbl_Meldg
    void showBet(int einsatz);            // txt_Einsatz
    void showCredit(int kredit);          // txt_Kredit
    // The language switch: creates the money window (hidden) if needed and sets its captions.
    void applyLanguage(Language language);

    MoneyWindowRegeln* regeln() const; // the money-rules window, if it exists

private:
    MoneyWindowRegeln& regelnFenster(); // creates it, hidden, if needed
    void platzieren(QWidget& fenster) const;
    // mnu_GeldRegeln: the money window has hidden itself; the rules are shown modeless.
    void zeigenRegeln();

    Game& game_;
    QPointer<QWidget> main_;
    QPointer<MoneyWindow> geld_;
    QPointer<MoneyWindowRegeln> regeln_;
};

} // namespace quib
