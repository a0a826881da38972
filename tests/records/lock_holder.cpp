// Holds the lock of the results file named on the command line, as a game would, until its
// standard input ends or it is killed. Prints the lock's state first: held, in-use or
// unavailable.
#include "records/results_lock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    quib::ResultsLock lock(QString::fromLocal8Bit(argv[1]));
    using State = quib::ResultsLock::State;
    const State s = lock.state();
    std::puts(s == State::Held ? "held" : s == State::InUse ? "in-use" : "unavailable");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
