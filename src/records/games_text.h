// The text of the kept games, in the file beside the results or in the browser's storage:
// the games one after another, each as its replay script.
#pragma once

#include "records/file_problem.h"
#include "records/game_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

// The kept games as one text, oldest first: a first line that names the
// form, then each game's script after a comment line that numbers it and
// says how it ended. The whole text replays as one script too.
inline constexpr std::string_view kGamesHeader =
    "# Quib games 1: the last games played, oldest first, each a replay script";
std::string gamesText(const std::vector<GameRecord>& games);
// The games of such a text (the last GamesKeeper::kMaxKept); nothing, with why in `why`,
// when it is not one or holds a game not played to its end.
std::optional<std::vector<GameRecord>> readGamesText(std::string_view text, FileReason* why);

} // namespace quib
