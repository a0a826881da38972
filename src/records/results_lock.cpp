#include "records/results_lock.h"

namespace quib {

namespace {

ResultsLock::State take(QLockFile& lock) {
    // Age tells nothing here: the process behind the lock decides whether it is stale.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) return ResultsLock::State::Held;
    return lock.error() == QLockFile::LockFailedError ? ResultsLock::State::InUse
                                                      : ResultsLock::State::Unavailable;
}

} // namespace

ResultsLock::ResultsLock(const QString& resultsPath)
    : lock_(resultsPath + QStringLiteral(".lock")), state_(take(lock_)) {}

} // namespace quib
