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
    if (dr == 0) return false;
    const int target = wrappedColumn(p, p.quib.column + dc);
    if (target < 1 || target > kColumns) return true; // only with the border: no such column
    return p.chipRows(target) == p.quib.row + dr || (dr == 1 && p.quib.row == kBaseRow);
}

// What a press on the cell `pressed` asks for: the pass, or a step to one of
// the eight cells around the Quib's; nothing for any other cell and for a
// blocked step.
inline std::optional<Move> moveFor(const Position& p, Cell pressed) {
    const int dc = pressed.column - p.quib.column, dr = pressed.row - p.quib.row;
    if (dc < -1 || dc > 1 || dr < -1 || dr > 1 || blocked(p, dc, dr)) return std::nullopt;
    return Move{dc, dr, pressed};
}

// Every press that moves the Quib or passes, in the order of the board's
// tests: the pass, left, right, up, down, up-left, up-right, down-left,
// down-right. Returns how many (1 to 9).
int legalMoves(const Position& p, std::array<Move, 9>& out);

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
