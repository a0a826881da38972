// The results file's name: in the working directory, in the player's data folder, and as the
// item of the browser's storage that stands in for the file.
#pragma once

namespace quib {

inline constexpr char kResultsFileName[] = "Quib_.dat";

} // namespace quib
