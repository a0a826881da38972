// The end of the session: SIGTERM (a logout, a shutdown) and SIGHUP (the terminal the game was
// started from goes away) end the game as its close box does, saving the results.
#pragma once

#include <functional>

class QSocketNotifier;

namespace quib {

// A signal handler may do almost nothing: it writes the signal's number to a socket pair,
// and the event loop reads it and calls the game's end. One per program.
class EndSignals {
public:
    // Installs the handlers at once: a signal from now on is kept until onEnd can act on it.
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // From now on each of these signals calls `end` from the event loop, also one that came
    // before. Needs the application object.
    void onEnd(std::function<void()> end);

private:
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> end_;
};

} // namespace quib
