/*
 * Replays a kept game turn by turn in a fresh Sitting set to the game's board, feeding each turn's
 * recorded dice draws back in so the same rolls come out again. At each decision an ExpectPlayer,
 * built on the variant's kept table and the exact roll chances, weighs all legal moves and,
 * separately, the move actually pressed, and both worths become the hint's shown chances. Replay
 * stops at the first turn whose roll is not Rolled, that has no press, or whose press maps to no
 * move.
 */
#include "game_review.h"

#include "engine/moves.h"
#include "expect.h"
#include "hint.h"
#include "kept_tables.h"

#include <array>
#include <span>

namespace quib {

namespace {

// The cell the Quib lands on after `m`: the column goes through wrappedColumn, so on a borderless
// board a step past a margin lands on the far side, while the row is added as it is.
Cell arrival(const Position& p, const Move& m) {
    return {wrappedColumn(p, p.quib.column + m.dc), p.quib.row + m.dr};
}

} // namespace

std::optional<GameReview> reviewGame(const GameRecord& game) {
    const ValueTable* table = keptTable(game.setup, game.borderless);
    // Without a readable kept table nothing can be weighed, so no review at all is returned.
    if (!table) return std::nullopt;
    const std::vector<RollChance> rolls = rollChances();
    // The player only borrows the table and `rolls`, and both live until this function returns.
    ExpectPlayer player(*table, rolls);
    // The chance the hint shows after a move of this choice.
    auto chance = [&](const ExpectPlayer::Choice& c) {
        return c.wins ? 1.0 : shownChance(c.worth, game.setup, game.borderless);
    };

    GameReview review{game.borderless, game.setup, game.end, {}};
    Sitting sitting;
    // The toggles bring the sitting to the game's border and setup before the first roll.
    sitting.start(kStartResults);
    if (game.borderless) sitting.toggleBorderless();
    if (game.setup == Setup::T) sitting.toggleSetup();
    for (const GameRecord::Turn& turn : game.turns) {
        // The turn's recorded draws are queued so that this roll repeats the game's.
        QueuedRandom random(0);
        for (double r : turn.draws) random.push(r);
        NoSteps steps;
        if (sitting.roll(random, steps).status != RollResult::Status::Rolled) break;
        if (!turn.press) break;
        const Position before = sitting.position();
        const std::optional<Move> made = moveFor(before, *turn.press);
        if (!made) break;
        std::array<Move, 9> moves;
        const int n = legalMoves(before, moves);
        const ExpectPlayer::Choice best =
            player.decide(before, std::span(moves.data(), static_cast<std::size_t>(n)));
        const Move& bestMove = moves[best.index];
        // A span of the made move alone makes decide return that move's own worth, or 1 with wins
        // set.
        const ExpectPlayer::Choice kept = player.decide(before, std::span(&*made, 1));

        ReviewedDecision d;
        d.before = before;
        d.roll = sitting.roll();
        d.made = made->pressed;
        d.best = bestMove.pressed;
        d.madeTo = arrival(before, *made);
        d.bestTo = arrival(before, bestMove);
        // The best move's chance stands for the position's chance before the choice.
        d.chanceBefore = chance(best);
        // A move as good as the best is worth as much, whichever of them was made.
        d.chanceMade = *made == bestMove ? d.chanceBefore : std::min(chance(kept), d.chanceBefore);
        review.decisions.push_back(d);
        // The press comes after weighing, so the next roll starts from the position the player
        // really left.
        sitting.press(*turn.press, steps);
    }
    return review;
}

} // namespace quib
