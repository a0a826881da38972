// A position of the game as a player weighs it: where the Quib and the chips
// stand. The pure functions here follow the board press and the roll of the
// game rule for rule, so that a player can try a move or a roll on a copy
// without drawing, counting results or touching the game itself.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quib {

class Game;

struct Position {
    int quibC = 5, quibR = 9;   // the Quib's column and row
    std::array<int, 10> rows{}; // rows[i]: the row of the chip of column i; rows[0] unused
    bool borderless = false;    // columns 9 and 1 are neighbours
    bool operator==(const Position&) const = default;
};

// The position on the board of `g` now.
Position positionOf(const Game& g);

// A board press that moves the Quib or passes: the step, and the cell to press
// in the board's own numbering, where the borderless board's margins are the
// columns and rows 0 and 10.
struct Move {
    int dc = 0, dr = 0; // (0, 0) is the pass, a press on the Quib's own cell
    int pressC = 0, pressR = 0;
    bool operator==(const Move&) const = default;
};

// Every press that moves the Quib or passes, while the player is to move, in
// the order the board tests them: the pass first. Returns how many (1 to 9).
int legalMoves(const Position& p, std::array<Move, 9>& out);

struct MoveOutcome {
    int chipsSentBack = 0; // chips beside the Quib's new cell, back to row 1 for a point each
    bool won = false;      // the Quib reached row 1
};
// Plays `m`, one of legalMoves(p), on p.
MoveOutcome applyMove(Position& p, const Move& m);

struct RollOutcome {
    bool lost = false;    // a chip reached row 9 or the Quib's cell; p shows that moment
    bool hit = false;     // the loss was a chip on the Quib's cell
    int quibSentBack = 0; // times the Quib went back to row 9
    int punkte = 0;       // the change of points
};
// Advances the chips of `wurf` in its order, with every check of the roll.
RollOutcome applyRoll(Position& p, const std::array<int, 3>& wurf);

// One roll in the order its chips advance, and in how many of the 1296
// equally likely ways (six die orders times 216 faces) it comes up.
struct RollChance {
    std::array<int, 3> wurf;
    int weight = 0;
};
inline constexpr int kRollWays = 1296;
// Every distinct roll of the dice of `g` (after its load step) with its weight.
std::vector<RollChance> rollChances(const Game& g);

} // namespace quib
