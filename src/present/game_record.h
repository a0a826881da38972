// A game as it was played: the board it was played on, the numbers each roll
// drew and the cell each move or pass pressed, and how it ended. Kept as a
// replay script (the commands quib-sim replay plays), it plays back exactly.
#pragma once

#include "engine/board.h"
#include "engine/language.h"
#include "engine/random.h"
#include "engine/sitting.h"
#include "records/file_problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

struct GameRecord {
    bool borderless = false;
    Setup setup = Setup::Y;
    Language language = Language::German;
    // One turn: the numbers the roll drew, then the press that moved the Quib
    // or passed; none after the roll that lost the game, nor while it goes on.
    struct Turn {
        std::vector<double> draws;
        std::optional<Cell> press;
        bool operator==(const Turn&) const = default;
    };
    std::vector<Turn> turns;
    GameEnd end = GameEnd::None;
    bool operator==(const GameRecord&) const = default;
};

// The game as a replay script from a game's start: the options that differ
// from the start's, each roll's draws (shortest exact decimals) and the
// pressed cells; after a finished game the options go back to the start's,
// so that scripts of games one after another play as one script.
std::string scriptOf(const GameRecord& game);

// The games a replay script plays, each from its start on the board of its
// options, in order; the last one may be unfinished. The commands that change
// no game (state, stats, the stake, repaint, load) are read and left aside.
// Nothing, with the line and what was expected in `why`, for a script that
// quib-sim replay would refuse.
std::optional<std::vector<GameRecord>> gamesOfScript(std::string_view script, std::string* why);

// The words of one line of a replay script, as quib-sim replay reads them: a byte-order mark
// that starts the script (`first`) and a comment from '#' on are left out.
std::vector<std::string> scriptWords(std::string line, bool first);

// Keeps the numbers a roll takes from `source` as they are drawn.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(RandomSource& source) : source_(source) {}
    std::vector<double> draws;
    double next() override { return draws.emplace_back(source_.next()); }

private:
    RandomSource& source_;
};

// The kept games as one text, oldest first: a first line that names the
// form, then each game's script after a comment line that numbers it and
// says how it ended. The whole text replays as one script too.
inline constexpr std::string_view kGamesHeader =
    "# Quib games 1: the last games played, oldest first, each a replay script";
std::string gamesText(const std::vector<GameRecord>& games);
// The games of such a text (the last kMaxKept); nothing, with why in `why`,
// when it is not one or holds a game not played to its end.
std::optional<std::vector<GameRecord>> readGamesText(std::string_view text, FileReason* why);

// Where finished games are kept for a review; the presenter hands each one
// over once it is settled.
class GamesKeeper {
public:
    virtual ~GamesKeeper() = default;
    // Reads the games kept earlier, at the game's start; what the person must
    // be told, if anything.
    virtual FileProblem load() { return {}; }
    // The games kept, oldest first.
    virtual const std::vector<GameRecord>& games() const = 0;
    // Keeps `game`, the oldest going once there are kMaxKept; what the person
    // must be told, if anything.
    virtual FileProblem keep(const GameRecord& game) = 0;
    static constexpr std::size_t kMaxKept = 50;
};

// Keeps the games in memory only (replays, tests, a game without its files).
class MemoryGames : public GamesKeeper {
public:
    const std::vector<GameRecord>& games() const override { return games_; }
    FileProblem keep(const GameRecord& game) override;

private:
    std::vector<GameRecord> games_;
};

} // namespace quib
