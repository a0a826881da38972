// The stake: the check before a roll, the settlements after a game, and what
// the money window's buttons do to the bet.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

namespace quib {

namespace {
constexpr std::int32_t kKreditGrenze = 5'000'000; // above it everything starts afresh
constexpr std::int32_t kSchritt = 10;
} // namespace

bool Game::Einsatz_pruefen() {
    if (Einsatz > Kredit) {
        view_.setMoneyMessage(std::string(texts::Einsatz_zu_hoch));
        view_.showMoneyWindow();
        return false;
    }
    view_.setMoneyMessage("");
    return true;
}

// Settlements stop at the ends of the 32-bit range rather than wrap: a credit
// that would pass the top stays at the top (and so resets below), one that
// would pass the bottom stays at the bottom.
void Game::Gewinn_abrechnen() {
    Kredit = plus_sat32(Kredit, Einsatz);
    view_.showCredit(Kredit);
    view_.showMoneyWindow();
    if (Kredit > kKreditGrenze) Ergebnisse_zuruecksetzen();
}

void Game::Verlust_abrechnen() {
    Kredit = plus_sat32(Kredit, -static_cast<std::int64_t>(Einsatz));
    view_.showCredit(Kredit);
    view_.showMoneyWindow();
}

void Game::Geld_Erhoehen() {
    if (Einsatz > Kredit) {
        view_.setMoneyMessage(std::string(texts::Einsatz_zu_hoch));
        return;
    }
    Einsatz = plus_sat32(Einsatz, kSchritt);
    view_.showBet(Einsatz);
}

void Game::Geld_Vermindern() {
    if (Einsatz < kSchritt) return;
    Einsatz -= kSchritt;
    view_.showBet(Einsatz);
    if (Einsatz <= Kredit) view_.setMoneyMessage("");
}

void Game::Geld_Loeschen() {
    Einsatz = 0;
    view_.showBet(Einsatz);
    view_.setMoneyMessage("");
}

bool Game::Geld_OK() {
    if (Einsatz > Kredit) {
        view_.setMoneyMessage(std::string(texts::Einsatz_zu_hoch));
        return false;
    }
    return true;
}

void Game::Geld_Paint() {
    view_.showBet(Einsatz);
    view_.showCredit(Kredit);
}

} // namespace quib
