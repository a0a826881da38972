/*
 * Plays the game's rules on a copy of the position read from a Game. positionOf takes the Quib,
 * the nine chip rows and the variant. legalMoves lists the presses, and applyMove and applyRoll
 * change the position and return what happened. rollChances counts the ways each roll can come up.
 * On the borderless board the columns 0 and 10 stand for 9 and 1.
 */
#include "position.h"

#include "game.h"

#include <algorithm>
#include <map>

namespace quib {

namespace {
// Maps a step past the edge to the column across it; any other value, and every value with the
// border, comes back unchanged.
int wrapped(const Position& p, int c) {
    if (p.borderless && c == 0) return 9;
    if (p.borderless && c == 10) return 1;
    return c;
}
} // namespace

Position positionOf(const Game& g) {
    Position p;
    p.quibC = g.quib.column;
    p.quibR = g.quib.row;
    // Only indices 1 to 9 of rows are filled, one per column.
    for (int i = 1; i <= 9; ++i) p.rows[static_cast<std::size_t>(i)] = g.chipRows(i);
    p.borderless = g.borderless;
    return p;
}

int legalMoves(const Position& p, std::array<Move, 9>& out) {
    // A press exists on the board's surface only: the borderless board has a
    // margin one cell wide, the bordered one none.
    const int lo = p.borderless ? 0 : 1, hi = p.borderless ? 10 : 9;
    const int c = p.quibC, r = p.quibR;
    // n counts the moves written, from 1 (the pass alone) up to 9, in the order the lines below
    // add them.
    int n = 0;
    auto add = [&](int dc, int dr) {
        out[static_cast<std::size_t>(n++)] = {dc, dr, c + dc, r + dr};
    };
    // Up or down never onto a chip and never below the base row; sideways no
    // chip stands beside the Quib while it is to move.
    auto frei = [&](int dc, int dr) {
        // Example: from row 9 a step down gives row 10 and fails; a step whose target row holds
        // the chip of the target column fails too.
        return r + dr <= 9 && p.rows[static_cast<std::size_t>(wrapped(p, c + dc))] != r + dr;
    };
    const bool left = c - 1 >= lo, right = c + 1 <= hi, up = r - 1 >= lo, down = r + 1 <= hi;
    add(0, 0);
    if (left) add(-1, 0);
    if (right) add(1, 0);
    if (up && frei(0, -1)) add(0, -1);
    if (down && frei(0, 1)) add(0, 1);
    if (up && left && frei(-1, -1)) add(-1, -1);
    if (up && right && frei(1, -1)) add(1, -1);
    if (down && left && frei(-1, 1)) add(-1, 1);
    if (down && right && frei(1, 1)) add(1, 1);
    return n;
}

MoveOutcome applyMove(Position& p, const Move& m) {
    MoveOutcome o;
    if (m.dc == 0 && m.dr == 0) return o; // the pass looks at no neighbour
    p.quibC = wrapped(p, p.quibC + m.dc);
    p.quibR += m.dr;
    // The columns beside the new cell; on the borderless board 1 and 9 neighbour each other, and
    // with the border a 0 or 10 is skipped below.
    int links = p.quibC - 1, rechts = p.quibC + 1;
    if (p.borderless && p.quibC == 1) links = 9;
    if (p.borderless && p.quibC == 9) rechts = 1;
    for (int n : {links, rechts}) {
        if (n < 1 || n > 9) continue;
        int& row = p.rows[static_cast<std::size_t>(n)];
        if (row == p.quibR) {
            row = 1;
            ++o.chipsSentBack;
        }
    }
    o.won = p.quibR == 1;
    return o;
}

RollOutcome applyRoll(Position& p, const std::array<int, 3>& wurf) {
    RollOutcome o;
    auto row = [&](int c) -> int& { return p.rows[static_cast<std::size_t>(c)]; };
    // Each number advances its column's chip one row, in the roll's order; a chip reaching row 9
    // ends the roll lost before any check.
    for (int c : wurf) {
        row(c) += 1;
        if (row(c) == 9) {
            o.lost = true;
            return o;
        }
        // Each check reads the Quib's cell after any earlier send-back.
        auto zurueck = [&](bool punktAbzug) {
            p.quibR = 9;
            ++o.quibSentBack;
            if (punktAbzug) --o.punkte;
        };
        // Example: Quib at column 2, row 5, and the number 3 moves column 3's chip from 4 to 5:
        // the Quib goes back to row 9 and a point is lost.
        if (row(c) == p.quibR && c == p.quibC + 1) zurueck(true);
        if (p.borderless && row(9) == p.quibR && p.quibC == 1) zurueck(false);
        if (row(c) == p.quibR && p.quibC == c + 1) zurueck(true);
        if (p.borderless && row(1) == p.quibR && p.quibC == 9) zurueck(false);
        // A chip that now stands below the Quib in the Quib's own column sends it back too.
        if (c == p.quibC && p.quibR < row(c)) zurueck(true);
        if (row(c) == p.quibR && c == p.quibC) {
            o.lost = o.hit = true;
            return o;
        }
    }
    return o;
}

std::vector<RollChance> rollChances(const Game& g) {
    std::map<std::array<int, 3>, int> ways;
    // d1, d2 and d3 run over the six orders of the three dice numbered 1 to 3, d3 being the one
    // left. Each order adds all 216 face combinations, so the counts sum to 1296.
    for (int d1 = 1; d1 <= 3; ++d1)
        for (int d2 = 1; d2 <= 3; ++d2) {
            if (d2 == d1) continue;
            const int d3 = 6 - d1 - d2;
            for (int f1 = 1; f1 <= 6; ++f1)
                for (int f2 = 1; f2 <= 6; ++f2)
                    for (int f3 = 1; f3 <= 6; ++f3)
                        ++ways[{g.face(d1, f1), g.face(d2, f2), g.face(d3, f3)}];
        }
    std::vector<RollChance> out;
    // The list comes out sorted by the triple of values, in the map's order.
    for (const auto& [wurf, n] : ways) out.push_back({wurf, n});
    return out;
}

} // namespace quib
