#include "ui/money_windows.h"

#include "engine/game.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/twips.h"

#include <QWidget>

namespace quib {

MoneyWindows::MoneyWindows(Game& game, QWidget* mainWindow)
    : QObject(mainWindow), game_(game), main_(mainWindow) {}

MoneyWindow& MoneyWindows::geld() {
    if (!geldExists()) {
        geld_ = new MoneyWindow(game_, main_);
        platzieren(*geld_);
        connect(geld_, &MoneyWindow::regelnRequested, this, &MoneyWindows::zeigenRegeln);
    }
    return *geld_;
}

bool MoneyWindows::geldExists() const {
    return geld_ && !geld_->isClosed();
}

MoneyWindowRegeln* MoneyWindows::regeln() const {
    return regeln_ && !regeln_->isClosed() ? regeln_.data() : nullptr;
}

MoneyWindowRegeln& MoneyWindows::regelnFenster() {
    if (!regeln()) {
        regeln_ = new MoneyWindowRegeln(game_, main_);
        platzieren(*regeln_);
        connect(regeln_, &MoneyWindowRegeln::okClicked, this, &MoneyWindows::zeigenModeless);
    }
    return *regeln_;
}

void MoneyWindows::platzieren(QWidget& fenster) const {
    if (!main_) return;
    fenster.move(main_->frameGeometry().topLeft() - QPoint(twipsToPxRounded(2700), 0));
}

void MoneyWindows::zeigenModal() {
    MoneyWindow& fenster = geld();
    // A window open beside the game is hidden first, so that it comes back modal.
    if (fenster.isVisible()) fenster.hide();
    fenster.exec();
}

void MoneyWindows::zeigenModeless() {
    MoneyWindow& fenster = geld();
    fenster.show();
    fenster.raise();
}

void MoneyWindows::zeigenRegeln() {
    MoneyWindowRegeln& fenster = regelnFenster();
    fenster.show();
    fenster.raise();
}

void MoneyWindows::setMessage(const QString& text) {
    geld().setMessage(text);
}

void MoneyWindows::showBet(int einsatz) {
    geld().showBet(einsatz);
}

void MoneyWindows::showCredit(int kredit) {
    geld().showCredit(kredit);
}

void MoneyWindows::applyLanguage(Language language) {
    geld().applyLanguage(language);
}

} // namespace quib
