/*
 * Lists the program's three strategies with their descriptions and builds a Playbook for one by
 * name, whose player() makes fresh Strategy objects. random picks any index, greedy scores each
 * move by the Quib's row over every roll weighed by its chance, and expect wraps ExpectPlayer on a
 * given table or, without one, on a table learned when the playbook is built. playbookSetup fills
 * in the roll chances and start position that a playbook needs.
 */
#include "strategy.h"

#include "engine/advance.h"
#include "engine/sitting.h"
#include "expect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace quib {

namespace {

// isStrategy checks names against this array, but makePlaybook matches the same three names by
// hand, so a new entry needs a branch there too.
constexpr StrategyInfo kStrategies[] = {
    {"expect",
     "looks one roll ahead with a table learned from games against itself. The program "
     "holds each variant's table ready made, learned beforehand from 8,000,000 games; "
     "--train G learns one afresh from G games before the run. The table estimates the chance "
     "to win from a position: weights for the Quib's cell together with the chips of each "
     "three neighbouring columns, and with each chip and the lowest of the others, a position "
     "and its mirror image alike; after each "
     "roll the estimate for the position before it moves towards that for the position after "
     "(temporal-difference learning). In the games, for each move: every roll of the dice "
     "with its exact chance, the best reply to it by the table, and the table's worth of "
     "the position that reply leaves."},
    {"greedy",
     "looks one roll ahead: for each move, every roll of the dice with its exact chance. A "
     "roll that ends the game counts nothing, one that sends the Quib back leaves it little, "
     "and otherwise each row nearer row 1 doubles the worth of the cell; each chip the move "
     "sends back adds a little."},
    {"random", "chooses uniformly among the legal moves and the pass."},
};

// --- random ------------------------------------------------------------------

class RandomPlayer : public Strategy {
public:
    std::size_t choose(const Position&, std::span<const Move> moves, Rng& rng) override {
        // Any index of `moves`, the pass included, as rng.below picks it.
        return rng.below(moves.size());
    }
};

// --- greedy ------------------------------------------------------------------

class GreedyPlayer : public Strategy {
public:
    explicit GreedyPlayer(const std::vector<RollChance>& rolls) : rolls_(rolls) {}

    // A winning move returns at once. Otherwise the score is kChipBonus for each chip sent back
    // plus, over the rolls, the row's worth times weight / kRollWays, with a losing roll adding 0.
    // A move that sends back one chip and leaves the Quib on row 2 for half the roll ways scores
    // 0.01 + 0.5 × 0.5 = 0.26.
    std::size_t choose(const Position& p, std::span<const Move> moves, Rng&) override {
        std::size_t best = 0;
        double bestScore = -std::numeric_limits<double>::infinity();
        Report report;
        NoSteps steps;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            Position q = p;
            // The report is reused, so clearing it lets count see only this move's events.
            report.clear();
            if (makeMove(q, moves[i], report)) return i;
            double score = kChipBonus * report.count(Event::Kind::ChipSentBack);
            for (const RollChance& rc : rolls_) {
                Position s = q;
                if (advanceChips(s, rc.roll, steps)) continue;
                score += kWorth[static_cast<std::size_t>(s.quib.row)] * rc.weight / kRollWays;
            }
            // Strict > keeps the first of equal scores.
            if (score > bestScore) bestScore = score, best = i;
        }
        return best;
    }

private:
    // Row r is worth 2^(1 - r): row 1 (a win) 1, row 9 (the base) 1/256.
    static constexpr std::array<double, 10> kWorth = {
        0, 1, 1.0 / 2, 1.0 / 4, 1.0 / 8, 1.0 / 16, 1.0 / 32, 1.0 / 64, 1.0 / 128, 1.0 / 256};
    static constexpr double kChipBonus = 0.01;
    // Only borrowed: the playbook owns the rolls, so a player must not outlive the playbook that
    // made it.
    const std::vector<RollChance>& rolls_;
};

class SimplePlaybook : public Playbook {
public:
    SimplePlaybook(bool greedy, std::vector<RollChance> rolls)
        : greedy_(greedy), rolls_(std::move(rolls)) {}
    std::unique_ptr<Strategy> player() const override {
        if (greedy_) return std::make_unique<GreedyPlayer>(rolls_);
        return std::make_unique<RandomPlayer>();
    }

private:
    bool greedy_;
    std::vector<RollChance> rolls_;
};

// --- expect (expect.h) --------------------------------------------------------

class ExpectPlaybook : public Playbook {
public:
    explicit ExpectPlaybook(const PlaybookSetup& setup) : rolls_(setup.rolls) {
        // With no table given, one is learned here from setup.trainGames games, and table_ points
        // into this object's learned_.
        if (!setup.table) learned_.emplace(learnTable(setup));
        table_ = setup.table ? setup.table : &*learned_;
    }
    std::unique_ptr<Strategy> player() const override {
        return std::make_unique<ExpectPlayer>(*table_, rolls_);
    }

private:
    std::optional<ValueTable> learned_;
    const ValueTable* table_;
    std::vector<RollChance> rolls_;
};

} // namespace

std::span<const StrategyInfo> strategies() {
    return kStrategies;
}

bool isStrategy(std::string_view name) {
    return std::any_of(std::begin(kStrategies), std::end(kStrategies),
                       [&](const StrategyInfo& s) { return s.name == name; });
}

// Only the rolls and the start position are filled in; every other field keeps its default.
PlaybookSetup playbookSetup(Setup setup, bool borderless) {
    PlaybookSetup s;
    s.rolls = rollChances();
    s.start = startPosition(setup, borderless);
    return s;
}

std::unique_ptr<Playbook> makePlaybook(std::string_view name, const PlaybookSetup& setup) {
    if (name == "expect") return std::make_unique<ExpectPlaybook>(setup);
    if (name == "greedy") return std::make_unique<SimplePlaybook>(true, setup.rolls);
    if (name == "random") return std::make_unique<SimplePlaybook>(false, setup.rolls);
    // An unknown name gives nullptr.
    return nullptr;
}

} // namespace quib
