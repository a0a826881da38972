// The results file's name: in the working directory, in the player's data folder, and as the
// item of the browser's storage that stands in for the file; and the name of the games kept for
// the review beside it.
#pragma once

namespace quib {

inline constexpr char kResultsFileName[] = "Quib_.dat";
inline constexpr char kGamesFileName[] = "Quib_games.txt";

} // namespace quib
