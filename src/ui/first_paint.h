// The first paint of the game's window: what waits for it, and the start-up benchmark's probe.
//
// The first paint event of a shown window only starts the cycle: the window's children (the
// inner area, the board, the labels, the menu bar) paint after it in the same cycle, and the
// backing store is flushed to the window system at its end. So what waits for the first paint
// runs once the event loop comes back (a zero timer posted from that first paint event).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <functional>
#include <utility>

namespace quib {

namespace detail {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(std::function<void(QWidget*)> action, QObject* parent)
        : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(o)->window();
        if (!window->isVisible()) return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(window)] {
            if (window) action_(window);
            deleteLater();
        });
        return false;
    }

private:
    std::function<void(QWidget*)> action_;
};
} // namespace detail

// Runs `action` with the window once the first paint cycle of a visible window is over. Of two
// of them, the one asked for last runs first. A watch whose window never painted (the game
// ended by a signal as it started) goes with the application.
inline void afterFirstPaint(QApplication& app, std::function<void(QWidget* window)> action) {
    app.installEventFilter(new detail::FirstPaintWatch(std::move(action), &app));
}

// For the start-up benchmark: when QUIB_BENCH_FIRST_PAINT is set, the process ends as soon as
// its first paint cycle is on the screen, after printing the monotonic clock in nanoseconds
// and the size of the window that was painted: "<ns> <width> <height>". On X11 it first makes
// a round trip to the server, which has then drawn every request sent before it.
class FirstPaintProbe {
public:
    // Installed after everything else that waits for the first paint, so that it measures
    // before any of it runs.
    static void installIfAsked(QApplication& app) {
        if (qEnvironmentVariableIsSet("QUIB_BENCH_FIRST_PAINT")) afterFirstPaint(app, finish);
    }

private:
    static void finish(QWidget* window) {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) syncWithXServer();
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%lld %d %d\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                    window->width(), window->height());
        std::fflush(stdout);
        std::_Exit(0);
    }

    // A request with a reply (the input focus): the server answers it only after it has
    // handled everything before it, the flushed image included. libxcb is already loaded by
    // Qt's platform plugin; it is looked up rather than linked, so the game does not need it.
    static void syncWithXServer() {
#if QT_CONFIG(xcb)
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!x11 || !xcb) return;
        struct Cookie {
            unsigned int sequence;
        };
        using Request = Cookie (*)(xcb_connection_t*);
        using Reply = void* (*)(xcb_connection_t*, Cookie, void**);
        auto request = reinterpret_cast<Request>(dlsym(xcb, "xcb_get_input_focus"));
        auto reply = reinterpret_cast<Reply>(dlsym(xcb, "xcb_get_input_focus_reply"));
        if (request && reply)
            std::free(reply(x11->connection(), request(x11->connection()), nullptr));
        dlclose(xcb);
#endif
    }
};

} // namespace quib
