// bench-player: how well the kept player plays, measured on games that the
// learning of the kept tables and the fitting of their chance maps never saw.
//
//   bench-player [--games N] [--hint-games H] [--threads K]
//     each board's rate won by the kept player (the hint's) and by expect, the
//     hint's slowest time over the positions of H of those games, and the kept
//     tables' size.
//   bench-player review [--games N] [--threads K]
//     whether the review's chances hold on such games: N games of the kept
//     player and N of a player that errs, each board.
#include "chance_fit.h"
#include "play.h"

#include "engine/advance.h"
#include "engine/sitting.h"
#include "players/expect.h"
#include "players/game_review.h"
#include "players/hint.h"
#include "players/kept_tables.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quib {
namespace {

// The run seed of every game here. Game i rolls from PlayRandom seeded with
// gameSeed(kBenchSeed, i); no game's draws may meet those of the learning
// (one stream from kTrainSeed) or of the games the chance maps were fitted on
// (kFitSeed) or checked on (kCheckSeed): checkUnseen proves it.
constexpr std::uint64_t kBenchSeed = 0xbe4c4b1a7e5ULL;
// The review's games of the player that errs come after those of the kept player.
constexpr std::int64_t kErringFrom = std::int64_t{1} << 40;

struct Board {
    const char* name;
    Setup setup;
    bool borderless;
};
constexpr Board kBoards[] = {{"Y setup, with the border", Setup::Y, false},
                             {"Y setup, borderless", Setup::Y, true},
                             {"T setup, with the border", Setup::T, false},
                             {"T setup, borderless", Setup::T, true}};

// The players measured, each a named strategy (strategy.h). A better player
// joins as a column of its own here; the kept player is whichever the hint uses.
struct Column {
    const char* title;
    std::string_view strategy;
};
constexpr Column kColumns[] = {{"kept player", kHintStrategy}, {"expect", "expect"}};

template <typename T> bool parse(const char* s, T& v) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, v);
    return ec == std::errc{} && p == end;
}

Sitting freshSitting(const Board& b) {
    Sitting s;
    s.start(kStartResults);
    if (b.borderless) s.toggleBorderless();
    if (b.setup == Setup::T) s.toggleSetup();
    return s;
}

// --- the players' rates and the hint's time ------------------------------------

// The slowest and the median of the hint's answers over every decision of
// games [0, games) of kBenchSeed, played by the hint itself: the kept player's
// games of the rates.
struct HintTimes {
    std::int64_t calls = 0;
    double slowest = 0, median = 0, nearSlowest = 0; // seconds; nearSlowest: 1 in 1000 slower
};
HintTimes timeHint(const Board& b, std::int64_t games) {
    std::vector<double> times;
    PlayRandom random;
    NoSteps steps;
    for (std::int64_t i = 0; i < games; ++i) {
        random.seed(gameSeed(kBenchSeed, i));
        Sitting s = freshSitting(b);
        for (;;) {
            if (s.roll(random, steps).end != GameEnd::None) break;
            const auto t0 = std::chrono::steady_clock::now();
            const std::optional<Hint> hint = hintFor(s);
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            if (!hint || s.press(hint->press, steps).end != GameEnd::None) break;
        }
    }
    HintTimes t;
    t.calls = static_cast<std::int64_t>(times.size());
    if (times.empty()) return t;
    std::sort(times.begin(), times.end());
    t.slowest = times.back();
    t.median = times[times.size() / 2];
    t.nearSlowest = times[times.size() - 1 - times.size() / 1000];
    return t;
}

int benchPlayers(std::int64_t games, std::int64_t hintGames, int threads) {
    std::printf("bench-player: %lld games of each board, seed %#llx, %d threads\n",
                static_cast<long long>(games), static_cast<unsigned long long>(kBenchSeed),
                threads);
    if (!unseenByLearningAndMaps(kBenchSeed, 0, games)) {
        std::fprintf(stderr, "bench-player: the games' dice meet the learning's\n");
        return 1;
    }
    std::printf("unseen: no game draws a number that the tables' learning (one stream from "
                "%#llx)\nor the chance maps' games (seeds %#llx, %#llx) drew\n",
                static_cast<unsigned long long>(kTrainSeed),
                static_cast<unsigned long long>(kFitSeed),
                static_cast<unsigned long long>(kCheckSeed));
    std::printf("kept player: the strategy %.*s, the hint's and the review's",
                static_cast<int>(kHintStrategy.size()), kHintStrategy.data());
    if (kHintStrategy == "expect")
        std::printf(" (today expect itself:\nboth columns are the same games)");
    std::printf("\nwon: the share of games won, with its 95 %% interval (Wilson)\n\n");
    std::printf("%-26s", "board");
    for (const Column& c : kColumns)
        std::printf(" | %-23s",
                    (std::string(c.title) + " (" + std::string(c.strategy) + ")").c_str());
    std::printf("\n");

    std::size_t tableBytes = 0;
    HintTimes worst;
    for (const Board& b : kBoards) {
        std::printf("%-26s", b.name);
        std::fflush(stdout);
        std::vector<std::pair<std::string_view, Tally>> played;
        for (const Column& c : kColumns) {
            auto done = std::find_if(played.begin(), played.end(),
                                     [&](const auto& p) { return p.first == c.strategy; });
            if (done == played.end()) {
                PlayOptions o;
                o.games = games, o.seed = kBenchSeed, o.borderless = b.borderless;
                o.ySetup = b.setup == Setup::Y, o.strategy = std::string(c.strategy);
                o.threads = threads, o.progress = false;
                Timing timing;
                played.emplace_back(c.strategy, play(o, std::cerr, timing));
                done = played.end() - 1;
            }
            const Tally& t = done->second;
            const auto [lo, hi] = wilson(t.won, t.games);
            std::printf(" | %5.2f %% [%5.2f-%5.2f]  ",
                        100.0 * static_cast<double>(t.won) / static_cast<double>(t.games), 100 * lo,
                        100 * hi);
            std::fflush(stdout);
        }
        std::printf("\n");
        const HintTimes h = timeHint(b, std::min(games, hintGames));
        worst.calls += h.calls;
        if (h.slowest > worst.slowest) worst.slowest = h.slowest;
        worst.median = std::max(worst.median, h.median);
        worst.nearSlowest = std::max(worst.nearSlowest, h.nearSlowest);
        tableBytes += keptTableBytes(b.setup, b.borderless).size();
    }
    std::printf("\nthe hint: slowest %.2f ms of %lld answers over every decision of the first "
                "%lld games\nof each board; 1 in 1000 slower than %.2f ms, the median %.3f ms "
                "(the largest of a\nboard's). The first hint's reading of a table is make "
                "bench-hint's.\n",
                1e3 * worst.slowest, static_cast<long long>(worst.calls),
                static_cast<long long>(std::min(games, hintGames)), 1e3 * worst.nearSlowest,
                1e3 * worst.median);
    std::printf("kept tables: %zu bytes in all (%.2f MB), as the program holds them, compressed\n",
                tableBytes, static_cast<double>(tableBytes) / 1e6);
    return 0;
}

// --- the review's chances ----------------------------------------------------

// The player that errs: until its last erring move it makes a move drawn
// among the legal ones at random at each decision with kErrs, else the kept
// player's; that last move always at random (it may still be the best). From
// then on the kept player plays, so that the review's chances, which are the
// kept player's from there, can be measured.
constexpr double kErrs = 0.2;
constexpr std::size_t kMostErring = 20; // its erring decisions: 1 to this many

// One decision as the review weighed it, with what followed.
struct Weighed {
    double before = 0, kept = 0; // the review's chances: before the move, kept by the move
    bool bestWins = false, madeWins = false, erring = false, lastErring = false;
};

// The review's chances checked on decisions whose game the kept player
// played on from there, as calibrate does for the hint: `made` picks the
// chance kept by the move made, else the chance before.
struct Figure {
    const char* title;
    bool made;
    bool erringGames;
};
constexpr Figure kFigures[] = {
    {"before the move, the kept player's games", false, false},
    {"before the move, games after errors", false, true},
    {"kept by the move made, the last erring moves", true, true},
};

struct GameDecisions {
    std::vector<Weighed> weighed;
    std::vector<double> outcome; // as Decision::outcome, for each
    bool won = false;
};

GameDecisions playReviewed(const Board& b, const ValueTable& table,
                           const std::vector<RollChance>& rolls, std::int64_t index, bool errs) {
    const std::uint64_t seed = gameSeed(kBenchSeed, index);
    PlayRandom random;
    random.seed(seed);
    Rng rng(mix64(seed ^ 0x5851f42d4c957f2dULL));
    const std::size_t erring = errs ? 1 + rng.below(kMostErring) : 0;
    ExpectPlayer player(table, rolls);
    GameRecord record;
    record.borderless = b.borderless, record.setup = b.setup;
    Sitting s = freshSitting(b);
    NoSteps steps;
    GameDecisions g;
    std::vector<double> worthMade, surprise;
    std::array<Move, 9> moves;
    for (;;) {
        RecordingRandom recorded(random);
        const GameEnd end = s.roll(recorded, steps).end;
        const bool lost = end != GameEnd::None;
        record.turns.push_back({std::move(recorded.draws), std::nullopt});
        if (!worthMade.empty())
            surprise.push_back((lost ? 0.0 : bestWorth(table, s.position())) - worthMade.back());
        if (lost) {
            record.end = end;
            break;
        }
        const Position p = s.position();
        const auto n = static_cast<std::size_t>(legalMoves(p, moves));
        std::size_t i = player.decide(p, std::span(moves.data(), n)).index;
        const std::size_t k = worthMade.size();
        const bool wild =
            k + 1 == erring ||
            (k + 1 < erring && static_cast<double>(rng.below(1'000'000)) < kErrs * 1e6);
        if (wild) i = rng.below(n);
        const ExpectPlayer::Choice made = player.decide(p, std::span(&moves[i], 1));
        worthMade.push_back(made.worth);
        g.weighed.push_back({0, 0, false, made.wins, k < erring, k + 1 == erring});
        record.turns.back().press = moves[i].pressed;
        if (s.press(moves[i].pressed, steps).end != GameEnd::None) {
            record.end = GameEnd::Won;
            surprise.push_back(0);
            g.won = true;
            break;
        }
    }
    const std::optional<GameReview> review = reviewGame(record);
    if (!review || review->decisions.size() != g.weighed.size())
        throw std::runtime_error("the review does not follow the game");
    double later = 0;
    g.outcome.resize(g.weighed.size());
    for (std::size_t k = g.weighed.size(); k-- > 0;) {
        later += surprise[k];
        g.outcome[k] = (g.won ? 1.0 : 0.0) - later;
        Weighed& w = g.weighed[k];
        w.before = review->decisions[k].chanceBefore;
        w.kept = review->decisions[k].chanceMade;
        w.bestWins = w.before == 1.0;
    }
    return g;
}

// Games [first, first + count) on `threads` threads, in order.
std::vector<GameDecisions> playAllReviewed(const Board& b, std::int64_t first, std::int64_t count,
                                           bool errs, int threads) {
    const ValueTable* table = keptTable(b.setup, b.borderless);
    if (!table) throw std::runtime_error("a kept table cannot be read");
    const std::vector<RollChance> rolls = rollChances();
    std::vector<GameDecisions> games(static_cast<std::size_t>(count));
    std::atomic<std::int64_t> next{0};
    std::mutex mu;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (std::int64_t g; (g = next.fetch_add(1)) < count;)
                games[static_cast<std::size_t>(g)] =
                    playReviewed(b, *table, rolls, first + g, errs);
        } catch (...) {
            std::lock_guard lock(mu);
            failure = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    return games;
}

void printFigure(const Figure& f, const std::vector<GameDecisions>& games, bool bins) {
    std::vector<Decision> decisions;
    std::int64_t costly = 0;
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GameDecisions& game = games[g];
        for (std::size_t k = 0; k < game.weighed.size(); ++k) {
            const Weighed& w = game.weighed[k];
            // The kept player plays on from the move (kept) or from this decision (before).
            if (f.made ? !w.lastErring : w.erring) continue;
            if (f.made && (w.before - w.kept) * 100 >= kCostlyPoints) ++costly;
            decisions.push_back({f.made ? w.kept : w.before, static_cast<std::int32_t>(g),
                                 f.made ? w.madeWins : w.bestWins, game.won, game.outcome[k]});
        }
    }
    const Calibration c = calibrate(decisions, [](double chance) { return chance; });
    double wonWeighted = 0, wonWorst = 0, wonWorstSpread = 0;
    std::size_t worstBin = 0;
    for (std::size_t i = 0; i < c.bins.size(); ++i) {
        const CalibrationBin& bin = c.bins[i];
        wonWeighted += std::abs(bin.wonError) * static_cast<double>(bin.decisions);
        if (bin.decisions >= kCountedBin && std::abs(bin.wonError) > wonWorst)
            wonWorst = std::abs(bin.wonError), wonWorstSpread = bin.wonSpread;
        if (bin.decisions >= kCountedBin && std::abs(bin.error) >= c.worstError) worstBin = i;
    }
    wonWeighted /= std::max<double>(1, static_cast<double>(decisions.size()));
    const bool counted = c.worstError > 0 || wonWorst > 0;
    const bool ok = c.worstError <= kMostError;
    std::printf("  %s: %zu decisions%s\n", f.title, decisions.size(),
                f.made ? (", " + std::to_string(costly) + " of them costly").c_str() : "");
    std::printf("    against the outcome: weighted error %.2f points, worst bin %.2f (at %g %%) "
                "%s\n    against the games won: weighted error %.2f points, worst bin %.2f +- "
                "%.2f\n",
                100 * c.weightedError, 100 * c.worstError,
                100 * kCalibrationBin * static_cast<double>(worstBin),
                !counted ? "(no bin counts yet)"
                : ok     ? "ok"
                         : "OVER 0.7",
                100 * wonWeighted, 100 * wonWorst, 100 * wonWorstSpread);
    if (!bins) return;
    for (std::size_t i = 0; i < c.bins.size(); ++i) {
        const CalibrationBin& bin = c.bins[i];
        if (bin.decisions == 0) continue;
        std::printf("    %3.0f %%: %7lld decisions, shown %6.2f, won %6.2f, outcome %6.2f%s\n",
                    i + 1 == c.bins.size() ? 100.0 : 100 * kCalibrationBin * static_cast<double>(i),
                    static_cast<long long>(bin.decisions), 100 * bin.shown, 100 * bin.won,
                    100 * bin.outcome, bin.decisions >= kCountedBin ? "" : " (few)");
    }
}

int benchReview(std::int64_t games, int threads, bool bins) {
    if (!unseenByLearningAndMaps(kBenchSeed, 0, games) ||
        !unseenByLearningAndMaps(kBenchSeed, kErringFrom, games)) {
        std::fprintf(stderr, "bench-player: the games' dice meet the learning's\n");
        return 1;
    }
    std::printf(
        "bench-player review: %lld games of each board by the kept player and %lld by one that\n"
        "errs (each decision at random with %.0f %% until its last erring one, the 1st to the\n"
        "%zuth drawn evenly, which is at random; the kept player from there), seed %#llx, games\n"
        "unseen by the learning and the chance maps. The review's chances against the\n"
        "games won, in bins of %g points, on the decisions the kept player played on from;\n"
        "outcome: the games won less the rolls' surprises, the same chance with less noise\n"
        "(the hint's check); a bin counts from %lld decisions. Costly: at least %g points.\n\n",
        static_cast<long long>(games), static_cast<long long>(games), 100 * kErrs, kMostErring,
        static_cast<unsigned long long>(kBenchSeed), 100 * kCalibrationBin,
        static_cast<long long>(kCountedBin), kCostlyPoints);
    for (const Board& b : kBoards) {
        std::printf("%s\n", b.name);
        const std::vector<GameDecisions> kept = playAllReviewed(b, 0, games, false, threads);
        const std::vector<GameDecisions> erring =
            playAllReviewed(b, kErringFrom, games, true, threads);
        for (const Figure& f : kFigures) printFigure(f, f.erringGames ? erring : kept, bins);
        std::fflush(stdout);
    }
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: bench-player [review] [--games N] [--hint-games H] "
                         "[--threads K] [--bins]\n");
    return 2;
}

} // namespace
} // namespace quib

int main(int argc, char** argv) {
    using namespace quib;
    bool review = false, bins = false;
    std::int64_t games = 100'000, hintGames = 1000;
    int threads = 2;
    for (int i = 1; i < argc; ++i) {
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!std::strcmp(argv[i], "review")) {
            review = true;
        } else if (!std::strcmp(argv[i], "--bins")) {
            bins = true;
        } else if (!std::strcmp(argv[i], "--games") && v && parse(v, games) && games > 0) {
            ++i;
        } else if (!std::strcmp(argv[i], "--hint-games") && v && parse(v, hintGames) &&
                   hintGames >= 0) {
            ++i;
        } else if (!std::strcmp(argv[i], "--threads") && v && parse(v, threads) && threads > 0) {
            ++i;
        } else {
            return usage();
        }
    }
    try {
        return review ? benchReview(games, threads, bins) : benchPlayers(games, hintGames, threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-player: %s\n", e.what());
        return 1;
    }
}
