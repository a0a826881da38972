// Quib: reads the command line, then builds the application and the main window, nothing more.
#include "app/command_line.h"
#include "app/end_signals.h"
#include "ui/app_icon.h"
#include "ui/first_paint.h"
#include "ui/game_start.h"
#include "ui/lazy_icon_style.h"
#include "ui/window_size.h"

#include <QApplication>
#include <QFont>
#include <QSettings>

int main(int argc, char** argv) {
    // The command line is read before the window system starts, so that --help, --version and
    // a bad command line are answered without a display. The name comes first: it names the
    // data folder in the help.
    QApplication::setApplicationName(QStringLiteral("Quib"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const quib::CommandLine early = quib::parseCommandLine(quib::withoutQtOptions(arguments));
    if (early.action != quib::CommandLine::Action::Play) return quib::answer(early);
    // Without a display the window system would abort with a message of its own.
    if (quib::displayMissing(arguments)) return quib::answerNoDisplay();

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("io.github.quibgame.Quib"));
    // What Qt left of the command line is the game's: read again, in case Qt took less than
    // was taken out above (the X11 platform's options on another platform).
    const quib::CommandLine line = quib::parseCommandLine(QApplication::arguments());
    if (line.action != quib::CommandLine::Action::Play) return quib::answer(line);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setStyle(new quib::LazyIconStyle(QApplication::style()));
    quib::setAppIconAfterFirstPaint(app);
    quib::FirstPaintProbe::installIfAsked(app);
    // A logout (SIGTERM) or a lost terminal (SIGHUP) closes the window, which saves.
    quib::EndSignals endSignals;
    const quib::StartedGame game = quib::startGame(quib::resultsPath(line));
    endSignals.onEnd([&game] { game.window->close(); });
    QSettings settings = quib::windowSettings();
    quib::restoreWindowSize(*game.window, settings);
    game.window->show();
    const int status = app.exec();
    quib::keepWindowSize(*game.window, settings);
    return status;
}
