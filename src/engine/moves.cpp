// A press on the board: the nine cells it can mean, blocking, the wrap, the
// pass, the chips sent back beside the Quib, the win.
#include "moves.h"

namespace quib {

namespace {
// The nine steps a press can mean, in the order the board tests them.
struct Step {
    int dc, dr;
};
constexpr Step kSteps[9] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                            {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// A column one step beyond the edge: the borderless board joins 9 and 1.
int wrapped(const Position& p, int column) {
    if (p.borderless && column == 0) return kColumns;
    if (p.borderless && column == kColumns + 1) return 1;
    return column;
}
} // namespace

std::optional<Move> moveFor(const Position& p, Cell pressed) {
    const int c = p.quib.column, r = p.quib.row;
    const int dc = pressed.column - c, dr = pressed.row - r;
    if (dc < -1 || dc > 1 || dr < -1 || dr > 1) return std::nullopt;
    // Up or down onto a chip, or down from the base row, is blocked;
    // sideways no chip can stand beside the Quib while it is to move.
    if (dr != 0) {
        const int target = wrapped(p, c + dc);
        if (target < 1 || target > kColumns) return std::nullopt; // no such column
        if (p.chipRows(target) == r + dr || (dr == 1 && r == kBaseRow)) return std::nullopt;
    }
    return Move{dc, dr, pressed};
}

bool makeMove(Position& p, const Move& m, Report& out) {
    if (m.isPass()) { // looks at no neighbour
        out.add(Event::Kind::Passed, p.quib, p.quib);
        return false;
    }
    const Cell from = p.quib;
    p.quib = {wrapped(p, from.column + m.dc), from.row + m.dr};
    out.add(Event::Kind::QuibMoved, from, p.quib);
    checkNeighbours(p, out);
    if (p.quib.row != kGoalRow) return false;
    out.add(Event::Kind::Won, p.quib, p.quib);
    return true;
}

void checkNeighbours(Position& p, Report& out) {
    const int c = p.quib.column, r = p.quib.row;
    for (int n : {wrapped(p, c - 1), wrapped(p, c + 1)}) {
        if (n < 1 || n > kColumns) continue; // with the border: no such column
        int& row = p.chipRows(n);
        if (row != r) continue;
        row = kGoalRow;
        out.add(Event::Kind::ChipSentBack, {n, r}, {n, kGoalRow});
    }
    out.add(Event::Kind::NeighboursChecked);
}

int legalMoves(const Position& p, std::array<Move, 9>& out) {
    // A press exists on the board's surface only: the borderless board has a
    // margin one cell wide, the bordered one none.
    const int lo = p.borderless ? 0 : 1, hi = p.borderless ? kColumns + 1 : kColumns;
    int n = 0;
    for (const Step& s : kSteps) {
        const Cell pressed{p.quib.column + s.dc, p.quib.row + s.dr};
        if (pressed.column < lo || pressed.column > hi || pressed.row < lo || pressed.row > hi)
            continue;
        if (std::optional<Move> m = moveFor(p, pressed)) out[static_cast<std::size_t>(n++)] = *m;
    }
    return n;
}

} // namespace quib
