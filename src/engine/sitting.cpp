// The sitting's sequences besides the two turns: sitting down, a new game,
// the options, the end of a game, the statistics and the stake.
#include "sitting.h"

namespace quib {

void Sitting::start(const Results& results) {
    results_ = results;
    setup_ = Setup::Y;
    language_ = Language::German;
    position_.borderless = false;
    newGame();
}

void Sitting::newGame() {
    position_ = startPosition(setup_, position_.borderless);
    rollCounts_.fill(0);
    pairCounts_.fill(0);
    playerToMove_ = false;
}

void Sitting::toggleBorderless() {
    position_.borderless = !position_.borderless;
    newGame();
}

void Sitting::toggleSetup() {
    setup_ = setup_ == Setup::Y ? Setup::T : Setup::Y;
    newGame();
}

void Sitting::toggleLanguage() {
    language_ = language_ == Language::German ? Language::English : Language::German;
    newGame();
}

// Settlements stop at the ends of the 32-bit range rather than wrap: a credit
// that would pass the top stays at the top (and so resets below), one that
// would pass the bottom stays at the bottom.
Settlement Sitting::finishGame(GameEnd end) {
    Settlement s;
    if (results_.bet > 0) {
        s.settled = true;
        if (end == GameEnd::Won) {
            results_.credit = addSaturated32(results_.credit, results_.bet);
        } else {
            results_.credit = addSaturated32(results_.credit, -std::int64_t{results_.bet});
        }
        s.credit = results_.credit;
        s.reset = end == GameEnd::Won && results_.credit > kCreditLimit;
        if (s.reset) resetResults();
    }
    newGame();
    return s;
}

void Sitting::totalGames() {
    results_.total = addSaturated(results_.won, results_.lost);
}

void Sitting::clearStatistics() {
    results_.won = results_.lost = results_.total = 0;
    results_.points = 0;
}

bool Sitting::raiseBet() {
    if (!betWithinCredit()) return false;
    results_.bet = addSaturated32(results_.bet, kBetStep);
    return true;
}

bool Sitting::lowerBet() {
    if (results_.bet < kBetStep) return false;
    results_.bet -= kBetStep;
    return true;
}

void Sitting::clearBet() {
    results_.bet = 0;
}

} // namespace quib
