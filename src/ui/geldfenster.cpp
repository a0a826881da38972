/*
 * Keeps the money window FrmGeld and its rules window FrmGeldRegeln for the main window, making
 * each on first need and again after it was closed, placed to the left of the main window. The
 * money window's regelnRequested opens the rules window, and the rules window's OK brings the
 * money window back beside the game. Every message, bet, credit or language call makes the money
 * window first if needed.
 */
#include "ui/geldfenster.h"

#include "engine/game.h"
#include "ui/frm_geld.h"
#include "ui/frm_geldregeln.h"
#include "ui/twips.h"

#include <QWidget>

namespace quib {

Geldfenster::Geldfenster(Game& game, QWidget* mainWindow)
    : QObject(mainWindow), game_(game), main_(mainWindow) {}

FrmGeld& Geldfenster::geld() {
    if (!geldExists()) {
        geld_ = new FrmGeld(game_, main_);
        platzieren(*geld_);
        connect(geld_, &FrmGeld::regelnRequested, this, &Geldfenster::zeigenRegeln);
    }
    return *geld_;
}

bool Geldfenster::geldExists() const {
    return geld_ && !geld_->isClosed();
}

FrmGeldRegeln* Geldfenster::regeln() const {
    // Null when the rules window was destroyed or closed, so regelnFenster then makes a new one.
    return regeln_ && !regeln_->isClosed() ? regeln_.data() : nullptr;
}

FrmGeldRegeln& Geldfenster::regelnFenster() {
    if (!regeln()) {
        regeln_ = new FrmGeldRegeln(game_, main_);
        platzieren(*regeln_);
        connect(regeln_, &FrmGeldRegeln::okClicked, this, &Geldfenster::zeigenModeless);
    }
    return *regeln_;
}

void Geldfenster::platzieren(QWidget& fenster) const {
    if (!main_) return;
    // 2700 twips to the left of the main window's outer top left, at the same height.
    fenster.move(main_->frameGeometry().topLeft() - QPoint(twipsToPxRounded(2700), 0));
}

void Geldfenster::zeigenModal() {
    FrmGeld& fenster = geld();
    // A window open beside the game is hidden first, so that it comes back modal.
    if (fenster.isVisible()) fenster.hide();
    fenster.exec();
}

void Geldfenster::zeigenModeless() {
    FrmGeld& fenster = geld();
    fenster.show();
    fenster.raise();
}

void Geldfenster::zeigenRegeln() {
    FrmGeldRegeln& fenster = regelnFenster();
    fenster.show();
    fenster.raise();
}

void Geldfenster::setMessage(const QString& text) {
    geld().setMessage(text);
}

void Geldfenster::showBet(int einsatz) {
    geld().showBet(einsatz);
}

void Geldfenster::showCredit(int kredit) {
    geld().showCredit(kredit);
}

void Geldfenster::applyLanguage(bool tysk) {
    geld().applyLanguage(tysk);
}

} // namespace quib
