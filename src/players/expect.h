// The player `expect`: a learned table of how much positions are worth, how
// it learns, and the player that looks one roll ahead with it.
#pragma once

#include "strategy.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quib {

// The worth of a position after the player's move, before the roll: an
// estimate of the chance to win, as a sum of weights. For each column k one
// weight stands for the Quib's cell with the rows of the chips of columns
// k - 1, k and k + 1 (a column beyond the border counts as a wall), and one
// for the Quib's cell with the row of chip k and that of the lowest of the
// others, the one nearest the base row. The game looks the same in a mirror
// (the rules, the setups, and the dice, whose faces turn into one another's),
// so a position and its mirror image are worth the same: each weight stands
// for a feature and its mirror image alike, and the weights of the mirrored
// features that another one stands for are never used.
class ValueTable {
public:
    static constexpr int kTuples = 18;
    static constexpr std::uint32_t kWindows = 9 * 81 * 729; // per column: cell, three rows
    static constexpr std::uint32_t kSize = kWindows + 9 * 81 * 81;

    // Every position worth `start`.
    explicit ValueTable(float start) : w_(kSize, start / kTuples) {}
    // A table kept from an earlier learning; `weights` holds kSize of them.
    explicit ValueTable(std::vector<float> weights) : w_(std::move(weights)) {}

    float operator()(const Position& p) const {
        const Keys k = keys(p);
        float s = 0;
        for (std::uint32_t i : k) s += w_[i];
        return s;
    }
    void learn(const Position& p, float delta) {
        for (std::uint32_t i : keys(p)) w_[i] += delta / kTuples;
    }
    const std::vector<float>& weights() const { return w_; }

private:
    using Keys = std::array<std::uint32_t, kTuples>;
    static Keys keys(const Position& p);
    static Keys oneSideKeys(const Position& p); // keys without the mirror

    std::vector<float> w_;
};

// Rolls drawn by their chances, as the game's dice fall.
class RollSampler {
public:
    explicit RollSampler(const std::vector<RollChance>& rolls) {
        std::size_t n = 0;
        for (const RollChance& rc : rolls)
            for (int w = 0; w < rc.weight; ++w) ways_[n++] = rc.roll;
    }
    const Roll& operator()(Rng& rng) const { return ways_[rng.below(kRollWays)]; }

private:
    std::array<Roll, kRollWays> ways_{};
};

// Learns a table from setup.trainGames games against itself, on one thread
// with a fixed seed: the same setup always gives the same table. Its rolls
// are drawn one after another from Rng(kTrainSeed).
inline constexpr std::uint64_t kTrainSeed = 0x51ab5eed;
// How the learning steps (see train in expect.cpp): the step shrinks
// linearly from stepFrom to stepTo over the games; with lambda above 0 each
// error also reaches the positions before, each lambda times less than the
// one after it (TD(lambda)). The defaults make the kept tables.
struct Learning {
    float stepFrom = 0.1f, stepTo = 0.003f;
    float lambda = 0;
};
ValueTable learnTable(const PlaybookSetup& setup, const Learning& learning = {});

// The fingerprint of the rules and of the learning for the variant of
// `setup`: a hash of the table that 20,000 games teach, which any change of a
// rule or of the learning changes as well. A kept table carries the one it
// learned on.
std::uint64_t learningFingerprint(PlaybookSetup setup);

// The name of a variant's kept files: y_border, y_borderless, t_border,
// t_borderless.
std::string_view variantName(Setup setup, bool borderless);

// The worth of the best move from `s`, a position after a roll, by the table
// alone; 1 when a move wins. ExpectPlayer's worth of a move is its mean over
// the rolls that can follow, a lost game worth 0.
double bestWorth(const ValueTable& table, const Position& s);

class ExpectPlayer : public Strategy {
public:
    // Both are only borrowed: they must outlive the player.
    ExpectPlayer(const ValueTable& table, const std::vector<RollChance>& rolls)
        : v_(table), rolls_(rolls) {}

    struct Choice {
        std::size_t index = 0; // among the moves
        double worth = 0;      // the table's worth after it (see ValueTable), 1 for a win
        bool wins = false;     // the move wins the game
    };
    // The move with the best worth over every roll that can follow it: the
    // first winning move, or the first of the best.
    Choice decide(const Position& p, std::span<const Move> moves);
    std::size_t choose(const Position& p, std::span<const Move> moves, Rng&) override {
        return decide(p, moves).index;
    }

private:
    double expected(const Position& q);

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

} // namespace quib
