// The rule of a roll: each rolled chip advances one row towards the base row,
// with its send-back checks, the loss at the base row and the loss by a hit.
#pragma once

#include "moves.h"
#include "position.h"

namespace quib {

// The Quib goes back to row 9 of its column (QuibSentBack); the chips beside
// it there are looked at; a charged send-back costs a point (PointLost).
template <typename Steps> void sendQuibBack(Position& p, bool charged, Steps& steps) {
    const Cell from = p.quib;
    p.quib.row = kBaseRow;
    steps.add(Event::Kind::QuibSentBack, from, p.quib);
    checkNeighbours(p, steps);
    if (charged) steps.add(Event::Kind::PointLost, kNoCell, kNoCell);
}

// Advances the chip of `column` (ChipAdvanced) and runs its checks in the
// rules' order: the loss at the base row (LostAtBaseRow); the five send-back
// checks, each on the Quib's cell as the earlier ones left it; AdvanceChecked;
// the hit (LostByHit). Returns true when the game is lost; `p` then shows
// that moment.
template <typename Steps> bool advanceChip(Position& p, int column, Steps& steps) {
    int& row = p.chipRows(column);
    row += 1;
    steps.add(Event::Kind::ChipAdvanced, Cell{column, row - 1}, Cell{column, row});
    if (row == kBaseRow) {
        steps.add(Event::Kind::LostAtBaseRow, Cell{column, row}, Cell{column, row});
        return true;
    }

    // Each check reads the Quib's cell afresh, after any earlier send-back.
    const Cell& q = p.quib;
    if (row == q.row && column == q.column + 1) sendQuibBack(p, true, steps);
    if (p.borderless && p.chipRows(9) == q.row && q.column == 1) sendQuibBack(p, false, steps);
    if (row == q.row && q.column == column + 1) sendQuibBack(p, true, steps);
    if (p.borderless && p.chipRows(1) == q.row && q.column == 9) sendQuibBack(p, false, steps);
    if (column == q.column && q.row < row) sendQuibBack(p, true, steps);
    steps.add(Event::Kind::AdvanceChecked, kNoCell, kNoCell);

    if (row == q.row && column == q.column) {
        steps.add(Event::Kind::LostByHit, q, q);
        return true;
    }
    return false;
}

// The numbers of `roll` in order, until one loses the game: the numbers after
// a loss move nothing. Returns true when the game is lost.
template <typename Steps> bool advanceChips(Position& p, const Roll& roll, Steps& steps) {
    for (int place = 1; place <= kDice; ++place)
        if (advanceChip(p, roll(place), steps)) return true;
    return false;
}

} // namespace quib
