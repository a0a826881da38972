// The main window's hint: the move the player `expect` would make now, and
// the chance that it wins the game from here.
#pragma once

#include "engine/board.h"

#include <optional>
#include <string_view>

namespace quib {

class Sitting;

// The strategy (strategy.h) whose player the hint is, and the review too:
// the kept player, the one a benchmark measures against the others.
inline constexpr std::string_view kHintStrategy = "expect";

struct Hint {
    // The cell to press, in the board's own numbering: the borderless
    // board's margins are the columns and rows 0 and 10. The Quib's own cell
    // is the pass.
    Cell press;
    // Where the Quib then stands: the pressed cell, or across a borderless
    // board's margin the cell on the far side.
    Cell arrival;
    // How often expect wins after such a move (shownChance), 0 to 1;
    // exactly 1 for a winning move.
    double chanceToWin = 0;
};

// The hint while the player is to move in `sitting`, by the kept table of
// the variant (setup and border), which the first hint of the variant reads.
// Nothing if that table cannot be read.
std::optional<Hint> hintFor(const Sitting& sitting);

// The chance to win shown for a move that does not win, whose worth the kept
// table of the variant puts at `worth`: how often expect won after moves of
// that worth (chance_map.h), 0 to 1. Without its map (a broken build) the
// worth itself, held to 0 to 1.
double shownChance(double worth, Setup setup, bool borderless);

} // namespace quib
