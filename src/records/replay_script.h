// The replay script of a game: the commands quib-sim replay plays, written from a game
// recorded and read back into the games they play.
#pragma once

#include "records/game_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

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

// The line of a script that quib-sim replay would refuse (from 1), and what it expected there.
struct BadScriptLine {
    int line = 0;
    std::string expected;
};
// The same games; nothing, with the line that is wrong in `bad`.
std::optional<std::vector<GameRecord>> gamesOfScript(std::string_view script, BadScriptLine& bad);

// The words of one line of a replay script, as quib-sim replay reads them: a byte-order mark
// that starts the script (`first`) and a comment from '#' on are left out.
std::vector<std::string> scriptWords(std::string line, bool first);

} // namespace quib
