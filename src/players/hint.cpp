/*
 * Finds the hint's move by running an ExpectPlayer on the variant's kept table over the legal
 * moves, and turns a table worth into the chance shown through the variant's chance map.
 */
#include "hint.h"

#include "chance_map.h"
#include "engine/sitting.h"
#include "expect.h"
#include "kept_tables.h"

#include <algorithm>
#include <array>

namespace quib {

double shownChance(double worth, Setup setup, bool borderless) {
    const ChanceMap* map = keptChances(setup, borderless);
    // Without a map the worth is clamped: 1.07 shows as 1, -0.02 as 0.
    return map ? (*map)(worth) : std::clamp(worth, 0.0, 1.0);
}

std::optional<Hint> hintFor(const Sitting& sitting) {
    const Position& p = sitting.position();
    const ValueTable* table = keptTable(sitting.setup(), p.borderless);
    // An empty optional: no table, no hint.
    if (!table) return {};
    const std::vector<RollChance> rolls = rollChances();
    ExpectPlayer player(*table, rolls);
    std::array<Move, 9> moves;
    const int n = legalMoves(p, moves);
    const ExpectPlayer::Choice choice =
        player.decide(p, std::span(moves.data(), static_cast<std::size_t>(n)));
    // The arrival is worked out from the same move that decide weighed, with the column wrapped as
    // a borderless board needs.
    const Move& m = moves[choice.index];
    return Hint{m.pressed, Cell{wrappedColumn(p, p.quib.column + m.dc), p.quib.row + m.dr},
                choice.wins ? 1.0 : shownChance(choice.worth, sitting.setup(), p.borderless)};
}

} // namespace quib
