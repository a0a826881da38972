// Hint benchmark: how long the main window takes from the hint's menu entry
// to the hint on the screen (offscreen: painted into the window's backing
// store), on positions of games the player `expect` plays in each variant.
// The first hint of a variant in a process also reads that variant's kept
// table ("first"); the others find it read ("later"). Each run is a process
// of its own, so every run has its four first hints.
//
//   bench-hint [RUNS]    runs RUNS processes (default 7) and reports medians
#include "engine/advance.h"
#include "players/kept_tables.h"
#include "players/strategy.h"
#include "texts/names.h"
#include "ui/hint_overlay.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quib;

namespace {

// Positions in which the player is to move, from games of random presses
// (the hint's work does not depend on how good the moves were).
std::vector<Position> positions(Setup setup, bool borderless, int count) {
    const PlaybookSetup book = playbookSetup(setup, borderless);
    Rng rng(17);
    NoSteps steps;
    std::vector<Position> found;
    Position p = book.start;
    while (static_cast<int>(found.size()) < count) {
        if (advanceChips(p, book.rolls[rng.below(book.rolls.size())].roll, steps)) {
            p = book.start;
            continue;
        }
        found.push_back(p);
        std::array<Move, 9> moves;
        const std::size_t n = static_cast<std::size_t>(legalMoves(p, moves));
        if (makeMove(p, moves[rng.below(n)], steps)) p = book.start;
    }
    return found;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One process: every variant, 25 hints each; prints "first MS" and "later MS" lines.
int oneRun(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    MainWindow w(dir.filePath(QStringLiteral("results.dat")));
    w.show();
    QAction* hint = w.menuAction(names::hintAction);
    for (Setup setup : {Setup::Y, Setup::T})
        for (bool borderless : {false, true}) {
            if (w.sitting().position().borderless != borderless)
                w.menuAction(names::borderlessAction)->trigger();
            if (w.sitting().setup() != setup) w.menuAction(names::setupAction)->trigger();
            bool first = true;
            for (const Position& p : positions(setup, borderless, 25)) {
                w.sitting().place(p, true);
                hint->setEnabled(true);
                QCoreApplication::processEvents();
                const auto start = std::chrono::steady_clock::now();
                hint->trigger();
                QCoreApplication::processEvents(); // paints the layer and the message line
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
                if (!w.hintOverlay()->isVisible()) return 1;
                std::printf("%s %.3f\n", first ? "first" : "later", ms);
                first = false;
            }
        }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--one") return oneRun(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QCoreApplication app(argc, argv);
    std::vector<double> first, later;
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one")});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench-hint: a run failed\n");
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 2) continue;
            (f[0] == "first" ? first : later).push_back(f[1].toDouble());
        }
    }
    const auto table = keptTableHeader(Setup::Y, false);
    std::printf("hint latency, offscreen, %d runs; kept tables learned from %lld games\n", runs,
                table ? static_cast<long long>(table->games) : 0LL);
    std::printf("  first hint of a variant (reads its table): median %.1f ms, max %.1f ms (%zu)\n",
                median(first), *std::max_element(first.begin(), first.end()), first.size());
    std::printf("  later hints:                               median %.1f ms, max %.1f ms (%zu)\n",
                median(later), *std::max_element(later.begin(), later.end()), later.size());
    const double worst = std::max(*std::max_element(first.begin(), first.end()),
                                  *std::max_element(later.begin(), later.end()));
    std::printf("  goal 100 ms: %s\n", worst <= 100 ? "met by every hint" : "missed");
    return 0;
}
