// The main window's hint: the move the player `expect` would make now, and
// its estimate of the chance to win the game from here.
#pragma once

#include "engine/board.h"

namespace quib {

class Game;

struct Hint {
    // The cell to press, in the board's own numbering: the borderless
    // board's margins are the columns and rows 0 and 10. The Quib's own cell
    // is the pass.
    Cell press;
    // Where the Quib then stands: the pressed cell, or across a borderless
    // board's margin the cell on the far side.
    Cell arrival;
    double chanceToWin = 0; // 0 to 1
};

// The hint while the player is to move in `game`. The first hint of a
// variant (setup and border) reads that variant's kept table.
Hint hintFor(const Game& game);

} // namespace quib
