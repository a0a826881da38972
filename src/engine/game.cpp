// State, set-up, new game, the option toggles and the board's paint.
#include "game.h"

#include "texts/texts.h"

#include <cstdlib>

namespace quib {

Game::Game(View& view, RandomSource& zufall, ResultsStore& ablage)
    : view_(view), zufall_(zufall), ablage_(ablage) {
    alter_Wurf(1) = 1, alter_Wurf(2) = 3, alter_Wurf(3) = 2;
    Quib_Pos(1) = 5, Quib_Pos(2) = 9;
}

void Game::melden(std::string_view text) {
    Meldung.assign(text); // reuses the text's storage: the line changes twice a roll
    if (view_.showsTexts) view_.showMessage(Meldung);
}

void Game::Form_Load() {
    // The source of chance was seeded from the clock when it was made.
    static constexpr int kAugen[6][3] = {{1, 1, 2}, {2, 3, 3}, {5, 4, 4},
                                         {6, 5, 6}, {7, 8, 7}, {9, 9, 8}};
    for (int face = 1; face <= 6; ++face)
        for (int die = 1; die <= 3; ++die) Augen(face, die) = kAugen[face - 1][die - 1];
    Ergebnisse_laden();
    Randlos = false;
    Y_Aufstellung = true;
    Tysk = true;
    Aufstellen();
    view_.setBorderlessCheck(false);
    melden(texts::Wuerfeln_Prompt.de);
    Feld = 500;
}

std::string Game::Aufstellung_Caption() const {
    const auto& t = Y_Aufstellung ? texts::Zu_T_Aufstellung : texts::Zu_Y_Aufstellung;
    return std::string(t(Tysk));
}

void Game::Aufstellen() {
    view_.clearWindow();
    Quib_Pos(1) = 5;
    Quib_Pos(2) = 9;
    const std::string caption = Aufstellung_Caption(); // the same text in each pass
    for (int i = 1; i <= 9; ++i) {
        Steine(1, i) = i;
        Steine(2, i) = Y_Aufstellung ? 5 - std::abs(5 - i) : 1;
        view_.setSetupCaption(caption);
        Haeufigkeit(i) = 0;
        Pasch_Zahl(i) = 0;
    }
    melden("");
    alter_Wurf(1) = 1, alter_Wurf(2) = 3, alter_Wurf(3) = 2;
}

void Game::neues_Spiel() {
    Aufstellen();
    view_.requestBoardRepaint();
}

void Game::Randlos_umschalten() {
    view_.setBorderlessCheck(!Randlos);
    Randlos = !Randlos;
    view_.clearWindow();
    Aufstellen();
    Bild_Paint();
}

void Game::Aufstellung_umschalten() {
    Y_Aufstellung = !Y_Aufstellung;
    view_.clearWindow();
    Aufstellen();
    Bild_Paint();
}

void Game::Sprache_umschalten() {
    Tysk = !Tysk;
    view_.setLanguage(Tysk);
    neues_Spiel();
}

void Game::Bild_Paint() {
    view_.drawBoardGrid(Randlos);
    Skala_Hoehe = boardExtent();
    Skala_Breite = boardExtent();
    Spieler = true;
    Stein_zeichnen(Quib_Pos(1), Quib_Pos(2), 2);
    Spieler = false;
    Steine_zeichnen();
    melden(texts::Wuerfeln_Prompt(Tysk));
    view_.printColumnNumbers();
}

void Game::Stein_zeichnen(int column, int row, int mode) {
    if (!view_.drawsPictures) return;
    view_.drawPiece(column, row, mode == 1 ? Piece::Erase : Spieler ? Piece::Red : Piece::Blue);
}

void Game::Steine_zeichnen() {
    for (int i = 1; i <= 9; ++i) Stein_zeichnen(i, Steine(2, i), 2);
}

float Game::cellCentreX(int c) const {
    float offset = Randlos ? static_cast<float>(Feld) : 0.0f;
    return offset + static_cast<float>(c * Feld) - static_cast<float>(Feld) / 2.0f;
}

// --- the results file --------------------------------------------------------

Ergebnisse Game::aktuelle_Ergebnisse() const {
    return {gewonnene_partien, verlorene_partien, gesamte_partien, Einsatz, Kredit, Punkte};
}

void Game::Ergebnisse_laden() {
    ResultsStore::Loaded geladen = ablage_.laden();
    if (geladen.found) {
        const Ergebnisse& e = geladen.werte;
        gewonnene_partien = e.gewonnen;
        verlorene_partien = e.verloren;
        gesamte_partien = e.gesamt;
        Einsatz = e.einsatz;
        Kredit = e.kredit;
        Punkte = e.punkte;
        return;
    }
    // A file that could not be used has been kept aside (or is left alone
    // when it could not be); the person is told, then the game starts afresh.
    if (geladen.problem) view_.reportFileProblem(geladen.problem);
    Ergebnisse_zuruecksetzen();
}

FileProblem Game::Ergebnisse_schreiben(const Ergebnisse& e) {
    FileProblem p = ablage_.schreiben(e);
    if (p) view_.reportFileProblem(p);
    return p;
}

void Game::Ergebnisse_zuruecksetzen() {
    Ergebnisse_schreiben(kStartwerte);
    gewonnene_partien = verlorene_partien = gesamte_partien = 0;
    Einsatz = kStartwerte.einsatz;
    Kredit = kStartwerte.kredit;
    Punkte = 0;
}

FileProblem Game::Speichern() {
    return Ergebnisse_schreiben(aktuelle_Ergebnisse());
}

} // namespace quib
