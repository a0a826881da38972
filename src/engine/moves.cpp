// The player's turn: a press on the board moves the Quib or passes; chips
// beside the Quib go back to row 1; reaching row 1 wins.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

namespace quib {

namespace {
// The nine places a press can mean, in the order they are tested.
struct Richtung {
    int dc, dr;
};
constexpr Richtung kTests[9] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
} // namespace

void Game::Bild_MouseDown(float x, float y) {
    // The board reports presses only on its own surface.
    const float ende = static_cast<float>(boardExtent());
    if (!(x >= 0 && x <= ende && y >= 0 && y <= ende)) return;
    if (Randlos) {
        x -= static_cast<float>(Feld);
        y -= static_cast<float>(Feld);
    }
    if (!Spieler) return;
    kein_Zug = true;

    const float F = static_cast<float>(Feld);
    for (const Richtung& t : kTests) {
        const int c = Quib_Pos(1), r = Quib_Pos(2);
        // Open squares: a press on a grid line matches nothing.
        if (!((c + t.dc - 1) * F < x && x < (c + t.dc) * F)) continue;
        if (!((r + t.dr - 1) * F < y && y < (r + t.dr) * F)) continue;

        if (t.dc == 0 && t.dr == 0) { // the pass
            kein_Zug = false;
            if (view_.drawsPictures) view_.drawEmblem(440, 380, 7, {255, 0, 0});
            continue;
        }
        int ziel = c + t.dc;
        if (Randlos && ziel == 0) ziel = 9;
        if (Randlos && ziel == 10) ziel = 1;
        // Up or down onto a chip, or down from the base row, is blocked;
        // sideways no chip can stand beside the Quib while it is to move.
        if (t.dr != 0) {
            if (ziel < 1 || ziel > 9) return; // only with the border: no such column
            if (Steine(2, ziel) == r + t.dr || (t.dr == 1 && r == 9)) return;
        }
        Stein_zeichnen(c, r, 1);
        Quib_Pos(1) = c + t.dc;
        Quib_Pos(2) = r + t.dr;
        if (Randlos && Quib_Pos(1) == 0) Quib_Pos(1) = 9;
        if (Randlos && Quib_Pos(1) == 10) Quib_Pos(1) = 1;
        Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 2);
        Nachbarn_pruefen(1);
        kein_Zug = false;
    }

    if (Quib_Pos(2) == 1) {
        Spiel_gewonnen();
    } else if (!kein_Zug) {
        Spieler = false;
        melden(texts::Wuerfeln_Prompt(Tysk));
    }
}

void Game::Nachbarn_pruefen(int mode) {
    Spieler = (mode == 2);
    const int c = Quib_Pos(1), r = Quib_Pos(2);
    int links = c - 1, rechts = c + 1;
    if (Randlos && c == 1) links = 9;
    if (Randlos && c == 9) rechts = 1;
    for (int n : {links, rechts}) {
        if (n < 1 || n > 9) continue;
        if (Steine(2, n) == r) {
            Stein_zeichnen(n, r, 1);
            Steine(2, n) = 1;
            Stein_zeichnen(n, 1, 2);
            Punkte = plus_sat32(Punkte, 1);
        }
    }
    Punkte_anzeigen();
}

void Game::Spiel_gewonnen() {
    gewonnene_partien = plus_sat(gewonnene_partien, 1);
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        if (n == 100) Spieler = true;
        Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 1);
        Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 2);
        view_.flashPause();
    }
    Spieler = false;
    melden(texts::Gewonnen(Tysk));
    view_.showStatisticsModal();
    if (Einsatz > 0) Gewinn_abrechnen();
    neues_Spiel();
}

} // namespace quib
