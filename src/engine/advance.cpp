// The advance of the rolled chips, with its checks in the rules' order.
#include "advance.h"

#include "moves.h"

namespace quib {

namespace {
// The Quib goes back to row 9 of its column; the chips beside it there are
// looked at; a charged send-back costs a point.
void sendQuibBack(Position& p, bool charged, Report& out) {
    const Cell from = p.quib;
    p.quib.row = kBaseRow;
    out.add(Event::Kind::QuibSentBack, from, p.quib);
    checkNeighbours(p, out);
    if (charged) out.add(Event::Kind::PointLost);
}
} // namespace

bool advanceChip(Position& p, int column, Report& out) {
    int& row = p.chipRows(column);
    const Cell from{column, row};
    row += 1;
    out.add(Event::Kind::ChipAdvanced, from, {column, row});
    if (row == kBaseRow) {
        out.add(Event::Kind::LostAtBaseRow, {column, row}, {column, row});
        return true;
    }

    // Each check reads the Quib's cell afresh, after any earlier send-back.
    const Cell& q = p.quib;
    if (row == q.row && column == q.column + 1) sendQuibBack(p, true, out);
    if (p.borderless && p.chipRows(9) == q.row && q.column == 1) sendQuibBack(p, false, out);
    if (row == q.row && q.column == column + 1) sendQuibBack(p, true, out);
    if (p.borderless && p.chipRows(1) == q.row && q.column == 9) sendQuibBack(p, false, out);
    if (column == q.column && q.row < row) sendQuibBack(p, true, out);
    out.add(Event::Kind::AdvanceChecked);

    if (row == q.row && column == q.column) {
        out.add(Event::Kind::LostByHit, q, q);
        return true;
    }
    return false;
}

bool advanceChips(Position& p, const Roll& roll, Report& out) {
    for (int place = 1; place <= kDice; ++place)
        if (advanceChip(p, roll(place), out)) return true;
    return false;
}

} // namespace quib
