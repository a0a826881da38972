#include "chance_fit.h"

#include "engine/advance.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace quib {

std::vector<Decision> expectDecisions(const ValueTable& table, const PlaybookSetup& setup,
                                      std::uint64_t seed, std::int64_t first, std::int64_t count,
                                      int threads) {
    constexpr std::int64_t kChunk = 128;
    const std::int64_t chunks = (count + kChunk - 1) / kChunk;
    std::vector<std::vector<Decision>> parts(static_cast<std::size_t>(chunks));
    std::atomic<std::int64_t> next{0};
    const RollSampler sample(setup.rolls);
    auto work = [&] {
        ExpectPlayer player(table, setup.rolls);
        NoSteps steps;
        std::array<Move, 9> moves;
        for (std::int64_t c; (c = next.fetch_add(1)) < chunks;) {
            std::vector<Decision>& out = parts[static_cast<std::size_t>(c)];
            const std::int64_t to = std::min(count, (c + 1) * kChunk);
            for (std::int64_t g = c * kChunk; g < to; ++g) {
                Rng rng(mix64(mix64(seed) ^ static_cast<std::uint64_t>(first + g)));
                const std::size_t from = out.size();
                std::vector<double> surprise; // of the roll after each decision
                Position p = setup.start;
                bool won = false;
                for (;;) {
                    const bool lost = advanceChips(p, sample(rng), steps);
                    if (out.size() > from)
                        surprise.push_back((lost ? 0.0 : bestWorth(table, p)) - out.back().worth);
                    if (lost) break;
                    const auto n = static_cast<std::size_t>(legalMoves(p, moves));
                    const ExpectPlayer::Choice choice =
                        player.decide(p, std::span(moves.data(), n));
                    out.push_back(
                        {choice.worth, static_cast<std::int32_t>(first + g), choice.wins});
                    won = makeMove(p, moves[choice.index], steps);
                    if (won) {
                        surprise.push_back(0);
                        break;
                    }
                }
                double later = 0; // the surprises from each decision on
                for (std::size_t i = out.size(); i-- > from;) {
                    later += surprise[i - from];
                    out[i].gameWon = won;
                    out[i].outcome = (won ? 1.0 : 0.0) - later;
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::vector<Decision> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

ChanceMap fitChanceMap(std::span<const Decision> decisions, double spacing) {
    std::vector<std::pair<double, double>> points; // worth, outcome
    for (const Decision& d : decisions)
        if (!d.winningMove) points.emplace_back(d.worth, d.outcome);
    if (points.empty() || !(spacing > 0)) return {};
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t n = points.size();

    // The knots: evenly spaced from the worth of the lowest 0.2 % of the
    // decisions to that of the highest (where the worths are too few to tell
    // their chance), each with some decision between it and the one before.
    const double from = points[static_cast<std::size_t>(0.002 * double(n - 1))].first;
    const double to = points[static_cast<std::size_t>(0.998 * double(n - 1))].first;
    const auto segments = static_cast<int>(std::max(1.0, std::round((to - from) / spacing)));
    std::vector<double> at{from};
    auto past = std::upper_bound(points.begin(), points.end(), from,
                                 [](double w, const auto& p) { return w < p.first; });
    for (int k = 1; k <= segments; ++k) {
        const double worth = from + (to - from) * k / segments;
        if (past == points.end() || past->first > worth || worth - at.back() < 1e-4) continue;
        at.push_back(worth);
        past = std::upper_bound(past, points.end(), worth,
                                [](double w, const auto& p) { return w < p.first; });
    }
    const std::size_t m = at.size();

    // Least squares: the chance at each knot such that the lines through them
    // (flat beyond the ends, as the map reads) come nearest to the outcomes. Each decision weighs
    // on the two knots around it; the normal equations are tridiagonal.
    std::vector<double> diag(m), off(m), rhs(m), mass(m);
    std::size_t seg = 0;
    for (const auto& [worth, outcome] : points) {
        while (seg + 2 < m && worth > at[seg + 1]) ++seg;
        double t = 0;
        if (m > 1) t = std::clamp((worth - at[seg]) / (at[seg + 1] - at[seg]), 0.0, 1.0);
        const double a = 1 - t, b = t;
        diag[seg] += a * a, rhs[seg] += a * outcome, mass[seg] += a;
        if (m > 1) {
            diag[seg + 1] += b * b, off[seg] += a * b;
            rhs[seg + 1] += b * outcome, mass[seg + 1] += b;
        }
    }
    // Forward elimination and back substitution (the system is positive definite).
    for (std::size_t i = 1; i < m; ++i) {
        const double f = off[i - 1] / diag[i - 1];
        diag[i] -= f * off[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    std::vector<double> chance(m);
    for (std::size_t i = m; i-- > 0;)
        chance[i] = (rhs[i] - (i + 1 < m ? off[i] * chance[i + 1] : 0)) / diag[i];

    // Pool adjacent violators: the chance never falls as the worth rises.
    struct Block {
        double chance, mass;
        std::size_t knots;
    };
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < m; ++i) {
        blocks.push_back({chance[i], mass[i], 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].chance > blocks.back().chance) {
            const Block b = blocks.back();
            blocks.pop_back();
            Block& a = blocks.back();
            a.chance = (a.chance * a.mass + b.chance * b.mass) / (a.mass + b.mass);
            a.mass += b.mass;
            a.knots += b.knots;
        }
    }
    std::vector<ChanceMap::Knot> out;
    for (const Block& b : blocks)
        for (std::size_t k = 0; k < b.knots; ++k)
            out.push_back({at[out.size()], std::clamp(b.chance, 0.0, 1.0)});
    return ChanceMap(std::move(out));
}

namespace {

// The sums for one bin's error and its standard error, the games taken as the
// independent draws: Var = Σ over the games of (their errors' sum - their
// decisions × the mean error)², over the decisions squared.
struct ErrorSums {
    double sum = 0, n = 0;                       // of all decisions
    double game = 0, gameN = 0;                  // of the game in hand
    double squares = 0, cross = 0, nSquares = 0; // over the games closed
    void add(double error) { sum += error, n += 1, game += error, gameN += 1; }
    void closeGame() {
        squares += game * game, cross += gameN * game, nSquares += gameN * gameN;
        game = gameN = 0;
    }
    double mean() const { return sum / n; }
    double spread() const {
        const double e = mean();
        return std::sqrt(std::max(0.0, squares - 2 * e * cross + e * e * nSquares)) / n;
    }
};

} // namespace

Calibration calibrate(std::span<const Decision> decisions,
                      const std::function<double(double worth)>& shown) {
    const auto bins = static_cast<std::size_t>(std::lround(1 / kCalibrationBin));
    Calibration c;
    c.bins.resize(bins + 1);
    struct Sums {
        std::int32_t lastGame = -1;
        double shown = 0, won = 0, outcome = 0;
        ErrorSums error, wonError;
    };
    std::vector<Sums> sums(c.bins.size());
    for (const Decision& d : decisions) {
        const double s = d.winningMove ? 1.0 : shown(d.worth);
        if (!(s >= 0 && s <= 1) || (d.winningMove && s != 1)) c.inRange = false;
        const std::size_t i =
            d.winningMove ? bins
                          : std::min(bins - 1, static_cast<std::size_t>(std::max(0.0, s) * bins));
        Sums& u = sums[i];
        if (d.game != u.lastGame) { // a game's decisions come one after another
            u.error.closeGame();
            u.wonError.closeGame();
            u.lastGame = d.game;
            ++c.bins[i].games;
        }
        ++c.bins[i].decisions;
        u.shown += s, u.won += d.gameWon, u.outcome += d.outcome;
        u.error.add(s - d.outcome);
        u.wonError.add(s - d.gameWon);
    }
    double all = 0;
    for (std::size_t i = 0; i < c.bins.size(); ++i) {
        CalibrationBin& b = c.bins[i];
        if (b.decisions == 0) continue;
        Sums& u = sums[i];
        u.error.closeGame();
        u.wonError.closeGame();
        const auto n = static_cast<double>(b.decisions);
        b.shown = u.shown / n, b.won = u.won / n, b.outcome = u.outcome / n;
        b.error = u.error.mean(), b.spread = u.error.spread();
        b.wonError = u.wonError.mean(), b.wonSpread = u.wonError.spread();
        c.weightedError += std::abs(b.error) * n;
        if (b.decisions >= kCountedBin) c.worstError = std::max(c.worstError, std::abs(b.error));
        all += n;
    }
    c.weightedError /= std::max(1.0, all);
    return c;
}

namespace {

// A fraction with its digits as kept, so that a map read back is the map written.
std::string number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", x);
    return buf;
}

} // namespace

std::string writeChances(const ChanceFile& file) {
    char buf[64];
    std::string out;
    out += "# The hint's chance to win after a move of expect that does not win: on each\n"
           "# line a knot, the worth the table gives the move and the chance that expect\n"
           "# wins from there, fitted on games it played (quib-train chances; see\n"
           "# src/players/chance_map.h). The lines below the name tell what from.\n";
    out += kChancesMagic;
    out += '\n';
    std::snprintf(buf, sizeof buf, "table %016" PRIx64 "\nplay %016" PRIx64 "\ngames %" PRId64 "\n",
                  file.table, file.play, file.games);
    out += buf;
    for (const ChanceMap::Knot& k : file.map.knots())
        out += number(k.worth) + ' ' + number(k.chance) + '\n';
    return out;
}

std::uint64_t bytesFingerprint(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
    return h;
}

std::uint64_t playFingerprint(const ValueTable& table, const PlaybookSetup& setup) {
    constexpr std::int64_t kGames = 100;
    const std::vector<Decision> decisions = expectDecisions(table, setup, kFitSeed, 0, kGames, 1);
    std::vector<std::uint8_t> bytes;
    for (const Decision& d : decisions) {
        for (double x : {d.worth, d.outcome}) {
            std::uint64_t bits;
            std::memcpy(&bits, &x, sizeof bits);
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        bytes.push_back(static_cast<std::uint8_t>(d.winningMove | d.gameWon << 1));
    }
    const std::string fitted = writeChances({0, 0, kGames, fitChanceMap(decisions)});
    bytes.insert(bytes.end(), fitted.begin(), fitted.end());
    return bytesFingerprint(bytes);
}

bool unseenByLearningAndMaps(std::uint64_t seed, std::int64_t first, std::int64_t count) {
    // Draws a game or a learning may take, at most: far more than a game of a few dozen
    // rolls takes, and than eight million games of learning take.
    constexpr std::uint64_t kGameDraws = std::uint64_t{1} << 24;
    constexpr std::uint64_t kLearningDraws = std::uint64_t{1} << 36;
    auto gameSeed = [](std::uint64_t s, std::int64_t g) {
        return mix64(mix64(s) ^ static_cast<std::uint64_t>(g));
    };
    auto near = [](std::uint64_t a, std::uint64_t b, std::uint64_t reach) {
        return a - b < reach || b - a < reach; // as unsigned: across the wrap too
    };
    std::vector<std::uint64_t> mapped; // the chance maps' games' seeds, sorted
    for (std::uint64_t s : {kFitSeed, kCheckSeed})
        for (std::int64_t g = 0; g < 10 * kChanceGames; ++g) mapped.push_back(gameSeed(s, g));
    std::sort(mapped.begin(), mapped.end());
    for (std::int64_t i = first; i < first + count; ++i) {
        const std::uint64_t s = gameSeed(seed, i);
        if (near(s, kTrainSeed, kLearningDraws)) return false;
        auto at = std::lower_bound(mapped.begin(), mapped.end(), s - kGameDraws);
        if (at != mapped.end() && near(*at, s, kGameDraws)) return false;
    }
    return true;
}

} // namespace quib
