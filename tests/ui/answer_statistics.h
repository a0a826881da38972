// For the window tests that play a game to its end: the statistics window that the end shows
// is closed as soon as it is there, as a person reading it would close it.
#pragma once

#include "ui/statistics_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace quib::test {

// Hides the statistics window as soon as a game's end shows it.
inline void answerStatistics() {
    QTimer::singleShot(0, [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<StatisticsWindow*>(t); s && s->isVisible()) {
                s->hide();
                return;
            }
        answerStatistics();
    });
}

} // namespace quib::test
