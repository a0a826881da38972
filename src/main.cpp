// Quib: reads the command line, then builds the application and the main window, nothing more.
#include "app/command_line.h"
#include "ui/app_icon.h"
#include "ui/first_paint_probe.h"
#include "ui/game_start.h"
#include "ui/lazy_icon_style.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quib"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quibgame.Quib"));
    const quib::CommandLine line = quib::parseCommandLine(QApplication::arguments());
    if (line.action != quib::CommandLine::Action::Play) return quib::answer(line);

    QApplication::setWindowIcon(quib::appIcon());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setStyle(new quib::LazyIconStyle(QApplication::style()));
    quib::FirstPaintProbe::installIfAsked(app);
    const quib::StartedGame game = quib::startGame(quib::resultsPath(line));
    game.window->show();
    return app.exec();
}
