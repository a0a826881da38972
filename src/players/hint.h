// The main window's hint: the move the player `expect` would make now, and
// its estimate of the chance to win the game from here.
#pragma once

#include "engine/board.h"

#include <optional>

namespace quib {

class Sitting;

struct Hint {
    // The cell to press, in the board's own numbering: the borderless
    // board's margins are the columns and rows 0 and 10. The Quib's own cell
    // is the pass.
    Cell press;
    // Where the Quib then stands: the pressed cell, or across a borderless
    // board's margin the cell on the far side.
    Cell arrival;
    // The player's estimate, which its table can put a little beyond 0 or 1,
    // held to 0 to 1; exactly 1 for a winning move.
    double chanceToWin = 0;
};

// The hint while the player is to move in `sitting`, by the kept table of
// the variant (setup and border), which the first hint of the variant reads.
// Nothing if that table cannot be read.
std::optional<Hint> hintFor(const Sitting& sitting);

} // namespace quib
