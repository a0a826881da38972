// The game's command line, and where the results live. Qt Core only.
#pragma once

#include "records/results_file_name.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quib {

// What the command line asks for.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    QString text; // the help or version text, or what was wrong with the command line
    QString results = QString::fromLatin1(kResultsFileName); // relative to the working directory
    bool resultsInDataFolder = false; // --results-in-data-folder: see resultsPath
};

// Reads the arguments as QCoreApplication::arguments() gives them, the program first and
// Qt's own options already taken out. Reads no file and writes none. Needs no application
// object: the game reads its command line before the window system starts.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments less the options that Qt's application object takes for itself (those of
// QCoreApplication, QGuiApplication, QApplication and the X11 platform, with their values),
// so that the command line can be read before that object exists.
QStringList withoutQtOptions(const QStringList& arguments);

// Whether the window system the game would start on has no display to open: its platform
// (-platform, else QT_QPA_PLATFORM, else X11) is X11 or Wayland, and no display is named
// (DISPLAY or -display; WAYLAND_DISPLAY or Wayland's default socket). A platform that needs
// no display (offscreen, minimal, vnc...) is left alone. Takes the arguments as main has them.
bool displayMissing(const QStringList& arguments, const QProcessEnvironment& environment =
                                                      QProcessEnvironment::systemEnvironment());

// Says on standard error, in one line, that the game needs a desktop session; returns 1.
int answerNoDisplay();

// Prints the help or version text on standard output, or what was wrong and a hint on
// standard error, and returns the exit status: 0, or 2 for a bad command line.
int answer(const CommandLine& line);

// The results file to play on: the one the command line named, by default Quib_.dat in the
// working directory; with --results-in-data-folder Quib_.dat in the player's data folder
// (QStandardPaths::AppDataLocation), which is made when it is missing.
QString resultsPath(const CommandLine& line);

} // namespace quib
