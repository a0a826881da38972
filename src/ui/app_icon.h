// The game's icon for its windows: the board with the Quib, drawn from the same SVG as the
// icon installed for the desktop (data/io.github.quibgame.Quib.svg).
#pragma once

#include <QIcon>

namespace quib {

// Every size the build drew from the SVG, 16 to 256 pixels, from the program's resources.
QIcon appIcon();

} // namespace quib
