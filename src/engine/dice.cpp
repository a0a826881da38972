// The three dice: drawing a roll, the pair, the history counts and the
// state that the roll's display steps own.
#include "game.h"

namespace quib {

namespace {
int ganz(double x) {
    return static_cast<int>(x);
} // Int() of a number in [0, 6)
} // namespace

void Game::drawRoll() {
    d_(1) = ganz(3 * random_.next()) + 1;
    do {
        d_(2) = ganz(3 * random_.next()) + 1;
    } while (d_(2) == d_(1));
    d_(3) = 6 - d_(2) - d_(1);
    int faceOf[3];
    for (int& f : faceOf) f = ganz(6 * random_.next()) + 1;
    for (int k = 1; k <= 3; ++k) roll(k) = face(d_(k), faceOf[k - 1]);
}

void Game::detectPair() {
    pairNumber_ = 0;
    pair = false;
    if (roll(1) == roll(2) || roll(1) == roll(3) || roll(2) == roll(3)) {
        pair = true;
        if (roll(1) == roll(2)) pairNumber_ = roll(1);
        if (roll(1) == roll(3)) pairNumber_ = roll(3);
        if (roll(2) == roll(3)) pairNumber_ = roll(2);
    }
}

void Game::countRoll() {
    for (int k = 1; k <= 3; ++k) rollCounts(roll(k)) += 1;
    if (pair) pairCounts(pairNumber_) += 1;
}

void Game::drawHistory() {
    const bool zeichnen = view_.drawsPictures; // a headless view keeps only the counts
    if (zeichnen) view_.printColumnNumbers();
    for (int i = 1; i <= 9; ++i) {
        // A count above 10 loses its bar and starts again from nothing.
        if (rollCounts(i) > 10) {
            if (zeichnen) view_.drawHistoryBar(i, false, rollCounts(i), true);
            rollCounts(i) = 0;
        }
        if (pairCounts(i) > 10) {
            if (zeichnen) view_.drawHistoryBar(i, true, pairCounts(i), true);
            pairCounts(i) = 0;
        }
        if (!zeichnen) continue;
        if (rollCounts(i) > 0) view_.drawHistoryBar(i, false, rollCounts(i), false);
        if (pairCounts(i) > 0) view_.drawHistoryBar(i, true, pairCounts(i), false);
    }
    if (zeichnen) view_.drawHistoryFrame();
}

void Game::drawRollMarkers() {
    if (view_.drawsPictures) view_.drawRollMarkers(roll, pair ? pairNumber_ : 0);
    pair = false;
}

} // namespace quib
