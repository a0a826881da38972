// For the start-up benchmark: when QUIB_BENCH_FIRST_PAINT is set, the first
// paint of a top-level window prints the monotonic clock in nanoseconds and
// ends the process at once.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quib {

class FirstPaintProbe : public QObject {
public:
    static void installIfAsked(QApplication& app) {
        if (qEnvironmentVariableIsSet("QUIB_BENCH_FIRST_PAINT"))
            app.installEventFilter(new FirstPaintProbe);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window()->isVisible()) {
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace quib
