// The presses that move the Quib or pass, for a player who chooses among them.
#include "moves.h"

namespace quib {

int legalMoves(const Position& p, std::array<Move, 9>& out) {
    // A press exists on the board's surface only: the borderless board has a
    // margin one cell wide, the bordered one none.
    const int lo = p.borderless ? 0 : 1, hi = p.borderless ? kColumns + 1 : kColumns;
    const int c = p.quib.column, r = p.quib.row;
    const bool left = c - 1 >= lo, right = c + 1 <= hi, up = r - 1 >= lo;
    // Down from the base row is blocked whatever stands below.
    const bool down = r + 1 <= hi && r != kBaseRow;
    // The rows of the chips of the Quib's column and of the columns beside it
    // (across the edge on the borderless board): a step up or down onto one
    // is blocked, as blocked() says. The Quib stands on a column of the board.
    const int here = p.chipRows(c);
    const int toLeft = left ? p.chipRows(wrappedColumn(p, c - 1)) : 0;
    const int toRight = right ? p.chipRows(wrappedColumn(p, c + 1)) : 0;
    // Every press is written; only the legal ones are counted, so that the
    // next one overwrites an illegal one. The board's chances make these
    // conditions as good as random: no branch to guess.
    int n = 0;
    auto add = [&](bool legal, int dc, int dr) {
        out[static_cast<std::size_t>(n)] = {dc, dr, {c + dc, r + dr}};
        n += legal;
    };
    // In the order of the board's tests.
    add(true, 0, 0);
    add(left, -1, 0);
    add(right, 1, 0);
    add(up && here != r - 1, 0, -1);
    add(down && here != r + 1, 0, 1);
    add(up && left && toLeft != r - 1, -1, -1);
    add(up && right && toRight != r - 1, 1, -1);
    add(down && left && toLeft != r + 1, -1, 1);
    add(down && right && toRight != r + 1, 1, 1);
    return n;
}

} // namespace quib
