#include "ui/game_start.h"

#include "look.h"
#include "texts/texts.h"

#include <QDir>
#include <QMessageBox>
#include <QStyle>

namespace quib {

namespace {
// How much further than a title bar's height the window of a second game stands from the
// first one, across and down.
constexpr int kOffsetBeyondTitleBar = 12;
} // namespace

StartedGame startGame(const QString& resultsPath) {
    StartedGame g;
    g.lock = std::make_unique<ResultsLock>(resultsPath);
    if (g.lock->state() != ResultsLock::State::InUse) {
        g.window = std::make_unique<MainWindow>(resultsPath);
        return g;
    }
    // The game starts in German, as its other messages at the start are.
    constexpr Language language = Language::German;
    QMessageBox::information(
        nullptr, qs(texts::fileTitle(language)),
        qs(texts::resultsInUse(language)).arg(QDir::toNativeSeparators(resultsPath)));
    g.lock.reset();
    g.window = std::make_unique<MainWindow>(std::make_unique<MemoryStore>());
    // The other window stands in the same place: this one opens below and to the right of
    // it, by a title bar and a little more, so that both can be seen.
    const int step =
        g.window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, g.window.get()) +
        kOffsetBeyondTitleBar;
    g.window->move(g.window->pos() + QPoint(step, step));
    return g;
}

} // namespace quib
