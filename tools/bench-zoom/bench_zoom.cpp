// Zoom benchmark: how long the main window takes to draw itself whole at 200 % against 100 %
// (offscreen), in pairs run in turns. Each draw is the one a covered window asks for when it
// shows again: the board drawn afresh by the game, then every control of the window painted
// (grab). The free area holds a few rolls' dice and history. Also the change of zoom itself:
// the pictures drawn again from their records at the new size.
//
//   bench-zoom [PAIRS]    PAIRS pairs (default 31); medians and the median of the ratios
#include "records/results_store.h"
#include "ui/main_window.h"
#include "ui/surface.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace quib;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The window resized by its frame to `zoom`; returns how long the new layout and the pictures
// drawn again took.
double zoomTo(MainWindow& w, double zoom) {
    const QSize around = w.size() - w.centralWidget()->size();
    const auto start = std::chrono::steady_clock::now();
    w.resize(QSize(int(497 * zoom + 0.5), int(405 * zoom + 0.5)) + around);
    QApplication::sendPostedEvents();
    w.area()->image(); // brought up to date at the new size
    w.board()->image();
    const double ms = msSince(start);
    if (w.zoom() != zoom) {
        std::fprintf(stderr, "bench-zoom: the window did not reach %g (%g)\n", zoom, w.zoom());
        std::exit(1);
    }
    return ms;
}

double drawWhole(MainWindow& w) {
    const auto start = std::chrono::steady_clock::now();
    w.board()->requestRepaint();
    w.area()->requestRepaint();
    const QPixmap shown = w.grab();
    const double ms = msSince(start);
    if (shown.isNull()) std::exit(1);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;

    MainWindow w(std::make_unique<MemoryStore>());
    w.setFlashPause(0);
    w.show();
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        w.rollButton()->click(); // the dice, their squares and the history drawn
        QApplication::processEvents();
    }

    std::vector<double> at100, at200, ratios, toZoomed;
    for (int n = 0; n < pairs + 2; ++n) {
        // In turns, the first two pairs to warm up.
        const bool zoomedFirst = n % 2 == 1;
        double t100 = 0, t200 = 0;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == zoomedFirst) {
                const double change = zoomTo(w, 2);
                t200 = drawWhole(w);
                if (n >= 2) toZoomed.push_back(change);
            } else {
                zoomTo(w, 1);
                t100 = drawWhole(w);
            }
        }
        if (n < 2) continue;
        at100.push_back(t100);
        at200.push_back(t200);
        ratios.push_back(t200 / t100);
    }
    std::printf("whole window drawn, offscreen, %d pairs in turns\n", pairs);
    std::printf("  100 %%: median %.2f ms\n", median(at100));
    std::printf("  200 %%: median %.2f ms\n", median(at200));
    std::printf("  200 %% / 100 %%: median of the pairs' ratios %.2f\n", median(ratios));
    std::printf("  change to 200 %% (layout, pictures drawn again): median %.2f ms\n",
                median(toZoomed));
    return 0;
}
