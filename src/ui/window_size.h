// The main window's size between runs: its zoom and whether it was maximised, kept in the
// person's configuration (QSettings: $XDG_CONFIG_HOME/Quib/window.conf), not in the results.
#pragma once

class QSettings;

namespace quib {

class MainWindow;

// The settings file of the window's size.
QSettings windowSettings();
// Before the window shows: the zoom kept (within the screen), maximised if it was.
void restoreWindowSize(MainWindow& window, const QSettings& settings);
// As the game ends: the zoom of the window as it stands (its zoom before it was maximised).
void keepWindowSize(const MainWindow& window, QSettings& settings);

} // namespace quib
