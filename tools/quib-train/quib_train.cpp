// quib-train: makes the kept tables of `expect` and the hint's chance maps that
// data/tables holds (`make tables` runs it for the four variants), and checks a
// map against games it was not fitted on.
//
//   quib-train learn   --setup Y|T [--borderless] [--games G] [--step-from A]
//                      [--step-to B] [--lambda L] [--grid Q] --out FILE
//   quib-train chances --setup Y|T [--borderless] --table FILE [--threads K] --out FILE
//   quib-train check   --setup Y|T [--borderless] --table FILE --chances FILE
//                      [--games N] [--threads K]
//   quib-train rate    --setup Y|T [--borderless] --table FILE [--games N] [--threads K]
//
// The same arguments always give the same bytes.
#include "chance_fit.h"
#include "play.h"
#include "players/expect.h"
#include "players/table_file.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

using namespace quib;

namespace {

// The games a check and a rate play by default.
constexpr std::int64_t kCheckGames = 40'000;

// The games of a rate: game i rolls from mix64(mix64(kRateSeed) ^ i), as the
// chance maps' games do from theirs; the learning's one stream never meets
// them.
constexpr std::uint64_t kRateSeed = 0x4a7e5eedULL;

// Filled by main's loop over the arguments. games stays -1 unless --games is given: learn then
// takes kDefaultTrainGames and check and rate take kCheckGames, while chances always plays
// kChanceGames. threads stays 0 unless --threads is given, and threadsOf reads 0 as every hardware
// thread.
struct Options {
    std::string command;
    Setup setup = Setup::Y;
    bool setupGiven = false, borderless = false;
    std::int64_t games = -1; // the command's own default
    int threads = 0;
    std::string out, table, chances;
    Learning learning; // learn's steps; the defaults make the kept tables
    int grid = 0;      // learn: each weight kept to a multiple of 2^-grid; 0: as it is
};

int usage() {
    std::cerr
        << "usage: quib-train learn   --setup Y|T [--borderless] [--games G] [--step-from A]\n"
           "                          [--step-to B] [--lambda L] [--grid Q] --out FILE\n"
           "       quib-train chances --setup Y|T [--borderless] --table FILE [--threads K]\n"
           "                          --out FILE\n"
           "       quib-train check   --setup Y|T [--borderless] --table FILE --chances FILE\n"
           "                          [--games N] [--threads K]\n"
           "       quib-train rate    --setup Y|T [--borderless] --table FILE [--games N]\n"
           "                          [--threads K]\n"
           "learn: learns the variant's table of expect from G games (default 8000000); to\n"
           "      try other learnings: the step shrinking from A (default 0.1) to B (0.003),\n"
           "      TD(L) (default 0), each weight kept to a multiple of 2^-Q (default: as it is)\n"
           "chances: fits the hint's chance map to games of expect with the table\n"
           "check: the map against N other games (default 40000), bin by bin\n"
           "rate: the share of N games (default 40000) that expect wins with the table, on\n"
           "      games that the learning and the chance maps never saw; the same N games\n"
           "      for every table, to compare tables\n";
    // Exit status 2 marks arguments that were not understood, apart from 1 for a run that failed
    // or a check that did not hold.
    return 2;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    // Binary mode, so the bytes come back exactly as stored; chances fingerprints them.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside `path` first and then renamed, so a stopped run leaves no half file.
void writeFile(const std::string& path, const void* data, std::size_t size) {
    // Until the rename, a file already at path is left as it was, and a stopped run leaves at most
    // the .part file.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // A stream that could not open or write is in a failed state, so the flush reports it
        // here. The inner block closes the file before the rename.
        if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + temporary + " to " + path);
}

ValueTable readTable(const std::string& path) {
    std::optional<TableFile> file = unpackTable(readFile(path));
    // A file whose weight count differs from ValueTable::kSize is refused rather than loaded into
    // a table of another size.
    if (!file || file->weights.size() != ValueTable::kSize)
        throw std::runtime_error(path + " holds no table of expect");
    return ValueTable(std::move(file->weights));
}

int threadsOf(const Options& o) {
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1 thread. The
    // decisions do not depend on the count.
    return o.threads > 0 ? o.threads : std::max(1, int(std::thread::hardware_concurrency()));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    // Only printed; the time never enters a written file, so the same arguments still give the
    // same bytes.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int learn(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    PlaybookSetup learning = playbookSetup(o.setup, o.borderless);
    learning.trainGames = o.games < 0 ? kDefaultTrainGames : o.games;
    std::vector<float> weights = learnTable(learning, o.learning).weights();
    if (o.grid > 0)
        for (float& w : weights) w = std::ldexp(std::nearbyint(std::ldexp(w, o.grid)), -o.grid);
    // Besides the weights, the file keeps the learning's fingerprint and the number of games it
    // learned from.
    const TableFile table{learningFingerprint(learning), learning.trainGames, std::move(weights)};
    const std::vector<std::uint8_t> bytes = packTable(table);
    writeFile(o.out, bytes.data(), bytes.size());
    std::printf("quib-train: %s: %lld games learned in %.1f s, %zu bytes\n", o.out.c_str(),
                static_cast<long long>(table.games), secondsSince(start), bytes.size());
    return 0;
}

int chances(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    // The raw bytes are read apart from the parsed table because the map records a fingerprint of
    // the table file exactly as stored.
    const std::vector<std::uint8_t> bytes = readFile(o.table);
    const ValueTable table = readTable(o.table);
    const PlaybookSetup setup = playbookSetup(o.setup, o.borderless);
    const std::vector<Decision> decisions =
        expectDecisions(table, setup, kFitSeed, 0, kChanceGames, threadsOf(o));
    // playFingerprint plays 100 games of its own on one thread. That is apart from the
    // kChanceGames games just played, which alone feed the fit.
    const ChanceFile file{bytesFingerprint(bytes), playFingerprint(table, setup), kChanceGames,
                          fitChanceMap(decisions)};
    const std::string text = writeChances(file);
    writeFile(o.out, text.data(), text.size());
    std::printf("quib-train: %s: fitted on %zu decisions of %lld games in %.1f s, %zu knots\n",
                o.out.c_str(), decisions.size(), static_cast<long long>(kChanceGames),
                secondsSince(start), file.map.knots().size());
    return 0;
}

int check(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    const ValueTable table = readTable(o.table);
    const std::vector<std::uint8_t> text = readFile(o.chances);
    const std::optional<ChanceFile> file =
        readChances({reinterpret_cast<const char*>(text.data()), text.size()});
    if (!file) throw std::runtime_error(o.chances + " holds no chance map");
    const PlaybookSetup setup = playbookSetup(o.setup, o.borderless);
    const std::int64_t games = o.games < 0 ? kCheckGames : o.games;
    // kCheckSeed's games, not kFitSeed's, so the map is measured on games it was not fitted on.
    const std::vector<Decision> decisions =
        expectDecisions(table, setup, kCheckSeed, 0, games, threadsOf(o));
    // The baseline: the table's worth itself, held to 0 to 1, binned on the same decisions as the
    // map, so the two columns compare directly.
    const Calibration before =
        calibrate(decisions, [](double w) { return std::clamp(w, 0.0, 1.0); });
    const Calibration after = calibrate(decisions, file->map);

    std::printf("quib-train check: %s, %s: %lld games of expect that the map was not fitted "
                "on, %zu decisions, %.1f s\n",
                o.setup == Setup::Y ? "Y setup" : "T setup",
                o.borderless ? "borderless" : "with the border", static_cast<long long>(games),
                decisions.size(), secondsSince(start));
    std::printf(
        "The decisions by the chance shown, in bins of %g points. Before: the worth, held to\n"
        "0 to 100 %%; now: the worth through the chance map. won: the share of their games\n"
        "won; outcome: the outcome less the rolls' surprises (see chance_fit.h), the same\n"
        "chance measured with less noise. error: shown - outcome (and shown - won), each\n"
        "with its standard error over the games; in points.\n",
        100 * kCalibrationBin);
    std::printf("%-9s | %9s %6s %6s | %8s %6s %6s %6s %6s %5s %6s %5s\n", "shown",
                "before:", "shown", "error", "now:", "games", "shown", "won", "error", "+-",
                "(won)", "+-");
    // calibrate puts the winning moves in the last bin, so that row is labelled "win" rather than
    // a range.
    const std::size_t wins = after.bins.size() - 1;
    for (std::size_t i = 0; i < after.bins.size(); ++i) {
        const CalibrationBin& b = before.bins[i];
        const CalibrationBin& a = after.bins[i];
        // A bin is printed if either reading put decisions in it, since the raw worth and the map
        // can sort the same decision into different bins.
        if (b.decisions == 0 && a.decisions == 0) continue;
        if (i == wins)
            std::printf("%-9s |", "win");
        else
            std::printf("%3g-%3g %% |", 100 * kCalibrationBin * double(i),
                        100 * kCalibrationBin * double(i + 1));
        if (b.decisions)
            std::printf(" %9lld %6.2f %+6.2f |", static_cast<long long>(b.decisions), 100 * b.shown,
                        100 * b.error);
        else
            std::printf(" %9s %6s %6s |", "", "", "");
        if (a.decisions) {
            // Bins under kCountedBin decisions are marked, and calibrate leaves them out of
            // worstError, so they cannot fail the check.
            const bool counted = a.decisions >= kCountedBin;
            std::printf(" %8lld %6lld %6.2f %6.2f %+6.2f %5.2f %+6.2f %5.2f%s",
                        static_cast<long long>(a.decisions), static_cast<long long>(a.games),
                        100 * a.shown, 100 * a.won, 100 * a.error, 100 * a.spread, 100 * a.wonError,
                        100 * a.wonSpread, counted ? "" : " (few)");
        }
        std::printf("\n");
    }
    std::printf("(few): fewer than %lld decisions\n", static_cast<long long>(kCountedBin));
    std::printf("weighted error: before %.2f points, now %.2f; the worst bin of at least %lld "
                "decisions: before %.2f points, now %.2f\n",
                100 * before.weightedError, 100 * after.weightedError,
                static_cast<long long>(kCountedBin), 100 * before.worstError,
                100 * after.worstError);
    if (!after.inRange) std::printf("a chance shown lies outside 0 to 100 %%, or a win's below\n");
    // Only the map's readings decide: every chance shown within range and no counted bin straying
    // past kMostError. The baseline and the won columns are shown for comparison only.
    const bool ok = after.inRange && after.worstError <= kMostError;
    std::printf("%s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}

// The share of games won, with its 95 % interval after Wilson; and the same
// chance with most of the dice's luck taken out (Decision::outcome of each
// game's first decision), with its standard error: a smaller difference
// between two tables shows in it on the same games.
int rate(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    const ValueTable table = readTable(o.table);
    const PlaybookSetup setup = playbookSetup(o.setup, o.borderless);
    const std::int64_t games = o.games < 0 ? kCheckGames : o.games;
    // Refuses, through main's catch and exit status 1, to rate on dice that could repeat draws of
    // the learning or of the chance maps' games.
    if (!unseenByLearningAndMaps(kRateSeed, 0, games))
        throw std::runtime_error("the games' dice meet the learning's or the chance maps'");
    const std::vector<Decision> decisions =
        expectDecisions(table, setup, kRateSeed, 0, games, threadsOf(o));
    std::int64_t won = 0;
    double sum = 0, squares = 0;
    std::int32_t last = -1;
    for (const Decision& d : decisions) {
        // expectDecisions returns the decisions game by game in order, so a game's first decision
        // is the first to bear a new index.
        if (d.game == last) continue; // a game's first decision only
        last = d.game;
        won += d.gameWon;
        sum += d.outcome, squares += d.outcome * d.outcome;
    }
    // A game lost on its first roll has no decision: it is lost, with no luck to take out.
    const double n = static_cast<double>(games), p = static_cast<double>(won) / n;
    const auto [lo, hi] = wilson(won, games);
    // The spread of the first decisions' outcomes over all n games, divided by √n: the standard
    // error of their mean.
    const double mean = sum / n, spread = std::sqrt((squares / n - mean * mean) / n);
    std::printf("quib-train rate: %s, %s: %s: won %.2f %% [%.2f-%.2f] of %lld games; less the "
                "luck %.2f %% +- %.2f; %.1f s\n",
                o.setup == Setup::Y ? "Y setup" : "T setup",
                o.borderless ? "borderless" : "with the border", o.table.c_str(), 100 * p, 100 * lo,
                100 * hi, static_cast<long long>(games), 100 * mean, 100 * spread,
                secondsSince(start));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    Options o;
    // The command comes first; the options follow in any order and are checked against the command
    // only after all are read.
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Takes the next argument as a number of n's type. It fails on a missing value, on
        // trailing text ("12x" leaves the parse short of end) or on a negative number, and only on
        // success does it step past the value.
        auto number = [&](auto& n) {
            const char* end = v ? v + std::strlen(v) : nullptr;
            if (!v || std::from_chars(v, end, n).ptr != end || n < 0) return false;
            ++i;
            return true;
        };
        // Only exactly "Y" or "T" is accepted; anything else falls through to usage.
        if (a == "--setup" && v && (!std::strcmp(v, "Y") || !std::strcmp(v, "T"))) {
            o.setup = v[0] == 'Y' ? Setup::Y : Setup::T;
            o.setupGiven = true;
            ++i;
        } else if (a == "--borderless") {
            o.borderless = true;
        } else if (a == "--games") {
            if (!number(o.games)) return usage();
        } else if (a == "--step-from") {
            if (!number(o.learning.stepFrom)) return usage();
        } else if (a == "--step-to") {
            if (!number(o.learning.stepTo)) return usage();
        } else if (a == "--lambda") {
            // lambda must lie in [0, 1): the number check refuses negatives and this test refuses
            // 1 and above.
            if (!number(o.learning.lambda) || o.learning.lambda >= 1) return usage();
        } else if (a == "--grid") {
            if (!number(o.grid)) return usage();
        } else if (a == "--threads") {
            if (!number(o.threads)) return usage();
        } else if ((a == "--out" || a == "--table" || a == "--chances") && v) {
            (a == "--out" ? o.out : a == "--table" ? o.table : o.chances) = v;
            ++i;
        } else {
            return usage();
        }
    }
    try {
        // Every command needs --setup, and each needs its files below; a missing one gives the
        // usage and status 2.
        if (!o.setupGiven) return usage();
        if (o.command == "learn" && !o.out.empty()) return learn(o);
        if (o.command == "chances" && !o.table.empty() && !o.out.empty()) return chances(o);
        if (o.command == "check" && !o.table.empty() && !o.chances.empty()) return check(o);
        if (o.command == "rate" && !o.table.empty()) return rate(o);
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "quib-train: " << e.what() << '\n';
        return 1;
    }
}
