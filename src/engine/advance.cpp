// The dice's turn: the roll button, the advance of each rolled chip with its
// send-back checks, and the two ways of losing.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

namespace quib {

void Game::cmd_Wuerfeln_Click() {
    if (!Einsatz_pruefen()) return;
    if (Spieler) return;

    const bool zeichnen = view_.drawsPictures;
    Wurf_ziehen();
    if (zeichnen) view_.showDice(alter_Wurf, Wurf); // Wurf_zeigen
    alter_Wurf = Wurf;
    Pasch_erkennen();
    if (zeichnen) view_.drawSquares(d_, Wurf); // Quadrate_zeichnen
    Wurf_zaehlen();
    Verlauf_zeichnen();
    Wurfmarken_zeichnen();

    melden(texts::Ziehen_Prompt(Tysk));
    for (int k = 1; k <= 3; ++k)
        if (Stein_vorruecken(Wurf(k))) return; // a lost game moves no further chip
}

bool Game::Stein_vorruecken(int c) {
    Spieler = false;
    Stein_zeichnen(c, Steine(2, c), 1);
    Steine(2, c) += 1;
    Stein_zeichnen(c, Steine(2, c), 2);
    Spieler = true;

    if (Steine(2, c) == 9) {
        Verloren_Grundlinie(c);
        return true;
    }

    // Each check reads the Quib's cell afresh, after any earlier send-back.
    auto zurueck = [&](bool punktAbzug) {
        Quib_zurueck();
        Nachbarn_pruefen(2);
        if (punktAbzug) Punkte = plus_sat32(Punkte, -1);
    };
    if (Steine(2, c) == Quib_Pos(2) && Steine(1, c) == Quib_Pos(1) + 1) zurueck(true);
    if (Randlos && Steine(2, 9) == Quib_Pos(2) && Quib_Pos(1) == 1) zurueck(false);
    if (Steine(2, c) == Quib_Pos(2) && Quib_Pos(1) == Steine(1, c) + 1) zurueck(true);
    if (Randlos && Steine(2, 1) == Quib_Pos(2) && Quib_Pos(1) == 9) zurueck(false);
    if (Steine(1, c) == Quib_Pos(1) && Quib_Pos(2) < Steine(2, c)) zurueck(true);
    Punkte_anzeigen();

    if (Steine(2, c) == Quib_Pos(2) && Steine(1, c) == Quib_Pos(1)) {
        Verloren_Treffer();
        return true;
    }
    return false;
}

void Game::Quib_zurueck() {
    Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 1);
    Quib_Pos(2) = 9;
    Stein_zeichnen(Quib_Pos(1), 9, 2);
}

void Game::Verloren_Grundlinie(int c) {
    // The chip flashes red and ends blue on the base row.
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        if (n == 100) Spieler = false;
        Stein_zeichnen(c, 9, 1);
        Stein_zeichnen(c, 9, 2);
        view_.flashPause();
    }
    Spieler = true;
    Spiel_verloren();
}

void Game::Verloren_Treffer() {
    // The Quib flashes red and stays drawn over the chip that hit it.
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 1);
        Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 2);
        view_.flashPause();
    }
    Spiel_verloren();
}

void Game::Spiel_verloren() {
    verlorene_partien = plus_sat(verlorene_partien, 1);
    melden(texts::Verloren(Tysk));
    view_.showStatisticsModal();
    if (Einsatz > 0) Verlust_abrechnen();
    neues_Spiel();
}

} // namespace quib
