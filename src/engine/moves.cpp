// The presses that move the Quib or pass, for a player who chooses among them.
#include "moves.h"

namespace quib {

int legalMoves(const Position& p, std::array<Move, 9>& out) {
    // A press exists on the board's surface only: the borderless board has a
    // margin one cell wide, the bordered one none.
    const int lo = p.borderless ? 0 : 1, hi = p.borderless ? kColumns + 1 : kColumns;
    const int c = p.quib.column, r = p.quib.row;
    const bool left = c - 1 >= lo, right = c + 1 <= hi, up = r - 1 >= lo, down = r + 1 <= hi;
    int n = 0;
    auto add = [&](int dc, int dr) {
        out[static_cast<std::size_t>(n++)] = {dc, dr, {c + dc, r + dr}};
    };
    // In the order of the board's tests.
    add(0, 0);
    if (left) add(-1, 0);
    if (right) add(1, 0);
    if (up && !blocked(p, 0, -1)) add(0, -1);
    if (down && !blocked(p, 0, 1)) add(0, 1);
    if (up && left && !blocked(p, -1, -1)) add(-1, -1);
    if (up && right && !blocked(p, 1, -1)) add(1, -1);
    if (down && left && !blocked(p, -1, 1)) add(-1, 1);
    if (down && right && !blocked(p, 1, 1)) add(1, 1);
    return n;
}

} // namespace quib
