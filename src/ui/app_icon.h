// The game's icon for its windows: the board with the Quib, drawn from the same SVG as the
// icon installed for the desktop (data/io.github.quibgame.Quib.svg).
#pragma once

#include <QIcon>

namespace quib {

// Every size the build drew from the SVG, 16 to 256 pixels, from the program's resources. The
// icon is made once and shared by every caller; a size is decoded the first time a window asks
// for it, so building the icon or setting it on a window decodes nothing.
QIcon appIcon();

} // namespace quib
