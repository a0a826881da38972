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
class MoneyRulesWindow;
class Presenter;

class MoneyWindows : public QObject {
    Q_OBJECT

public:
    // Each window is created hidden at its first use and placed then, once: its left edge at
    // the main window's left edge minus 2700 twips, its top at the main window's top (frame
    // geometry). A window created anew takes the captions of the sitting's language.
    MoneyWindows(Presenter& presenter, QWidget* mainWindow);

    MoneyWindow& moneyWindow(); // creates the money window, hidden, if needed
    bool moneyWindowExists() const;

    // The main menu's money entry: shows the money window modal and returns when it is hidden,
    // by its OK button, its rules command or its close box.
    void showModal();
    // The game shows the money window modeless (the roll's refusal, the settlements) and so
    // does the rules' OK. A window already open is raised, not painted again.
    void showModeless();

    void setMessage(const QString& text); // the money window's message
    void showBet(const QString& text);    // the bet box
    void showCredit(const QString& text); // the credit box
    // The language switch: creates the money window (hidden) if needed and sets its captions.
    void applyLanguage(Language language);

    MoneyRulesWindow* rulesWindow() const; // the money-rules window, if it exists

private:
    MoneyRulesWindow& ensureRulesWindow(); // creates it, hidden, if needed
    void place(QWidget& window) const;
    // The money window's game-rules entry: it has hidden itself; the rules are shown modeless.
    void showRules();

    Presenter& presenter_;
    QPointer<QWidget> main_;
    QPointer<MoneyWindow> moneyWindow_;
    QPointer<MoneyRulesWindow> rulesWindow_;
};

} // namespace quib
