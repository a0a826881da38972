// The rule of a press on the board while the player is to move: it passes,
// or moves the Quib one cell, unless the move is blocked; the chips beside the
// Quib's new cell go back to row 1; reaching row 1 wins.
#pragma once

#include "position.h"

#include <array>
#include <optional>

namespace quib {

// A press that moves the Quib or passes: the step from the Quib's cell, and
// the cell pressed, in the board's own numbering, where the borderless
// board's margins are the columns and rows 0 and 10.
struct Move {
    int dc = 0, dr = 0; // (0, 0) is the pass, a press on the Quib's own cell
    Cell pressed;
    bool isPass() const { return dc == 0 && dr == 0; }
    bool operator==(const Move&) const = default;
};

// What a press on the cell `pressed` asks for: the pass, or a step to one of
// the eight cells around the Quib's; nothing for any other cell and for a
// blocked step (up or down onto a chip, diagonally onto the chip of the target
// column, down from the base row).
std::optional<Move> moveFor(const Position& p, Cell pressed);

// Makes `m`, one that moveFor gave for `p`: the pass, or the step with the
// wrap between columns 9 and 1 on the borderless board, the neighbours'
// check, and the win on row 1. Adds its steps to `out`; returns true on a win.
bool makeMove(Position& p, const Move& m, Report& out);

// The chips of the columns left and right of the Quib (across the edge on the
// borderless board) that stand in its row go back to row 1, the left one
// first; then NeighboursChecked.
void checkNeighbours(Position& p, Report& out);

// Every press that moves the Quib or passes, in the order of the board's
// tests: the pass, left, right, up, down, up-left, up-right, down-left,
// down-right. Returns how many (1 to 9).
int legalMoves(const Position& p, std::array<Move, 9>& out);

} // namespace quib
