// quib-sim review: the review of a game kept (or of a replay script) as JSON lines.
#pragma once

#include <iosfwd>
#include <string_view>

namespace quib {

// Reviews game `game` (1 for the first; 0 for the last) of `text`, a kept games file or a
// replay script: a JSON line for each decision, then one for the game. Returns the exit
// status: 0, or 2 when the text holds no such game or the board's table cannot be read.
int review(std::string_view text, int game, std::ostream& out, std::ostream& err);

} // namespace quib
