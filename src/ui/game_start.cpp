#include "ui/game_start.h"

#include "look.h"
#include "texts/texts.h"

#include <QDir>
#include <QMessageBox>

namespace quib {

StartedGame startGame(const QString& resultsPath) {
    StartedGame g;
    g.lock = std::make_unique<ResultsLock>(resultsPath);
    if (g.lock->state() != ResultsLock::State::InUse) {
        g.window = std::make_unique<MainWindow>(resultsPath);
        return g;
    }
    // The game starts in German, as its other messages at the start are.
    constexpr Language language = Language::German;
    QMessageBox::information(nullptr, qs(texts::fileTitle(language)),
                             qs(texts::resultsInUse(language))
                                 .arg(QDir::toNativeSeparators(resultsPath),
                                      QDir::toNativeSeparators(g.lock->lockPath())));
    g.lock.reset();
    g.window = std::make_unique<MainWindow>(std::make_unique<MemoryStore>());
    return g;
}

} // namespace quib
