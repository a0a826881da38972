// The stake: the check before a roll, the settlements after a game, and what
// the money window's buttons do to the bet.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

namespace quib {

namespace {
constexpr std::int32_t kCreditLimit = 5'000'000; // above it everything starts afresh
constexpr std::int32_t kBetStep = 10;
} // namespace

void Game::setMoneyMessage(std::string_view text) {
    if (view_.showsTexts) view_.setMoneyMessage(std::string(text));
}

bool Game::betAllowed() {
    if (bet > credit) {
        setMoneyMessage(texts::betTooHigh);
        view_.showMoneyWindow();
        return false;
    }
    setMoneyMessage("");
    return true;
}

// Settlements stop at the ends of the 32-bit range rather than wrap: a credit
// that would pass the top stays at the top (and so resets below), one that
// would pass the bottom stays at the bottom.
void Game::settleWin() {
    credit = addSaturated32(credit, bet);
    view_.showCredit(credit);
    view_.showMoneyWindow();
    if (credit > kCreditLimit) resetResults();
}

void Game::settleLoss() {
    credit = addSaturated32(credit, -static_cast<std::int64_t>(bet));
    view_.showCredit(credit);
    view_.showMoneyWindow();
}

void Game::raiseBet() {
    if (bet > credit) {
        setMoneyMessage(texts::betTooHigh);
        return;
    }
    bet = addSaturated32(bet, kBetStep);
    view_.showBet(bet);
}

void Game::lowerBet() {
    if (bet < kBetStep) return;
    bet -= kBetStep;
    view_.showBet(bet);
    if (bet <= credit) setMoneyMessage("");
}

void Game::clearBet() {
    bet = 0;
    view_.showBet(bet);
    setMoneyMessage("");
}

bool Game::confirmBet() {
    if (bet > credit) {
        setMoneyMessage(texts::betTooHigh);
        return false;
    }
    return true;
}

void Game::moneyWindowValues() {
    view_.showBet(bet);
    view_.showCredit(credit);
}

} // namespace quib
