// The start of a game on its results file: the lock that keeps a second game off the file,
// then the main window. A game that finds the results in use by another game says so and is
// played with its results kept in memory only.
#pragma once

#include "records/results_lock.h"
#include "ui/main_window.h"

#include <QString>

#include <memory>

namespace quib {

struct StartedGame {
    std::unique_ptr<ResultsLock> lock; // held until the window has saved on exit
    std::unique_ptr<MainWindow> window;
};

// Takes the lock on `resultsPath` and builds the main window on the file (which reads it).
// When another running game holds the lock, tells the person in a message box and builds
// the window on results in memory: the file is neither read nor written; that window opens
// below and to the right of its usual place, so that it does not hide the other game's. Where
// no lock can be made at all, the game plays on the file as it is.
StartedGame startGame(const QString& resultsPath);

} // namespace quib
