/*
 * Plays many whole games with a simulated player and sums how they went. play starts the worker
 * threads; each one owns a Table, takes 64 game indices at a time from a shared atomic counter,
 * plays them into a Tally of its own and adds that to the total under a mutex once the counter
 * runs out. Each game's dice and player choices are seeded from the run's seed and the game's
 * index, so the totals do not depend on the number of threads or on which thread plays which game.
 * At most one game, the one chosen by --script-game, is played through a Presenter and written out
 * as a replay script. playMain reads the options, calls play and prints the figures as a table or
 * as one JSON object.
 */
#include "play.h"

#include "engine/advance.h"
#include "players/kept_tables.h"
#include "players/strategy.h"
#include "present/presenter.h"
#include "replay.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <unistd.h>

namespace quib {

namespace {

// XORed into the game's seed so that the player's generator gives a different stream from the dice
// generator seeded with the same game seed.
constexpr std::uint64_t kPlayerSalt = 0x5851f42d4c957f2dULL; // the player's own choices
// play throws once a game goes past this many rolls, so a game that never ends stops the run with
// an error instead of hanging it.
constexpr std::int64_t kMaxRolls = 10'000'000;               // a game that long is a fault
// Each fetch_add on the shared counter claims this many indices, so threads touch the counter once
// every 64 games rather than once every game.
constexpr std::int64_t kChunk = 64;                          // games a thread takes at once

// The same numbers, kept as they are given: a replay script writes them.
class RecordedRandom final : public RandomSource {
public:
    // Passes each number of `source` through unchanged and keeps it in order in `draws`;
    // emplace_back returns the element it stored, which is the very number handed to the roll.
    explicit RecordedRandom(PlayRandom& source) : source_(source) {}
    std::vector<double> draws;
    double next() override { return draws.emplace_back(source_.next()); }

private:
    PlayRandom& source_;
};

// What a simulation counts of the steps of a roll or a press.
struct SentBack {
    int quib = 0;  // the Quib sent back by a roll
    int chips = 0; // chips sent back beside the Quib
    // Has the shape of an event receiver that the roll and advanceChips call; it counts only the
    // two send-back kinds and ignores every other kind and both cells.
    void add(Event::Kind kind, Cell, Cell) {
        quib += kind == Event::Kind::QuibSentBack;
        chips += kind == Event::Kind::ChipSentBack;
    }
};

// One thread's table: a sitting and its player. A game whose replay script is
// written is played through a presenter of its own, which keeps the texts
// that the script's state lines show, from a fresh start as a replay has it.
class Table {
public:
    // fresh_ is made ready once per table, from the starting results and with the variant's
    // toggles applied, so each game without a script starts from a copy of it instead of being set
    // up again.
    Table(const PlayOptions& o, const Playbook& book) : o_(o), player_(book.player()) {
        fresh_.start(kStartResults);
        if (o_.borderless) fresh_.toggleBorderless();
        if (!o_.ySetup) fresh_.toggleSetup();
    }

    // Plays game `index` to its end and adds it to `t`; writes its replay
    // script to `script` when given.
    void playGame(std::int64_t index, Tally& t, std::ostream* script) {
        // Derived from the index rather than from the thread, so game i rolls the same dice on any
        // number of threads.
        const std::uint64_t seed = gameSeed(o_.seed, index);
        random_.seed(seed);
        Rng rng(mix64(seed ^ kPlayerSalt));
        if (!script) {
            // Each game starts from the starting results, as from a fresh results file.
            sitting_ = fresh_;
            play<void>(sitting_, nullptr, nullptr, rng, t);
            return;
        }
        // The scripted game gets a fresh sitting, an in-memory store and a presenter; start and
        // paintBoard come before the toggles, as they do when the window first shows, and the
        // toggles go in the same order as the "borderless" and "setup" lines written below, so a
        // replay takes the same path.
        Sitting sitting;
        MemoryStore store;
        Presenter shown(sitting, store);
        shown.start();
        shown.paintBoard(); // the window's first showing
        if (o_.borderless) shown.toggleBorderless();
        if (!o_.ySetup) shown.toggleSetup();
        *script << "# quib-sim play: game " << index << " of seed " << o_.seed << ", strategy "
                << o_.strategy
                << ".\n# Each `state` is followed by the state the game had "
                   "there in the simulation, after `#=`.\n";
        if (o_.borderless) *script << "borderless\n";
        if (!o_.ySetup) *script << "setup\n";
        play(sitting, &shown, script, rng, t);
    }

private:
    // The game on `sitting` to its end. With a presenter (`Shown` is Presenter,
    // not void) the game goes through it, and its script is written to `script`.
    template <typename Shown>
    void play(Sitting& sitting, Shown* shown, std::ostream* script, Rng& rng, Tally& t) {
        // Chosen at compile time: play<void> drops every presenter and script branch, so games
        // without a script pay nothing for them.
        constexpr bool kShown = !std::is_void_v<Shown>;
        std::array<Move, 9>& moves = moves_;
        Report& report = report_;
        // rolls counts this game's rolls, starting at 1, only to enforce kMaxRolls.
        for (std::int64_t rolls = 1;; ++rolls) {
            if (rolls > kMaxRolls) throw std::runtime_error("a game did not end");
            // Taken before the roll, so the check can play the same roll on a copy and the change
            // in points and in the lost count can be measured.
            const Position before = sitting.position();
            const std::int32_t pointsBefore = sitting.results().points;
            const std::int64_t lostBefore = sitting.results().lost;
            SentBack sentBack;
            if constexpr (kShown) {
                // Wraps random_ for this roll only, so the "draws" line holds exactly the numbers
                // the presenter's roll consumed.
                RecordedRandom recorded(random_);
                shown->roll(recorded);
                // The presenter's steps are not at hand: the rules on the position before tell.
                Position m = before;
                // advanceChips plays the roll again on a copy of the position before it, only to
                // count what it sent back into sentBack.
                advanceChips(m, sitting.roll(), sentBack);
                // The numbers this roll took, exactly, then the roll.
                *script << "draws";
                char buf[32];
                for (double r : recorded.draws) {
                    // 17 significant digits are enough for any double to be read back as the same
                    // value, so the replay rolls exactly the same dice.
                    std::snprintf(buf, sizeof buf, " %.17g", r);
                    *script << buf;
                }
                *script << "\nroll\n" << stateLine(*shown);
            } else {
                sitting.roll(random_, sentBack);
            }
            ++t.rolls;
            // A roll that loses shows up as a change in the results' lost count; such a roll ends
            // the game below.
            const bool lost = sitting.results().lost != lostBefore;
            t.quibSentBack += sentBack.quib;
            // The check plays the roll with advanceChips on a copy of the earlier position: it is
            // a mismatch when the loss it reports differs from the sitting's or, when there is no
            // loss, when the position or the points gained differ.
            if (o_.check) {
                Position m = before;
                report.clear();
                if (advanceChips(m, sitting.roll(), report) != lost ||
                    (!lost && (m != sitting.position() ||
                               report.points() != sitting.results().points - pointsBefore)))
                    ++t.mismatches;
            }
            if (lost) break;

            const Position p = sitting.position();
            // legalMoves fills at most the 9 slots of moves and returns how many it filled; the
            // strategy sees only that many and returns an index into them.
            const int n = legalMoves(p, moves);
            const std::size_t i = player_->choose(p, std::span(moves.data(), std::size_t(n)), rng);
            const Move& m = moves[i];
            const std::int32_t pointsBeforeMove = sitting.results().points;
            const std::int64_t wonBefore = sitting.results().won;
            SentBack chips;
            if constexpr (kShown) {
                shown->press(m.pressed);
                *script << "cell " << m.pressed.column << ' ' << m.pressed.row << '\n'
                        << stateLine(*shown);
            } else {
                sitting.press(m.pressed, chips);
            }
            const bool won = sitting.results().won != wonBefore;
            // The chips tally is taken from the points the press gained, read from the results.
            t.chipsSentBack += sitting.results().points - pointsBeforeMove;
            if (o_.check) {
                Position q = p;
                report.clear();
                // The same check for the press: makeMove on a copy of the position before it must
                // agree with the sitting on the win and, short of a win, on the position and the
                // points.
                if (makeMove(q, m, report) != won ||
                    (!won && (q != sitting.position() ||
                              report.points() != sitting.results().points - pointsBeforeMove)))
                    ++t.mismatches;
            }
            if (won) break;
            // If the player is still to move after the press, the sitting did not take it; it is
            // counted, and pressing the Quib's own cell passes, so the loop moves on to the next
            // roll.
            if (sitting.playerToMove()) {
                // The sitting did not take the press: pass instead, so the game goes on.
                ++t.refused;
                if constexpr (kShown)
                    shown->press(p.quib);
                else
                    sitting.press(p.quib, chips);
            }
        }
        // Added only once the game has been won or lost; a game that throws adds nothing here.
        ++t.games;
        t.won += sitting.results().won;
        t.lost += sitting.results().lost;
        t.points += sitting.results().points;
    }

    // The "state" command followed by the state it should show, after "#=", on its own line.
    static std::string stateLine(const Presenter& p) { return "state\n#= " + stateJson(p) + '\n'; }

    const PlayOptions& o_;
    PlayRandom random_;
    Sitting sitting_;
    // Copied into sitting_ at the start of each game that has no script.
    Sitting fresh_; // as a game of the variant starts, from the starting results
    // Kept on the table and reused for every roll of every game rather than made afresh each time.
    std::array<Move, 9> moves_;
    Report report_;
    std::unique_ptr<Strategy> player_;
};

// The rolls of the game's dice and the position a game of the variant starts
// from, as the game itself has them; for expect the table it plays with.
PlaybookSetup setupOf(const PlayOptions& o) {
    // An explicit --train G makes the playbook learn from G games; otherwise only expect needs the
    // kept table of the variant and throws when it cannot be read, while the other strategies take
    // none.
    const Setup chips = o.ySetup ? Setup::Y : Setup::T;
    PlaybookSetup setup = playbookSetup(chips, o.borderless);
    if (o.trainGames) {
        setup.trainGames = *o.trainGames;
    } else if (o.strategy == "expect") {
        setup.table = keptTable(chips, o.borderless);
        if (!setup.table)
            throw std::runtime_error("the kept table of this variant cannot be read; "
                                     "--train G learns one afresh");
    }
    return setup;
}

// How many games the build's table of the variant learned from.
std::int64_t keptGames(const PlayOptions& o) {
    // 0 when the header of the kept table cannot be read.
    const auto header = keptTableHeader(o.ySetup ? Setup::Y : Setup::T, o.borderless);
    return header ? header->games : 0;
}

// True only when the whole string is a number that fits in T: a leading sign, a space or trailing
// text fails, and for unsigned T a minus sign fails too, which keeps --seed at 0 or more.
template <typename T> bool parse(const char* s, T& v) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, v);
    return ec == std::errc{} && p == end;
}

} // namespace

// Adds every field, so the per-thread tallies add up to the same total in any order.
Tally& Tally::operator+=(const Tally& o) {
    games += o.games, won += o.won, lost += o.lost, points += o.points, rolls += o.rolls;
    chipsSentBack += o.chipsSentBack, quibSentBack += o.quibSentBack;
    refused += o.refused, mismatches += o.mismatches;
    return *this;
}

// The Wilson score interval for k successes in n trials, with z for two-sided 95 %; for example k
// = 5, n = 10 gives centre 0.5 and half-width about 0.263, so roughly 0.237 to 0.763. n = 0 gives
// the whole range 0 to 1, and the ends are clamped to that range.
std::pair<double, double> wilson(std::int64_t k, std::int64_t n) {
    if (n == 0) return {0, 1};
    const double z = 1.959963984540054, nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn, z2 = z * z;
    const double centre = (p + z2 / (2 * nn)) / (1 + z2 / nn);
    const double half = z / (1 + z2 / nn) * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The run's seed is mixed before the index is XORed in and mixed again, so games with neighbouring
// indices or runs with neighbouring seeds do not get related seeds.
std::uint64_t gameSeed(std::uint64_t seed, std::int64_t index) {
    return mix64(mix64(seed) ^ static_cast<std::uint64_t>(index));
}

// The script file is opened before any learning, so a name that cannot be written fails at once;
// timing.learn covers setupOf and makePlaybook, the time from begin to start.
Tally play(const PlayOptions& o, std::ostream& err, Timing& timing) {
    std::ofstream script;
    if (!o.script.empty()) {
        script.open(o.script, std::ios::binary);
        if (!script) throw std::runtime_error("cannot write " + o.script);
    }
    const auto begin = std::chrono::steady_clock::now();
    PlaybookSetup setup = setupOf(o);
    if (o.progress && o.trainGames) {
        const std::int64_t games = *o.trainGames;
        const bool tty = isatty(STDERR_FILENO);
        auto last = begin;
        // last is captured by value and changed on each call (mutable); nothing is printed in the
        // first two seconds, then a line at most every second on a terminal or every ten seconds
        // otherwise, and the final count is always printed, on a line of its own.
        setup.progress = [&, tty, last](std::int64_t done) mutable {
            const auto now = std::chrono::steady_clock::now();
            if (now - begin < std::chrono::seconds(2) ||
                (now - last < std::chrono::seconds(tty ? 1 : 10) && done < games))
                return;
            last = now;
            err << "quib-sim: " << o.strategy << " learns: " << done << " of " << games << " games"
                << (done < games ? (tty ? "\r" : "\n") : "\n") << std::flush;
        };
    }
    const std::unique_ptr<Playbook> book = makePlaybook(o.strategy, setup);
    if (!book) throw std::runtime_error("unknown strategy " + o.strategy);

    const auto start = std::chrono::steady_clock::now();
    timing.learn = std::chrono::duration<double>(start - begin).count();
    std::atomic<std::int64_t> next{0}, done{0};
    std::atomic<bool> finished{false};
    std::mutex mu;
    Tally total;
    std::exception_ptr failure;

    // Any exception is kept, the last one if several threads fail, and the counter is pushed to
    // the end so that the other threads stop at their next chunk; the failing thread's tally is
    // not added.
    auto worker = [&] {
        try {
            Table table(o, *book);
            Tally t;
            for (;;) {
                const std::int64_t from = next.fetch_add(kChunk);
                if (from >= o.games) break;
                const std::int64_t to = std::min(o.games, from + kChunk);
                for (std::int64_t i = from; i < to; ++i)
                    table.playGame(i, t, script.is_open() && i == o.scriptGame ? &script : nullptr);
                // done rises a whole chunk at a time; the reporter reads only this.
                done += to - from;
            }
            std::lock_guard lock(mu);
            total += t;
        } catch (...) {
            std::lock_guard lock(mu);
            failure = std::current_exception();
            next = o.games; // the others stop at their next chunk
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < o.threads; ++k) threads.emplace_back(worker);

    // Progress on stderr once a run has taken two seconds.
    std::thread reporter;
    // Wakes every 100 ms and, after the first two seconds, writes a line at the same pace as the
    // learning progress; on a terminal "\r" makes each line overwrite the one before.
    if (o.progress) {
        reporter = std::thread([&] {
            const bool tty = isatty(STDERR_FILENO);
            auto last = start;
            bool shown = false;
            while (!finished) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto now = std::chrono::steady_clock::now();
                if (now - start < std::chrono::seconds(2) ||
                    now - last < std::chrono::seconds(tty ? 1 : 10))
                    continue;
                last = now;
                const std::int64_t d = done;
                char line[160];
                std::snprintf(line, sizeof line, "quib-sim: %lld of %lld games (%.0f %%), %.0f s",
                              static_cast<long long>(d), static_cast<long long>(o.games),
                              100.0 * static_cast<double>(d) / static_cast<double>(o.games),
                              std::chrono::duration<double>(now - start).count());
                std::lock_guard lock(mu);
                err << line << (tty ? "\r" : "\n") << std::flush;
                shown = true;
            }
            // Ends the last overwritten line, so whatever comes next starts on a fresh line.
            if (shown && tty) err << '\n' << std::flush;
        });
    }
    for (auto& t : threads) t.join();
    // Set only after every worker has joined, so the reporter stops within one sleep of the end.
    finished = true;
    if (reporter.joinable()) reporter.join();
    timing.play = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Rethrown only after every thread has been joined, so no thread is still running when play
    // returns or throws.
    if (failure) std::rethrow_exception(failure);
    // A full disk shows only here.
    if (script.is_open() && !script.flush()) throw std::runtime_error("cannot write " + o.script);
    return total;
}

void playUsage(std::ostream& o) {
    o << "usage: quib-sim play [--games N] [--seed S] [--borderless] [--setup Y|T]\n"
         "                     [--strategy NAME] [--train G] [--threads K] [--json] [--check]\n"
         "                     [--script FILE [--script-game I]] [--quiet]\n"
         "  Plays N whole games (default 1000) through the game exactly as the main window\n"
         "  would, with a simulated player pressing the board, and prints games, won, lost,\n"
         "  the win rate with its 95 % confidence interval (Wilson), the points, rolls and\n"
         "  send-backs per game, and the throughput. Game i rolls with a generator seeded\n"
         "  from S (default 1) and i, so a seed gives the same figures on any number of\n"
         "  threads (default 1). No bet is placed; each game starts from empty results.\n"
         "\n"
         "  --games N       games to play (default 1000)\n"
         "  --seed S        the seed of the run (default 1)\n"
         "  --borderless    the borderless board (columns 9 and 1 are neighbours)\n"
         "  --setup Y|T     the start setup of the chips (default Y)\n"
         "  --strategy NAME the simulated player, below\n"
         "  --train G       expect learns afresh from G games before the run, instead of\n"
         "                  playing with the table kept for the variant\n"
         "  --threads K     play on K threads (default 1); the figures stay the same\n"
         "  --json          one JSON object instead of the table\n"
         "  --check         compare every roll and press with the rules played on a copy\n"
         "                  of the position; exit status 1 if they differ or the game\n"
         "                  refused a press\n"
         "  --script FILE   write a replay script of game I (default 0), with the state\n"
         "                  after each roll and press, for `quib-sim replay`\n"
         "  --quiet         no progress on stderr\n"
         "\n"
         "  Strategies (--strategy, default "
      << strategies()[0].name << "):\n";
    // Each explanation is wrapped word by word, with a seven-space indent and a space before each
    // word; a word that would push the line past 78 columns starts a new line, so a single longer
    // word still goes out on a line by itself.
    for (const StrategyInfo& s : strategies()) {
        // Wrap the explanation at 78 columns below its name.
        o << "    " << s.name << '\n';
        std::string line = "       ";
        std::string_view rest = s.help;
        while (!rest.empty()) {
            const std::size_t sp = rest.find(' ');
            const std::string_view word = rest.substr(0, sp);
            if (line.size() + 1 + word.size() > 78) {
                o << line << '\n';
                line = "       ";
            }
            line += ' ';
            line += word;
            rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
        }
        o << line << '\n';
    }
}

// argv here starts after "play"; value() moves i past the option's argument and returns null when
// the option is the last one.
int playMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    PlayOptions o;
    auto bad = [&](const std::string& what) {
        err << "quib-sim play: " << what << '\n';
        return 2;
    };
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            playUsage(out);
            return 0;
        } else if (a == "--games") {
            const char* v = value();
            if (!v || !parse(v, o.games) || o.games < 1) return bad("--games needs a number >= 1");
        } else if (a == "--seed") {
            const char* v = value();
            if (!v || !parse(v, o.seed)) return bad("--seed needs a whole number >= 0");
        } else if (a == "--threads") {
            const char* v = value();
            if (!v || !parse(v, o.threads) || o.threads < 1 || o.threads > 256)
                return bad("--threads needs a number from 1 to 256");
        } else if (a == "--setup") {
            const char* v = value();
            if (!v || (std::strcmp(v, "Y") && std::strcmp(v, "T")))
                return bad("--setup needs Y or T");
            o.ySetup = v[0] == 'Y';
        } else if (a == "--strategy") {
            const char* v = value();
            if (!v || !isStrategy(v)) return bad("--strategy needs one of: expect, greedy, random");
            o.strategy = v;
        } else if (a == "--train") {
            const char* v = value();
            std::int64_t games = -1;
            if (!v || !parse(v, games) || games < 0) return bad("--train needs a number >= 0");
            o.trainGames = games;
        } else if (a == "--script") {
            const char* v = value();
            if (!v) return bad("--script needs a file name");
            o.script = v;
        } else if (a == "--script-game") {
            const char* v = value();
            if (!v || !parse(v, o.scriptGame) || o.scriptGame < 0)
                return bad("--script-game needs a number >= 0");
        } else if (a == "--borderless") {
            o.borderless = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--quiet") {
            o.progress = false;
        } else {
            return bad("unknown argument " + a + " (see quib-sim play --help)");
        }
    }
    // Otherwise the chosen game is never played, and the script would stay empty.
    if (!o.script.empty() && o.scriptGame >= o.games)
        return bad("--script-game must be below --games");

    Tally t;
    Timing timing;
    try {
        t = play(o, err, timing);
    } catch (const std::exception& e) {
        err << "quib-sim play: " << e.what() << '\n';
        return 2;
    }

    // At least one game was played, since --games is 1 or more and any failure has already
    // returned, so the divisions by n are sound.
    const double n = static_cast<double>(t.games);
    const auto [lo, hi] = wilson(t.won, t.games);
    const double rate = static_cast<double>(t.won) / n;
    auto per = [&](std::int64_t x) { return static_cast<double>(x) / n; };
    const double seconds = timing.play;
    const double gps = n / seconds, rps = static_cast<double>(t.rolls) / seconds;
    if (o.json) {
        nlohmann::ordered_json j;
        j["strategy"] = o.strategy;
        j["borderless"] = o.borderless;
        j["setup"] = o.ySetup ? "Y" : "T";
        j["seed"] = o.seed;
        j["threads"] = o.threads;
        j["games"] = t.games;
        j["won"] = t.won;
        j["lost"] = t.lost;
        j["win_rate"] = rate;
        j["win_rate_ci95"] = {lo, hi};
        j["points_per_game"] = per(t.points);
        j["rolls_per_game"] = per(t.rolls);
        j["chips_sent_back"] = t.chipsSentBack;
        j["chips_sent_back_per_game"] = per(t.chipsSentBack);
        j["quib_sent_back"] = t.quibSentBack;
        j["quib_sent_back_per_game"] = per(t.quibSentBack);
        j["refused_presses"] = t.refused;
        if (o.check) j["model_mismatches"] = t.mismatches;
        if (o.strategy == "expect") {
            j["table"] = o.trainGames ? "learned" : "kept";
            j["table_games"] = o.trainGames ? *o.trainGames : keptGames(o);
        }
        j["learn_seconds"] = timing.learn;
        j["seconds"] = seconds;
        j["games_per_second"] = gps;
        j["rolls_per_second"] = rps;
        out << j.dump() << '\n';
    } else {
        char buf[200];
        auto row = [&](const char* name, const char* fmt, auto... v) {
            std::snprintf(buf, sizeof buf, fmt, v...);
            out << name << buf << '\n';
        };
        out << "strategy          " << o.strategy << '\n';
        out << "game              " << (o.borderless ? "borderless" : "with the border") << ", "
            << (o.ySetup ? 'Y' : 'T') << " setup, seed " << o.seed << '\n';
        row("games             ", "%lld", static_cast<long long>(t.games));
        row("won               ", "%lld", static_cast<long long>(t.won));
        row("lost              ", "%lld", static_cast<long long>(t.lost));
        row("win rate          ", "%.2f %%  (95 %% CI %.2f %% to %.2f %%)", 100 * rate, 100 * lo,
            100 * hi);
        row("points per game   ", "%.3f", per(t.points));
        row("rolls per game    ", "%.3f", per(t.rolls));
        row("chips sent back   ", "%.3f per game (%lld)", per(t.chipsSentBack),
            static_cast<long long>(t.chipsSentBack));
        row("Quib sent back    ", "%.3f per game (%lld)", per(t.quibSentBack),
            static_cast<long long>(t.quibSentBack));
        if (t.refused) row("refused presses   ", "%lld", static_cast<long long>(t.refused));
        if (o.check) row("model mismatches  ", "%lld", static_cast<long long>(t.mismatches));
        if (o.strategy == "expect" && o.trainGames)
            row("learned           ", "from %lld games in %.1f s",
                static_cast<long long>(*o.trainGames), timing.learn);
        else if (o.strategy == "expect")
            row("table             ", "kept, learned from %lld games; read in %.3f s",
                static_cast<long long>(keptGames(o)), timing.learn);
        row("throughput        ", "%.0f games/s, %.0f rolls/s (%.2f s, %d thread%s)", gps, rps,
            seconds, o.threads, o.threads == 1 ? "" : "s");
    }
    // The table or JSON is printed either way; the status says whether any press was refused or,
    // with --check, any roll or press did not match.
    return t.refused || t.mismatches ? 1 : 0;
}

} // namespace quib
