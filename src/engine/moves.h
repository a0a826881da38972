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

// A column one step beyond the edge: the borderless board joins 9 and 1.
inline int wrappedColumn(const Position& p, int column) {
    if (p.borderless && column == 0) return kColumns;
    if (p.borderless && column == kColumns + 1) return 1;
    return column;
}

// Whether the step (dc, dr) from the Quib's cell is blocked: up or down onto a
// chip, diagonally onto the chip of the target column, down from the base
// row. Sideways no chip can stand beside the Quib while it is to move.
inline bool blocked(const Position& p, int dc, int dr) {
    const int target = wrappedColumn(p, p.quib.column + dc);
    // With the border a step off the side has no column: no chip to read there.
    const bool onBoard = target >= 1 && target <= kColumns;
    const int chip = p.chipRows(onBoard ? target : p.quib.column);
    // The parts are combined without short cuts: which of them holds is as good
    // as random in a game, and a branch on each would mostly be guessed wrong.
    return (dr != 0) &
           (!onBoard | (chip == p.quib.row + dr) | ((dr == 1) & (p.quib.row == kBaseRow)));
}

// What a press on the cell `pressed` asks for: the pass, or a step to one of
// the eight cells around the Quib's; nothing for any other cell and for a
// blocked step.
inline std::optional<Move> moveFor(const Position& p, Cell pressed) {
    const int dc = pressed.column - p.quib.column, dr = pressed.row - p.quib.row;
    const bool near = dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
    if (!near || blocked(p, dc, dr)) return std::nullopt;
    return Move{dc, dr, pressed};
}

// Every press that moves the Quib or passes, in the order of the board's
// tests: the pass, left, right, up, down, up-left, up-right, down-left,
// down-right. Returns how many (1 to 9).
inline int legalMoves(const Position& p, std::array<Move, 9>& out) {
    // A press exists on the board's surface only: the borderless board has a
    // margin one cell wide, the bordered one none.
    const int lo = p.borderless ? 0 : 1, hi = p.borderless ? kColumns + 1 : kColumns;
    const int c = p.quib.column, r = p.quib.row;
    const bool left = c - 1 >= lo, right = c + 1 <= hi, up = r - 1 >= lo;
    // Down from the base row is blocked whatever stands below.
    const bool down = (r + 1 <= hi) & (r != kBaseRow);
    // The rows of the chips of the Quib's column and of the columns beside it
    // (across the edge on the borderless board): a step up or down onto one
    // is blocked, as blocked() says. The Quib stands on a column of the board.
    const int here = p.chipRows(c);
    const int toLeft = left ? p.chipRows(wrappedColumn(p, c - 1)) : 0;
    const int toRight = right ? p.chipRows(wrappedColumn(p, c + 1)) : 0;
    // Every press is written; only the legal ones are counted, so that the
    // next one overwrites an illegal one. The board's chances make these
    // conditions as good as random: no branch to guess (hence `&`, not `&&`).
    int n = 0;
    auto add = [&](bool legal, int dc, int dr) {
        out[static_cast<std::size_t>(n)] = {dc, dr, {c + dc, r + dr}};
        n += legal;
    };
    // In the order of the board's tests.
    add(true, 0, 0);
    add(left, -1, 0);
    add(right, 1, 0);
    add(up & (here != r - 1), 0, -1);
    add(down & (here != r + 1), 0, 1);
    add(up & left & (toLeft != r - 1), -1, -1);
    add(up & right & (toRight != r - 1), 1, -1);
    add(down & left & (toLeft != r + 1), -1, 1);
    add(down & right & (toRight != r + 1), 1, 1);
    return n;
}

// The chips of the columns left and right of the Quib (across the edge on the
// borderless board) that stand in its row go back to row 1, the left one
// first, each a ChipSentBack; then NeighboursChecked.
template <typename Steps> void checkNeighbours(Position& p, Steps& steps) {
    const int c = p.quib.column, r = p.quib.row;
    for (int n : {wrappedColumn(p, c - 1), wrappedColumn(p, c + 1)}) {
        if (n < 1 || n > kColumns) continue; // with the border: no such column
        int& row = p.chipRows(n);
        if (row != r) continue;
        row = kGoalRow;
        steps.add(Event::Kind::ChipSentBack, Cell{n, r}, Cell{n, kGoalRow});
    }
    steps.add(Event::Kind::NeighboursChecked, kNoCell, kNoCell);
}

// Makes `m`, one that moveFor gave for `p`: the pass (Passed), or the step
// (QuibMoved) with the wrap between columns 9 and 1 on the borderless board,
// the neighbours' check and, on row 1, Won. Returns true on a win.
template <typename Steps> bool makeMove(Position& p, const Move& m, Steps& steps) {
    if (m.isPass()) { // looks at no neighbour
        steps.add(Event::Kind::Passed, p.quib, p.quib);
        return false;
    }
    const Cell from = p.quib;
    p.quib = {wrappedColumn(p, from.column + m.dc), from.row + m.dr};
    steps.add(Event::Kind::QuibMoved, from, p.quib);
    checkNeighbours(p, steps);
    if (p.quib.row != kGoalRow) return false;
    steps.add(Event::Kind::Won, p.quib, p.quib);
    return true;
}

} // namespace quib
