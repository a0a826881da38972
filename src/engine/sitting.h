// A sitting at the game: the position on the board and its setup, the roll
// and its history, the results, the stake, the points, the turn and the
// language. Its commands change it by the rules and return what happened;
// it knows no window, no text and no place on the screen, so a test or a
// simulation drives it as the window does. The rules of a roll and of a press
// are advance.h's and moves.h's; their steps go to the caller's sink (a
// Report keeps them, NoSteps forgets them) in the order the rule takes them.
#pragma once

#include "advance.h"
#include "dice.h"
#include "language.h"
#include "moves.h"
#include "position.h"
#include "results.h"
#include "saturated.h"

#include <cstdint>

namespace quib {

// Where a game starts: the Quib in the middle of the base row, the chips of
// the setup, on the board with or without its border.
constexpr Position startPosition(Setup setup, bool borderless) {
    Position p;
    p.quib = {5, kBaseRow};
    for (int column = 1; column <= kColumns; ++column)
        p.chipRows(column) = setup == Setup::Y ? 5 - (column < 5 ? 5 - column : column - 5) : 1;
    p.borderless = borderless;
    return p;
}

// Points after a step of `kind`: a chip sent back gains one, a charged
// send-back of the Quib costs one; the count stops at the ends of 32 bits.
inline std::int32_t pointsAfter(std::int32_t points, Event::Kind kind) {
    const int change = Event::pointsOf(kind);
    return change ? addSaturated32(points, change) : points;
}

// How a game ended.
enum class GameEnd : std::uint8_t { None, Won, LostAtBaseRow, LostByHit };

// What the roll command did.
struct RollResult {
    enum class Status : std::uint8_t {
        BetTooHigh,   // the bet is above the credit: nothing was rolled
        PlayerToMove, // the Quib is to move first: nothing was rolled
        Rolled,
    };
    Status status = Status::Rolled;
    PerRollPlace<int> dieOrder; // the die that gave each number of the roll
    int pair = 0;               // the number two dice showed, 0 for none
    // The history as counted with this roll: a count above 10 is shown once
    // so, then starts afresh from nothing in the sitting.
    PerColumn<int> rollCounts, pairCounts;
    std::int32_t pointsBefore = 0; // the points before the roll's steps
    GameEnd end = GameEnd::None;   // a loss ends the roll
    Cell lostAt;                   // the cell where the game was lost
};

// What a press on the board did.
struct PressResult {
    bool taken = false; // a move or the pass; else nothing changed
    std::int32_t pointsBefore = 0;
    GameEnd end = GameEnd::None; // Won when the Quib reached row 1
};

// What the settlement of a finished game did to the stake.
struct Settlement {
    bool settled = false;    // a bet was won or lost: the credit changed
    std::int32_t credit = 0; // the credit it came to
    bool reset = false;      // it passed the limit: the results have started afresh
};

class Sitting {
public:
    // Above this credit the results start afresh; the bet moves in steps of ten.
    static constexpr std::int32_t kCreditLimit = 5'000'000;
    static constexpr std::int32_t kBetStep = 10;

    // --- what the sitting holds ----------------------------------------------
    const Position& position() const { return position_; }
    Setup setup() const { return setup_; }
    Language language() const { return language_; }
    // The turn: true while the player is to move, false while the dice are to roll.
    bool playerToMove() const { return playerToMove_; }
    const Roll& roll() const { return roll_; } // the last roll (kept over a new game)
    const PerColumn<int>& rollCounts() const { return rollCounts_; }
    const PerColumn<int>& pairCounts() const { return pairCounts_; }
    // Games won, lost and their total as last totalled, the bet, the credit, the points.
    const Results& results() const { return results_; }

    // --- the sitting's sequences ---------------------------------------------
    // Sits down with these results, on the default board (bordered, Y setup,
    // German); the dice are to roll.
    void start(const Results& results);
    // A new game on the board of the current options; the dice are to roll.
    void newGame();
    void toggleBorderless(); // each of these three starts a new game
    void toggleSetup();
    void toggleLanguage();

    // The roll button: the bet is checked, then the turn; the dice fall with
    // numbers of `random` and each rolled chip advances, its steps going to
    // `steps`. The player is to move after it. A loss counts the game as lost
    // and leaves the board as it happened until finishGame.
    template <typename Random, typename Steps> RollResult roll(Random& random, Steps& steps);

    // A press on `cell` of the board (its own numbering: the borderless
    // board's margins are the columns and rows 0 and 10) while the player is
    // to move: the move or the pass it stands for, if any, its steps going to
    // `steps`; the dice are to roll after it. A win counts the game as won and
    // leaves the board as it happened until finishGame.
    template <typename Steps> PressResult press(Cell cell, Steps& steps);

    // After a won or lost game has been shown: the bet is won or lost, then a
    // new game is set up.
    Settlement finishGame(GameEnd end);

    // The statistics window shows the total of won and lost games: it is
    // counted when the window opens, not at the end of each game.
    void totalGames();
    // The statistics window's clear button: no games and no points.
    void clearStatistics();
    // The results start afresh: no games, no bet, the starting credit, no points.
    void resetResults() { results_ = kStartResults; }

    // --- the stake -------------------------------------------------------------
    bool betWithinCredit() const { return results_.bet <= results_.credit; }
    bool raiseBet(); // false when the bet is already above the credit
    bool lowerBet(); // false when there was nothing to lower
    void clearBet();

    // Sets up a position and the turn as given, for tests and for looking at
    // a situation of the game.
    void place(const Position& position, bool playerToMove) {
        position_ = position;
        playerToMove_ = playerToMove;
    }
    // Sets the results and the stake, likewise.
    void setResults(const Results& results) { results_ = results; }
    // Sets the roll history, likewise; no count above 10, as the game keeps them.
    void setHistory(const PerColumn<int>& rollCounts, const PerColumn<int>& pairCounts) {
        rollCounts_ = rollCounts;
        pairCounts_ = pairCounts;
    }

private:
    // Counts the points of each step on its way to the caller's sink, and
    // keeps where a game was lost.
    template <typename Steps> struct Counted {
        std::int32_t& points;
        Steps& steps;
        bool lostAtBaseRow = false;
        Cell lostAt;
        void add(Event::Kind kind, Cell from, Cell to) {
            points = pointsAfter(points, kind);
            if (kind == Event::Kind::LostAtBaseRow || kind == Event::Kind::LostByHit) {
                lostAtBaseRow = kind == Event::Kind::LostAtBaseRow;
                lostAt = from;
            }
            steps.add(kind, from, to);
        }
    };
    // Counts the roll and its pair in the history, into the result as counted.
    void countRoll(RollResult& result) {
        // The result takes the counts before this roll, then each count as it
        // changes: the values just written are read back from registers, not
        // from the arrays.
        result.rollCounts = rollCounts_;
        result.pairCounts = pairCounts_;
        for (int place = 1; place <= kDice; ++place)
            result.rollCounts(roll_(place)) = rollCounts_(roll_(place)) += 1;
        if (result.pair) result.pairCounts(result.pair) = pairCounts_(result.pair) += 1;
        // A count above 10 starts again from nothing. Every count was at most
        // 10 before: only the columns just counted can be above it.
        for (int place = 1; place <= kDice; ++place)
            if (rollCounts_(roll_(place)) > 10) rollCounts_(roll_(place)) = 0;
        if (result.pair && pairCounts_(result.pair) > 10) pairCounts_(result.pair) = 0;
    }

    Position position_ = startPosition(Setup::Y, false);
    Setup setup_ = Setup::Y;
    Language language_ = Language::German;
    bool playerToMove_ = false;
    Roll roll_;
    PerColumn<int> rollCounts_, pairCounts_;
    Results results_;
};

template <typename Random, typename Steps>
RollResult Sitting::roll(Random& random, Steps& steps) {
    RollResult result;
    if (!betWithinCredit()) {
        result.status = RollResult::Status::BetTooHigh;
        return result;
    }
    if (playerToMove_) {
        result.status = RollResult::Status::PlayerToMove;
        return result;
    }
    const DrawnRoll drawn = drawRoll(random);
    roll_ = drawn.roll;
    result.dieOrder = drawn.dieOrder;
    result.pair = pairNumber(roll_);
    countRoll(result);
    result.pointsBefore = results_.points;
    playerToMove_ = true; // from the first chip's advance on, the player is to move
    Counted<Steps> counted{results_.points, steps, false, {}};
    if (advanceChips(position_, roll_, counted)) {
        results_.lost = addSaturated(results_.lost, 1);
        result.end = counted.lostAtBaseRow ? GameEnd::LostAtBaseRow : GameEnd::LostByHit;
        result.lostAt = counted.lostAt;
    }
    return result;
}

template <typename Steps> PressResult Sitting::press(Cell cell, Steps& steps) {
    PressResult result;
    if (!playerToMove_) return result;
    const std::optional<Move> move = moveFor(position_, cell);
    if (!move) return result; // nothing, or blocked: the player is still to move
    result.taken = true;
    result.pointsBefore = results_.points;
    playerToMove_ = false; // a move or a pass hands the turn to the dice
    Counted<Steps> counted{results_.points, steps, false, {}};
    if (makeMove(position_, *move, counted)) {
        results_.won = addSaturated(results_.won, 1);
        result.end = GameEnd::Won;
    }
    return result;
}

} // namespace quib
