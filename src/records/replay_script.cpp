/*
 * Writes a recorded game as replay-script commands and reads scripts back into games. scriptOf
 * emits option toggles, then for each turn a draws line, roll and an optional cell. gamesOfScript
 * turns each line into words and hands them to a Reader, which plays them on a Sitting and
 * collects each game as it ends or is left. A line the Reader refuses throws Bad, which
 * gamesOfScript turns into the line number and the form expected there.
 */
#include "records/replay_script.h"

#include "engine/random.h"
#include "present/geometry.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace quib {

namespace {

// A whole token as a finite number, with a point whatever the person's locale (a stream:
// not every standard library reads a double with from_chars).
std::optional<double> decimal(const std::string& token) {
    std::istringstream in(token);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // peek must reach the end, so a token like "0.5x" is refused rather than read as 0.5;
    // non-finite values are refused too.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The shortest decimal (15 to 17 digits) that reads back as `r`, with a point whatever the
// person's locale.
std::string exactDecimal(double r) {
    for (int precision = 15;; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(precision);
        out << r;
        const std::string s = out.str();
        const std::optional<double> back = decimal(s);
        // Tries 15, 16, then 17 digits; 0.1 already reads back at 15 as "0.1", and the 17-digit
        // form is returned whatever it reads as.
        if ((back && *back == r) || precision == 17) return s;
    }
}

// The commands that set the options of `game` from the start's (bordered, Y, German).
void optionLines(const GameRecord& game, std::string& out) {
    if (game.language == Language::English) out += "language\n";
    if (game.borderless) out += "borderless\n";
    if (game.setup == Setup::T) out += "setup\n";
}

struct Bad {
    std::string what;
};

template <typename T> T number(const std::string& token, const char* what) {
    if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> value = decimal(token);
        if (!value) throw Bad{what};
        return static_cast<T>(*value);
    } else {
        T value{};
        const char* end = token.data() + token.size();
        const auto [stop, ec] = std::from_chars(token.data(), end, value);
        // stop must be the token's end, so "3x" fails; from_chars takes no '+', and for the
        // unsigned seed no '-' either.
        if (ec != std::errc{} || stop != end) throw Bad{what};
        return value;
    }
}

// Plays a script's game commands on a sitting, as the replay does without a window, and
// keeps each game played.
class Reader {
public:
    Reader() {
        sitting_.start(kStartResults);
        begin();
    }

    void run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        auto args = [&](std::size_t n) {
            // w[0] is the command, so n arguments need exactly n + 1 words; "roll 1" fails.
            if (w.size() != n + 1) throw Bad{"the arguments of " + cmd};
        };
        if (cmd == "draws") {
            // "draws" alone is refused, and each value must lie in [0, 1), so 1 or -0.5 fails the
            // check below.
            if (w.size() < 2) throw Bad{"numbers in [0, 1) after draws"};
            for (std::size_t i = 1; i < w.size(); ++i) {
                const double r = number<double>(w[i], "numbers in [0, 1) after draws");
                if (!(r >= 0.0 && r < 1.0)) throw Bad{"numbers in [0, 1) after draws"};
                random_.push(r);
            }
        } else if (cmd == "seed") {
            args(1);
            random_.seed(number<std::uint64_t>(w[1], "seed N with a whole number N >= 0"));
        } else if (cmd == "roll") {
            args(0);
            RecordingRandom recording(random_);
            NoSteps steps;
            const RollResult r = sitting_.roll(recording, steps);
            if (r.status != RollResult::Status::Rolled) return;
            // The draws recording saw during the roll become the new turn's draws; its press is
            // filled in later by a taken cell or press.
            game_.turns.push_back({std::move(recording.draws), std::nullopt});
            if (r.end != GameEnd::None) finish(r.end);
        } else if (cmd == "press" || cmd == "cell") {
            args(2);
            const BoardGeometry board(sitting_.position().borderless);
            std::optional<Cell> cell;
            if (cmd == "press") {
                cell = board.cellAt(number<float>(w[1], "press X Y with two numbers"),
                                    number<float>(w[2], "press X Y with two numbers"));
            } else {
                // A written cell must lie on the board, whereas a press whose point maps to no
                // board cell is passed over below.
                cell = Cell{number<int>(w[1], "cell C R with whole numbers"),
                            number<int>(w[2], "cell C R with whole numbers")};
                if (!board.contains(*cell)) throw Bad{"cell C R on the board"};
            }
            if (!cell || !board.contains(*cell)) return;
            NoSteps steps;
            const PressResult r = sitting_.press(*cell, steps);
            if (!r.taken) return;
            game_.turns.back().press = *cell;
            if (r.end != GameEnd::None) finish(r.end);
        } else if (cmd == "new") {
            args(0);
            leave();
            sitting_.newGame();
            begin();
        } else if (cmd == "borderless" || cmd == "setup" || cmd == "language") {
            args(0);
            // Each toggle ends the game in play, so begin records the new options on a fresh game.
            leave();
            if (cmd == "borderless") sitting_.toggleBorderless();
            if (cmd == "setup") sitting_.toggleSetup();
            if (cmd == "language") sitting_.toggleLanguage();
            begin();
        } else if (cmd == "load" || cmd == "state" || cmd == "stats" || cmd == "clearstats" ||
                   cmd == "raise" || cmd == "lower" || cmd == "clearbet" || cmd == "ok" ||
                   cmd == "repaint") {
            // They change no game: the stake, the statistics and what is shown.
        } else {
            throw Bad{"a command of a replay script"};
        }
    }

    std::vector<GameRecord> games() {
        // The game in play, if it has turns, is added as unfinished; games_ is moved out, so this
        // is called once, at the end.
        leave();
        return std::move(games_);
    }

private:
    void begin() {
        game_ = GameRecord{sitting_.position().borderless,
                           sitting_.setup(),
                           sitting_.language(),
                           {},
                           GameEnd::None};
    }
    // A game left before its end is kept as far as it went.
    void leave() {
        if (!game_.turns.empty()) games_.push_back(game_);
        game_.turns.clear();
    }
    void finish(GameEnd end) {
        game_.end = end;
        games_.push_back(game_);
        // finishGame is told after the record is stored, and begin then starts the next record
        // with the same options.
        sitting_.finishGame(end);
        begin();
    }

    QueuedRandom random_{0};
    Sitting sitting_;
    GameRecord game_;
    std::vector<GameRecord> games_;
};

} // namespace

std::string scriptOf(const GameRecord& game) {
    std::string out;
    optionLines(game, out);
    for (const GameRecord::Turn& turn : game.turns) {
        out += "draws";
        // A turn with draws {0.25} and a press at column 3, row 5 writes "draws 0.25", "roll" and
        // "cell 3 5" on three lines.
        for (double r : turn.draws) out += ' ' + exactDecimal(r);
        out += "\nroll\n";
        if (turn.press) {
            out += "cell " + std::to_string(turn.press->column) + ' ' +
                   std::to_string(turn.press->row) + '\n';
        }
    }
    // The same toggles again set the start's options, each starting a new game.
    if (game.end != GameEnd::None) optionLines(game, out);
    return out;
}

std::vector<std::string> scriptWords(std::string line, bool first) {
    // A script saved with a byte-order mark starts with it, as a results file may.
    if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    // Everything from the first '#' is dropped, so "roll # again" gives the single word roll.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ws(line);
    std::vector<std::string> w;
    // The >> operator splits on any whitespace, so a blank or comment-only line gives no words and
    // gamesOfScript skips it.
    for (std::string t; ws >> t;) w.push_back(t);
    return w;
}

std::optional<std::vector<GameRecord>> gamesOfScript(std::string_view script, BadScriptLine& bad) {
    Reader reader;
    int nr = 0;
    while (!script.empty()) {
        // nr counts every line, blank ones and comments too, so it matches the line a person sees.
        ++nr;
        const std::size_t eol = script.find('\n');
        std::string line(script.substr(0, eol));
        // Without a final '\n' the last line takes the rest; a trailing '\n' empties script and
        // adds no extra line.
        script.remove_prefix(eol == std::string_view::npos ? script.size() : eol + 1);
        const std::vector<std::string> w = scriptWords(std::move(line), nr == 1);
        if (w.empty()) continue;
        try {
            reader.run(w);
        } catch (const Bad& b) {
            bad = {nr, b.what};
            return std::nullopt;
        }
    }
    return reader.games();
}

std::optional<std::vector<GameRecord>> gamesOfScript(std::string_view script, std::string* why) {
    BadScriptLine bad;
    auto games = gamesOfScript(script, bad);
    if (!games && why) *why = "line " + std::to_string(bad.line) + ": expected " + bad.expected;
    return games;
}

} // namespace quib
