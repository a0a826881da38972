// The rule of a roll: each rolled chip advances one row towards the base row,
// with its send-back checks, the loss at the base row and the loss by a hit.
#pragma once

#include "position.h"

namespace quib {

// Advances the chip of `column` and runs its checks, in the rules' order:
// the loss at the base row; the five send-back checks, each on the Quib's cell
// as the earlier ones left it, each send-back followed by the neighbours'
// check and, for three of them, the lost point; then the hit. Adds its steps
// to `out`. Returns true when the game is lost; `p` then shows that moment.
bool advanceChip(Position& p, int column, Report& out);

// The numbers of `roll` in order, until one loses the game: the numbers after
// a loss move nothing. Returns true when the game is lost.
bool advanceChips(Position& p, const Roll& roll, Report& out);

} // namespace quib
