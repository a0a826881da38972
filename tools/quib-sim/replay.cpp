/*
 * Reads a replay script line by line and drives a Presenter with each command, as the window's
 * handlers would. replay() reads each line with readLine, splits it with scriptWords and hands the
 * words to a Replay. A BadLine thrown anywhere in a command becomes an error naming the line, with
 * exit status 2. Replay holds the queued dice numbers, an in-memory store and the sitting, and
 * builds the Presenter only at the first game command, so draws, seed and load may come before it.
 * stateJson gathers the sitting's values and the presenter's texts into one JSON line.
 */
#include "replay.h"

#include "present/presenter.h"
#include "records/replay_script.h"

#include <ios>
#include <iostream>

#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace quib {

namespace {

// Thrown with the text of what the line should have held; replay() prints it after "expected"
// together with the line number.
struct BadLine {
    std::string expected;
};

// A longer line is refused as soon as it passes this length; no script needs one.
constexpr std::size_t kMaxLine = 64 * 1024;

// A number argument: the whole token, and finite (from_chars also reads "nan" and "inf").
template <typename T> T number(const std::string& token, const std::string& expected) {
    T value{};
    const char* end = token.data() + token.size();
    // from_chars stops at the first character it cannot use, and reports errc::result_out_of_range
    // for a value too big for T, so "3000000000" given for an int32 field is refused.
    const auto [stop, ec] = std::from_chars(token.data(), end, value);
    // Requiring stop == end refuses trailing text such as "12x", which from_chars alone would read
    // as 12.
    if (ec != std::errc{} || stop != end) throw BadLine{expected};
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw BadLine{expected};
    }
    return value;
}

enum class LineRead { Line, End, TooLong };

// Reads the next line, without its line end, into `line`. A line longer than kMaxLine is
// not read further: memory stays bounded whatever the input.
LineRead readLine(std::istream& in, std::string& line) {
    // Cleared first, so that End is reported only when end of file comes before any byte of this
    // line.
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        // Checked before the push, so a line of exactly kMaxLine bytes passes and the next byte
        // makes it TooLong.
        if (line.size() == kMaxLine) return LineRead::TooLong;
        line.push_back(char(c));
    }
}

// One replay: the game is started (load step and first board paint) at the
// first command that needs it, so that `load` and `seed` can come first.
class Replay {
public:
    Replay(std::ostream& out) : out_(out) {}

    // `w` is never empty here, because replay() skips lines without words. The args check counts
    // the command word too: args(2, ...) needs exactly three words.
    void run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        auto args = [&](std::size_t n, const char* what) {
            if (w.size() != n + 1) throw BadLine{what};
        };
        if (cmd == "draws") {
            // draws needs at least one number; each is checked on its own, and the ones before a
            // bad number are already queued.
            if (w.size() < 2) throw BadLine{"draws r1 r2 ... with numbers in [0, 1)"};
            for (std::size_t i = 1; i < w.size(); ++i) {
                double r = number<double>(w[i], "numbers in [0, 1) after draws");
                // 1.0 is refused, since a draw must stay below 1.
                if (!(r >= 0.0 && r < 1.0)) throw BadLine{"numbers in [0, 1) after draws"};
                // Queued in order; the dice take them when a roll is made.
                random_.push(r);
            }
        } else if (cmd == "seed") {
            args(1, "seed N with a whole number N >= 0");
            random_.seed(number<std::uint64_t>(w[1], "seed N with a whole number N >= 0"));
        } else if (cmd == "load") {
            const char* what = "load W L T E K P: six whole numbers (E, K, P within 32 bits)";
            args(6, what);
            // The presenter's start is the load step that reads store_, so a load after it could
            // not take effect and is refused.
            if (presenter_) throw BadLine{"load before the first game command"};
            store_.present = true;
            // The six values in the order W L T E K P; the last three are parsed as 32-bit
            // numbers, so a larger one is refused.
            store_.saved = {number<std::int64_t>(w[1], what), number<std::int64_t>(w[2], what),
                            number<std::int64_t>(w[3], what), number<std::int32_t>(w[4], what),
                            number<std::int32_t>(w[5], what), number<std::int32_t>(w[6], what)};
        } else {
            gameCommand(w, args);
        }
    }

private:
    template <typename Args> void gameCommand(const std::vector<std::string>& w, Args args) {
        const std::string& cmd = w[0];
        // Reached for every command that run() does not handle itself, so even an unknown command
        // starts the game before it is refused.
        Presenter& p = presenter();
        if (cmd == "roll") {
            args(0, "roll without arguments");
            p.roll(random_);
        } else if (cmd == "press") {
            const char* what = "press X Y with two numbers in board units";
            args(2, what);
            // Board units are mapped to a cell; a point on no cell gives no cell and the line is
            // accepted without a press, unlike cell, which refuses a cell off the board.
            const std::optional<Cell> cell =
                p.geometry().cellAt(number<float>(w[1], what), number<float>(w[2], what));
            if (cell) p.press(*cell);
        } else if (cmd == "cell") {
            const BoardGeometry board = p.geometry();
            // The expected text names the board's own range, from first() to last(), since it can
            // differ between setups.
            std::string what = "cell C R with whole numbers " + std::to_string(board.first()) +
                               " to " + std::to_string(board.last());
            args(2, what.c_str());
            const Cell cell{number<int>(w[1], what), number<int>(w[2], what)};
            if (!board.contains(cell)) throw BadLine{what};
            p.press(cell);
        } else if (cmd == "new") {
            args(0, "new without arguments");
            p.newGame();
        } else if (cmd == "borderless") {
            args(0, "borderless without arguments");
            p.toggleBorderless();
        } else if (cmd == "setup") {
            args(0, "setup without arguments");
            p.toggleSetup();
        } else if (cmd == "language") {
            args(0, "language without arguments");
            p.toggleLanguage();
        } else if (cmd == "stats") {
            args(0, "stats without arguments");
            p.openStatistics();
        } else if (cmd == "clearstats") {
            args(0, "clearstats without arguments");
            p.clearStatistics();
            // The statistics are opened again after clearing.
            p.openStatistics();
        } else if (cmd == "raise") {
            args(0, "raise without arguments");
            p.raiseBet();
        } else if (cmd == "lower") {
            args(0, "lower without arguments");
            p.lowerBet();
        } else if (cmd == "clearbet") {
            args(0, "clearbet without arguments");
            p.clearBet();
        } else if (cmd == "ok") {
            args(0, "ok without arguments");
            p.confirmBet();
        } else if (cmd == "repaint") { // a repaint only draws: nothing to see here
            args(0, "repaint without arguments");
            p.paintBoard();
        } else if (cmd == "state") {
            args(0, "state without arguments");
            // Each state command prints exactly one line to out.
            out_ << stateJson(p) << '\n';
        } else {
            throw BadLine{"a command: draws, seed, load, roll, press, cell, new, borderless, "
                          "setup, language, stats, clearstats, raise, lower, clearbet, ok, "
                          "repaint or state"};
        }
    }

    // The load step, then the board's first paint as the window's first showing makes it.
    Presenter& presenter() {
        // Built on first use only, so that draws, seed and load lines can fill random_ and store_
        // beforehand.
        if (!presenter_) {
            // The presenter is given sitting_ and store_, which live in this Replay and outlive
            // it.
            presenter_.emplace(sitting_, store_);
            presenter_->start();
            presenter_->paintBoard();
        }
        return *presenter_;
    }

    std::ostream& out_;
    // Fed by draws and seed, and read by each roll.
    QueuedRandom random_;
    MemoryStore store_; // a replay never reads or writes the results file
    Sitting sitting_;
    std::optional<Presenter> presenter_;
};

} // namespace

std::string stateJson(const Presenter& p) {
    const Sitting& s = p.sitting();
    const Results& r = s.results();
    // Each dice or count type is turned into a JSON array through its values().
    auto arr = [](const auto& a) { return nlohmann::json(a.values()); };
    // ordered_json keeps the keys in the order they are set here, so every state line has the same
    // field order.
    nlohmann::ordered_json j;
    j["quib"] = {s.position().quib.column, s.position().quib.row};
    j["chips"] = arr(s.position().chipRows);
    j["playerToMove"] = s.playerToMove();
    j["roll"] = arr(s.roll());
    // Taken from the presenter's shown dice, not from the sitting.
    j["previousRoll"] = arr(p.shownDice());
    j["rollCounts"] = arr(s.rollCounts());
    j["pairCounts"] = arr(s.pairCounts());
    j["points"] = r.points;
    j["gamesWon"] = r.won;
    j["gamesLost"] = r.lost;
    j["gamesTotal"] = r.total;
    j["bet"] = r.bet;
    j["credit"] = r.credit;
    j["borderless"] = s.position().borderless;
    j["ySetup"] = s.setup() == Setup::Y;
    j["german"] = s.language() == Language::German;
    j["message"] = p.message();
    j["pointsLabel"] = p.pointsLabel();
    j["moneyMessage"] = p.moneyMessage();
    return j.dump();
}

int replay(std::istream& in, std::ostream& out, std::ostream& err) {
    Replay r(out);
    std::string line;
    // nr counts every line, blank ones included, so error messages match the script's line
    // numbers.
    for (int nr = 1;; ++nr) {
        LineRead read;
        try {
            read = readLine(in, line);
        } catch (const std::ios_base::failure& e) { // a file's read error
            err << "quib-sim: line " << nr << ": cannot read the script: " << e.code().message()
                << '\n';
            return 2;
        }
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            err << "quib-sim: line " << nr << ": expected a line of at most " << kMaxLine
                << " bytes\n";
            return 2;
        }
        const std::vector<std::string> w = scriptWords(line, nr == 1);
        // Lines without words are skipped.
        if (w.empty()) continue;
        try {
            r.run(w);
        } catch (const BadLine& b) {
            err << "quib-sim: line " << nr << ": expected " << b.expected << '\n';
            return 2;
        }
    }
    return 0;
}

} // namespace quib
