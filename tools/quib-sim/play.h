// quib-sim play: many whole games through the game itself, a simulated player
// choosing the presses.
#pragma once

#include "engine/random.h"
#include "players/strategy.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

namespace quib {

struct PlayOptions {
    std::int64_t games = 1000;
    std::uint64_t seed = 1;
    bool borderless = false;
    bool ySetup = true;
    std::string strategy = "expect";
    // Games expect learns from before the run; none: it plays with the table
    // kept for the variant.
    std::optional<std::int64_t> trainGames;
    int threads = 1;
    bool json = false;
    bool check = false;   // compare every roll and press with the rules on a copy
    bool progress = true; // progress on stderr for runs that take a while
    std::string script;   // write a replay script of one game here
    std::int64_t scriptGame = 0;
};

// What the games added up to. Integer sums, so the order of adding is moot.
struct Tally {
    std::int64_t games = 0, won = 0, lost = 0;
    std::int64_t points = 0; // the change of points over the games
    std::int64_t rolls = 0;
    std::int64_t chipsSentBack = 0; // by the Quib's moves
    std::int64_t quibSentBack = 0;  // by the rolls
    std::int64_t refused = 0;       // presses the game did not take (never, for a sound player)
    std::int64_t mismatches = 0;    // with check: the rules on a copy disagreed with the game
    Tally& operator+=(const Tally& o);
};

// The dice's source of chance in a simulation: splitmix64, which a game's
// seed sets at no cost, turned into numbers in [0, 1) as QueuedRandom does.
// Seeded with s, it draws from mix64(s), mix64(s + 1), and so on.
class PlayRandom final : public RandomSource {
public:
    void seed(std::uint64_t s) { s_ = s; }
    double next() override {
        // 53 bits fit a signed number, whose conversion is the quicker one.
        const auto top = static_cast<std::int64_t>(mix64(s_++) >> 11);
        return static_cast<double>(top) * 0x1.0p-53;
    }

private:
    std::uint64_t s_ = 0;
};

// The 95 % interval of a share of k in n after Wilson, 0 to 1.
std::pair<double, double> wilson(std::int64_t k, std::int64_t n);

// The generator seed of game `index` of a run with seed `seed`.
std::uint64_t gameSeed(std::uint64_t seed, std::int64_t index);

struct Timing {
    double learn = 0; // seconds the strategy took to prepare (expect learns)
    double play = 0;  // seconds the games took
};

// Plays the games and returns their tally. Progress goes to `err`; errors
// (an unknown strategy, a script that cannot be written) throw
// std::runtime_error.
Tally play(const PlayOptions& o, std::ostream& err, Timing& timing);

// The command line `quib-sim play ...` (argv after "play"). Returns the exit
// status: 0; 1 when the game refused a press or the copy disagreed; 2 for bad
// arguments.
int playMain(int argc, char** argv, std::ostream& out, std::ostream& err);
void playUsage(std::ostream& o);

} // namespace quib
