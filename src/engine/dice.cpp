// The three dice: drawing a roll, the pair, the history counts and the
// state that the roll's display steps own.
#include "game.h"

namespace quib {

namespace {
int ganz(double x) {
    return static_cast<int>(x);
} // Int() of a number in [0, 6)
} // namespace

void Game::Wurf_ziehen() {
    d_(1) = ganz(3 * zufall_.next()) + 1;
    do {
        d_(2) = ganz(3 * zufall_.next()) + 1;
    } while (d_(2) == d_(1));
    d_(3) = 6 - d_(2) - d_(1);
    int face[3];
    for (int& f : face) f = ganz(6 * zufall_.next()) + 1;
    for (int k = 1; k <= 3; ++k) Wurf(k) = Augenzahl(d_(k), face[k - 1]);
}

void Game::Pasch_erkennen() {
    paschZahl_ = 0;
    Pasch = false;
    if (Wurf(1) == Wurf(2) || Wurf(1) == Wurf(3) || Wurf(2) == Wurf(3)) {
        Pasch = true;
        if (Wurf(1) == Wurf(2)) paschZahl_ = Wurf(1);
        if (Wurf(1) == Wurf(3)) paschZahl_ = Wurf(3);
        if (Wurf(2) == Wurf(3)) paschZahl_ = Wurf(2);
    }
}

void Game::Wurf_zaehlen() {
    for (int k = 1; k <= 3; ++k) Haeufigkeit(Wurf(k)) += 1;
    if (Pasch) Pasch_Zahl(paschZahl_) += 1;
}

void Game::Verlauf_zeichnen() {
    const bool zeichnen = view_.drawsPictures; // a headless view keeps only the counts
    if (zeichnen) view_.printColumnNumbers();
    for (int i = 1; i <= 9; ++i) {
        // A count above 10 loses its bar and starts again from nothing.
        if (Haeufigkeit(i) > 10) {
            if (zeichnen) view_.drawHistoryBar(i, false, Haeufigkeit(i), true);
            Haeufigkeit(i) = 0;
        }
        if (Pasch_Zahl(i) > 10) {
            if (zeichnen) view_.drawHistoryBar(i, true, Pasch_Zahl(i), true);
            Pasch_Zahl(i) = 0;
        }
        if (!zeichnen) continue;
        if (Haeufigkeit(i) > 0) view_.drawHistoryBar(i, false, Haeufigkeit(i), false);
        if (Pasch_Zahl(i) > 0) view_.drawHistoryBar(i, true, Pasch_Zahl(i), false);
    }
    if (zeichnen) view_.drawHistoryFrame();
}

void Game::Wurfmarken_zeichnen() {
    if (view_.drawsPictures) view_.drawRollMarkers(Wurf, Pasch ? paschZahl_ : 0);
    Pasch = false;
}

} // namespace quib
