// The game's command line, and where the results live. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>

namespace quib {

// What the command line asks for.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    QString text; // the help or version text, or what was wrong with the command line
    QString results = QStringLiteral("Quib_.dat"); // relative to the working directory
    bool resultsInDataFolder = false;              // --results-in-data-folder: see resultsPath
};

// Reads the arguments as QCoreApplication::arguments() gives them, the program first and
// Qt's own options already taken out. Reads no file and writes none.
CommandLine parseCommandLine(const QStringList& arguments);

// Prints the help or version text on standard output, or what was wrong and a hint on
// standard error, and returns the exit status: 0, or 2 for a bad command line.
int answer(const CommandLine& line);

// The results file to play on: the one the command line named, by default Quib_.dat in the
// working directory; with --results-in-data-folder Quib_.dat in the player's data folder
// (QStandardPaths::AppDataLocation), which is made when it is missing.
QString resultsPath(const CommandLine& line);

} // namespace quib
