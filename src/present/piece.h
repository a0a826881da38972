// How the presenter has a piece drawn on the board (Port::drawPiece).
#pragma once

namespace quib {

// Erased in the board's background, or filled red (the Quib, mostly) or blue
// (the chips, mostly; the flashes mix them).
enum class Piece { Erase, Red, Blue };

} // namespace quib
