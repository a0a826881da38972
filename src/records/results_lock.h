// One game at a time on a results file: a game holds "<results>.lock" from its start to its
// end, so that a second game on the same file cannot overwrite the games of the first.
#pragma once

#include <QLockFile>
#include <QString>

namespace quib {

class ResultsLock {
public:
    enum class State {
        Held,        // this game holds the lock: it may read and write the results
        InUse,       // a running game holds it: this game must leave the results alone
        Unavailable, // no lock can be made there (no such folder, no write access, ...)
    };

    // Tries once, without waiting. A lock whose game no longer runs (its process is gone
    // or is another program now) is taken over. A lock is never taken over for its age:
    // a game may stay open for days.
    explicit ResultsLock(const QString& resultsPath);
    ResultsLock(const ResultsLock&) = delete;
    ResultsLock& operator=(const ResultsLock&) = delete;
    ~ResultsLock() = default; // releases a held lock

    State state() const { return state_; }
    QString lockPath() const { return lock_.fileName(); }

private:
    QLockFile lock_;
    State state_;
};

} // namespace quib
