#include "strategy.h"

#include "engine/advance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quib {

namespace {

constexpr StrategyInfo kStrategies[] = {
    {"expect",
     "learns first, then looks one roll ahead. It plays --train games (default 2,000,000) "
     "against itself on a model of the rules and keeps a table that estimates the chance to "
     "win from a position: weights for the Quib's cell together with the chips of each three "
     "neighbouring columns, and with each chip and the lowest of the others; after each roll "
     "the estimate for the position before it moves towards that for the position after "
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
        return rng.below(moves.size());
    }
};

// --- greedy ------------------------------------------------------------------

class GreedyPlayer : public Strategy {
public:
    explicit GreedyPlayer(const std::vector<RollChance>& rolls) : rolls_(rolls) {}

    std::size_t choose(const Position& p, std::span<const Move> moves, Rng&) override {
        std::size_t best = 0;
        double bestScore = -std::numeric_limits<double>::infinity();
        Report report;
        NoSteps steps;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            Position q = p;
            report.clear();
            if (makeMove(q, moves[i], report)) return i;
            double score = kChipBonus * report.count(Event::Kind::ChipSentBack);
            for (const RollChance& rc : rolls_) {
                Position s = q;
                if (advanceChips(s, rc.roll, steps)) continue;
                score += kWorth[static_cast<std::size_t>(s.quib.row)] * rc.weight / kRollWays;
            }
            if (score > bestScore) bestScore = score, best = i;
        }
        return best;
    }

private:
    // Row r is worth 2^(1 - r): row 1 (a win) 1, row 9 (the base) 1/256.
    static constexpr std::array<double, 10> kWorth = {
        0, 1, 1.0 / 2, 1.0 / 4, 1.0 / 8, 1.0 / 16, 1.0 / 32, 1.0 / 64, 1.0 / 128, 1.0 / 256};
    static constexpr double kChipBonus = 0.01;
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

// --- expect ------------------------------------------------------------------

// The worth of a position after the player's move, before the roll: an
// estimate of the chance to win, as a sum of weights. For each column k one
// weight stands for the Quib's cell with the rows of the chips of columns
// k - 1, k and k + 1 (a column beyond the border counts as a wall), and one
// for the Quib's cell with the row of chip k and that of the lowest of the
// others, the one nearest the base row.
class ValueTable {
public:
    static constexpr int kTuples = 18;

    explicit ValueTable(float start) : w_(kSize, start / kTuples) {}

    float operator()(const Position& p) const {
        const Keys k = keys(p);
        float s = 0;
        for (std::uint32_t i : k) s += w_[i];
        return s;
    }
    void learn(const Position& p, float delta) {
        for (std::uint32_t i : keys(p)) w_[i] += delta / kTuples;
    }

private:
    static constexpr std::uint32_t kWindows = 9 * 81 * 729; // per column: cell, three rows
    static constexpr std::uint32_t kSize = kWindows + 9 * 81 * 81;
    using Keys = std::array<std::uint32_t, kTuples>;

    static Keys keys(const Position& p) {
        auto row = [&](int c) {
            if (c >= 1 && c <= kColumns) return p.chipRows(c);
            if (!p.borderless) return 0; // the wall
            return p.chipRows(c < 1 ? c + kColumns : c - kColumns);
        };
        // The lowest chip (nearest the base row), and the lowest of the others for that one.
        int m1 = 0, m2 = 0, m1c = 0;
        for (int c = 1; c <= kColumns; ++c) {
            const int r = p.chipRows(c);
            if (r > m1)
                m2 = m1, m1 = r, m1c = c;
            else if (r > m2)
                m2 = r;
        }
        const auto q = static_cast<std::uint32_t>((p.quib.column - 1) * 9 + (p.quib.row - 1));
        Keys k;
        for (int c = 1; c <= 9; ++c) {
            const auto i = static_cast<std::size_t>(c - 1);
            const auto window =
                static_cast<std::uint32_t>((row(c - 1) * 9 + row(c)) * 9 + row(c + 1));
            k[i] = static_cast<std::uint32_t>(c - 1) * 81 * 729 + q * 729 + window;
            const auto others = static_cast<std::uint32_t>(c == m1c ? m2 : m1);
            k[9 + i] = kWindows + static_cast<std::uint32_t>(c - 1) * 81 * 81 + q * 81 +
                       static_cast<std::uint32_t>(row(c)) * 9 + others;
        }
        return k;
    }

    std::vector<float> w_;
};

// The best move of a position after a roll by the table alone: a win is worth
// 1. Returns the worth; `after` receives the position the move leaves.
float bestAfter(const ValueTable& v, const Position& s, Position& after, bool& won) {
    std::array<Move, 9> moves;
    const int n = legalMoves(s, moves);
    float best = -std::numeric_limits<float>::infinity();
    won = false;
    NoSteps steps;
    for (int i = 0; i < n; ++i) {
        Position q = s;
        if (makeMove(q, moves[static_cast<std::size_t>(i)], steps)) {
            after = q;
            won = true;
            return 1;
        }
        const float x = v(q);
        if (x > best) best = x, after = q;
    }
    return best;
}

// Rolls drawn by their chances, for the games the table learns from.
class RollSampler {
public:
    explicit RollSampler(const std::vector<RollChance>& rolls) {
        std::size_t n = 0;
        for (const RollChance& rc : rolls)
            for (int w = 0; w < rc.weight; ++w) ways_[n++] = rc.roll;
    }
    const Roll& operator()(Rng& rng) { return ways_[rng.below(kRollWays)]; }

private:
    std::array<Roll, kRollWays> ways_{};
};

// Temporal-difference learning on the positions after each move: each one's
// worth moves towards the worth of the next one the player reaches, or to 1
// for a win and 0 for a loss. The table starts hopeful (every position worth
// 1), so the player tries its moves until their losses teach it otherwise; the
// step shrinks from 0.1 to 0.003 over the games.
void train(ValueTable& v, const PlaybookSetup& setup) {
    constexpr std::uint64_t kTrainSeed = 0x51ab5eed;
    constexpr float kStepFrom = 0.1f, kStepTo = 0.003f;
    Rng rng(kTrainSeed);
    RollSampler sample(setup.rolls);
    // The steps of a roll matter not here, only whether it loses.
    auto loses = [](Position& p, const Roll& roll) {
        NoSteps steps;
        return advanceChips(p, roll, steps);
    };
    const std::int64_t games = setup.trainGames;
    for (std::int64_t g = 0; g < games; ++g) {
        if (setup.progress && g % 65536 == 0) setup.progress(g);
        const float step =
            kStepFrom + (kStepTo - kStepFrom) * static_cast<float>(g) / static_cast<float>(games);
        Position s = setup.start;
        if (loses(s, sample(rng))) continue;
        Position a;
        bool won;
        bestAfter(v, s, a, won);
        while (!won) {
            Position next = a;
            const bool lost = loses(next, sample(rng));
            Position b;
            const float target = lost ? 0.0f : bestAfter(v, next, b, won);
            v.learn(a, step * (target - v(a)));
            if (lost) break;
            a = b;
        }
    }
    if (setup.progress) setup.progress(games);
}

class ExpectPlayer : public Strategy {
public:
    ExpectPlayer(const ValueTable& v, const std::vector<RollChance>& rolls)
        : v_(v), rolls_(rolls) {}

    std::size_t choose(const Position& p, std::span<const Move> moves, Rng&) override {
        std::size_t best = 0;
        double bestWorth = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            Position q = p;
            if (makeMove(q, moves[i], steps_)) return i;
            const double w = expected(q);
            if (w > bestWorth) bestWorth = w, best = i;
        }
        return best;
    }

private:
    // The worth of `q` over the next roll: each position the roll can leave
    // (many rolls leave the same one) is weighed once with its best reply.
    double expected(const Position& q) {
        for (std::size_t i : used_) slots_[i].key = 0;
        used_.clear();
        for (const RollChance& rc : rolls_) {
            Position s = q;
            if (advanceChips(s, rc.roll, steps_)) continue; // worth 0
            const std::uint64_t key = pack(s);
            std::size_t i = static_cast<std::size_t>(mix64(key)) & (kSlots - 1);
            while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & (kSlots - 1);
            if (slots_[i].key == 0) {
                slots_[i] = {key, 0};
                used_.push_back(i);
            }
            slots_[i].weight += rc.weight;
        }
        double sum = 0;
        for (std::size_t i : used_) {
            const Position s = unpack(slots_[i].key, q.borderless);
            Position after;
            bool won;
            sum += slots_[i].weight * static_cast<double>(bestAfter(v_, s, after, won));
        }
        return sum / kRollWays;
    }

    static std::uint64_t pack(const Position& s) {
        std::uint64_t k =
            static_cast<std::uint64_t>(s.quib.column) | static_cast<std::uint64_t>(s.quib.row) << 4;
        for (int c = 1; c <= kColumns; ++c)
            k |= static_cast<std::uint64_t>(s.chipRows(c)) << (4 + 4 * c);
        return k; // never 0: the Quib's column is at least 1
    }
    static Position unpack(std::uint64_t k, bool borderless) {
        Position s;
        s.borderless = borderless;
        s.quib.column = static_cast<int>(k & 15);
        s.quib.row = static_cast<int>(k >> 4 & 15);
        for (int c = 1; c <= kColumns; ++c) s.chipRows(c) = static_cast<int>(k >> (4 + 4 * c) & 15);
        return s;
    }

    struct Slot {
        std::uint64_t key = 0;
        int weight = 0;
    };
    static constexpr std::size_t kSlots = 2048; // more than twice the distinct rolls
    const ValueTable& v_;
    const std::vector<RollChance>& rolls_;
    std::array<Slot, kSlots> slots_{};
    std::vector<std::size_t> used_;
    NoSteps steps_;
};

class ExpectPlaybook : public Playbook {
public:
    explicit ExpectPlaybook(const PlaybookSetup& setup) : table_(1.0f), rolls_(setup.rolls) {
        train(table_, setup);
    }
    std::unique_ptr<Strategy> player() const override {
        return std::make_unique<ExpectPlayer>(table_, rolls_);
    }

private:
    ValueTable table_;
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

std::unique_ptr<Playbook> makePlaybook(std::string_view name, const PlaybookSetup& setup) {
    if (name == "expect") return std::make_unique<ExpectPlaybook>(setup);
    if (name == "greedy") return std::make_unique<SimplePlaybook>(true, setup.rolls);
    if (name == "random") return std::make_unique<SimplePlaybook>(false, setup.rolls);
    return nullptr;
}

} // namespace quib
