// The review of a game played: for each of the player's decisions the roll,
// the move made and the best move, the chance to win before the move and the
// chance the move kept, and its texts in both languages. The chances come from
// the hint's player and its calibration (players/game_review.h computes them);
// here is what the desktop and the page show of them.
#pragma once

#include "engine/board.h"
#include "engine/language.h"
#include "engine/position.h"
#include "engine/sitting.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quib {

// A move that costs at least this many points of chance is marked as costly.
inline constexpr double kCostlyPoints = 3.0;

struct ReviewedDecision {
    Position before;         // after the roll, the player to move
    Roll roll;               // the roll, in the order its chips advanced
    Cell made, best;         // the cells pressed (the Quib's own for the pass)
    Cell madeTo, bestTo;     // where the Quib then stood, or would have
    double chanceBefore = 0; // the chance to win with the best move, 0 to 1
    double chanceMade = 0;   // the chance the move made kept, 0 to 1

    // What the move made cost, in points of chance (0 to 100).
    double cost() const { return std::max(0.0, chanceBefore - chanceMade) * 100; }
    bool costly() const { return cost() >= kCostlyPoints; }
};

struct GameReview {
    bool borderless = false;
    Setup setup = Setup::Y;
    GameEnd end = GameEnd::None;
    std::vector<ReviewedDecision> decisions;
};

// What the review window shows of decision `index` (0-based) of `review`.
struct ReviewTexts {
    std::string step;   // "Zug 3 von 17"
    std::string roll;   // "Wurf: 1, 8, 6"
    std::string made;   // "Gezogen: nach Spalte 5, Reihe 8"
    std::string best;   // "Bester Zug: ..."
    std::string chance; // "Gewinnchance vor dem Zug: 41 %"
    std::string kept;   // "Der Zug behielt 38 % von 41 %: 3,0 Punkte verloren"
    std::string board;  // the board for a screen reader, with both moves
    std::string chart;  // the chart for a screen reader: the costly moves
};
ReviewTexts reviewTexts(const GameReview& review, std::size_t index, Language language);

// The summary over the decisions: how the game ended, how many decisions, the
// costly ones and their cost in all.
std::string reviewSummary(const GameReview& review, Language language);

// What the review window shows of decision `index`: its six lines, and what a screen reader
// says of the board (the decision and its board read as one, the moves with it) and of the
// chart.
struct ReviewPage {
    std::string lines;
    std::string board;
    std::string chart;
};
ReviewPage reviewPage(const GameReview& review, std::size_t index, Language language);
// The text under the decisions: the summary and the keys, or that no game has been kept.
std::string reviewSummaryText(const GameReview* review, Language language);

// A whole percent of a chance, as the hint shows it (at most 99 short of a win).
int reviewPercent(double chance);
// Points of chance with one decimal, in the language's decimal sign.
std::string reviewPoints(double points, Language language);

} // namespace quib
