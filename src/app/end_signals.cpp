/*
 * Turns SIGTERM and SIGHUP into calls from the event loop through a Unix socket pair shared at
 * file scope: the handler writes the signal's number as one byte, and a notifier on the reading
 * end runs the stored callback. The constructor must come first, then onEnd; the destructor undoes
 * both.
 */
#include "app/end_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quib {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};
// [0] is written by the handler, [1] read by the event loop.
int pair[2] = {-1, -1};

extern "C" void onSignal(int signal) {
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char number = char(signal);
    // Never blocks: the writing end does not wait, and a full socket already holds an end.
    [[maybe_unused]] const ssize_t n = ::write(pair[0], &number, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals() {
    // On failure the pair stays at -1, so onEnd and the destructor then do nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        std::perror("quib: the game cannot watch for the end of the session");
        return;
    }
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts start again instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
    if (pair[0] < 0) return;
    // The default handlers come back before the sockets close, so a late signal never writes to a
    // closed descriptor.
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(pair[0]);
    ::close(pair[1]);
    pair[0] = pair[1] = -1;
}

void EndSignals::onEnd(std::function<void()> end) {
    end_ = std::move(end);
    if (pair[1] < 0 || notifier_) return;
    notifier_ = new QSocketNotifier(pair[1], QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] {
        char number;
        // One byte is read per activation, so each signal gives one call.
        if (::read(pair[1], &number, 1) == 1 && end_) end_();
    });
}

} // namespace quib
