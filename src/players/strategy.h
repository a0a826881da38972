// How a simulated player chooses its press on the board.
#pragma once

#include "engine/dice.h"
#include "engine/moves.h"
#include "engine/position.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quib {

// splitmix64: a small, fast generator, and the mixer that derives seeds.
inline std::uint64_t mix64(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : s_(seed) {}
    std::uint64_t next() { return mix64(s_++); }
    // A uniform whole number in [0, n).
    std::size_t below(std::size_t n) {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(next()) * n) >> 64);
    }

private:
    std::uint64_t s_;
};

class Strategy {
public:
    virtual ~Strategy() = default;
    // The index of the press to make among `moves`, the legal moves of `p`
    // (never empty; the pass is always among them).
    virtual std::size_t choose(const Position& p, std::span<const Move> moves, Rng& rng) = 0;
};

struct StrategyInfo {
    std::string_view name;
    std::string_view help; // one paragraph for --help
};
// The strategies, the default first.
std::span<const StrategyInfo> strategies();
bool isStrategy(std::string_view name);

// What the players of one run share: the rolls of the dice with their chances
// and whatever the strategy learned before the run.
class Playbook {
public:
    virtual ~Playbook() = default;
    // A new player; each thread needs its own.
    virtual std::unique_ptr<Strategy> player() const = 0;
};

class ValueTable;

struct PlaybookSetup {
    std::vector<RollChance> rolls; // rollChances of the game
    Position start;                // the position a game starts from
    std::int64_t trainGames = 0;   // games a learning strategy plays against itself first
    // A table learned before (see kept_tables.h): expect plays with it and
    // learns nothing. It must outlive the playbook.
    const ValueTable* table = nullptr;
    // Told the games learned so far, now and then.
    std::function<void(std::int64_t)> progress;
};
// The playbook of the named strategy (see isStrategy). A learning strategy
// without a table learns here, on one thread with a fixed seed: the same setup
// always gives the same player.
std::unique_ptr<Playbook> makePlaybook(std::string_view name, const PlaybookSetup& setup);

// The rolls of the dice and the position a game of the variant starts from,
// as the game itself has them after its load step; nothing learned yet.
PlaybookSetup playbookSetup(Setup setup, bool borderless);

inline constexpr std::int64_t kDefaultTrainGames = 8'000'000;

} // namespace quib
