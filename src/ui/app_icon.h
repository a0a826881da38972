// The game's icon for its windows: the board with the Quib, drawn from the same SVG as the
// icon installed for the desktop (data/io.github.quibgame.Quib.svg).
#pragma once

#include <QIcon>

class QApplication;

namespace quib {

// Every size the build drew from the SVG, 16 to 256 pixels, from the program's resources. The
// icon is made once and shared by every caller; a size is decoded the first time a window asks
// for it, so building the icon or setting it on a window decodes nothing.
QIcon appIcon();

// Makes appIcon() every window's icon once the first window's picture is on the screen: under
// X11 every size of it goes to the server with the window, which that picture need not wait
// for. A window that shows later has it from the start.
void setAppIconAfterFirstPaint(QApplication& app);

} // namespace quib
