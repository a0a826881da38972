// The game of Quib: the state of the main window and every sequence of the
// rules, in the order the rules give. Drawing, messages and other windows go
// through View; chance through RandomSource; the results file through
// ResultsStore. The engine never waits on anything but View calls.
#pragma once

#include "board.h"
#include "random.h"
#include "results.h"
#include "view.h"

#include <cstdint>
#include <string>

namespace quib {

// What the statistics window shows after its paint.
struct StatistikTexte {
    std::string anzahl[5]; // lbl_Anzahl(0..4): won, lost, total, percent, points
};

// What the statistics chart draws: nothing while there are no games, else
// the won and lost shares as single-precision heights.
struct ChartWerte {
    bool leer = true;
    float gewonnen = 0;
    float verloren = 0;
};

class Game {
public:
    Game(View& view, RandomSource& zufall, ResultsStore& ablage);

    // --- public values of the main window, read and written by other windows
    std::int64_t gewonnene_partien = 0;
    std::int64_t verlorene_partien = 0;
    std::int64_t gesamte_partien = 0;
    // The turn: true while the player is to move. It is also the colour in
    // which Stein_zeichnen draws a piece (true red, false blue), so every
    // drawing sequence sets it for the time of drawing.
    bool Spieler = false;
    bool Tysk = true; // German texts
    std::int32_t Kredit = 5000;
    std::int32_t Einsatz = 0;
    std::int32_t Punkte = 0;

    // --- private state of the main window, readable for windows and tests --
    Arr2<int, 6, 3> Augen;  // Augen(face, die)
    Arr1<int, 2> Quib_Pos;  // (1) column, (2) row
    Arr2<int, 2, 9> Steine; // Steine(1, i) = i, Steine(2, i) its row
    Arr1<int, 9> Pasch_Zahl;
    Arr1<int, 9> Haeufigkeit;
    Arr1<int, 3> Wurf;
    Arr1<int, 3> alter_Wurf;
    bool Pasch = false;
    int Feld = 500;
    bool kein_Zug = false;
    bool Randlos = false;
    bool Y_Aufstellung = true;
    int Skala_Hoehe = 0;
    int Skala_Breite = 0;
    std::string Meldung = "Würfeln Sie endlich";

    // The decimal separator of the person's locale, for the percent.
    char Dezimaltrenner = '.';

    // --- start-up ----------------------------------------------------------
    // The load step's game part: seed, dice table, results, options,
    // Aufstellen, the message. The window places itself afterwards.
    void Form_Load();

    // --- Part of every game --------------------------------------------------
    void Aufstellen();
    void neues_Spiel();
    void Randlos_umschalten();     // mnu_Option(1)
    void Aufstellung_umschalten(); // mnu_Option(2)
    void Sprache_umschalten();     // mnu_Sprache: Tysk and a new game; captions are the view's
    // Caption of mnu_Option(2): the setup not in use, in the current language.
    std::string Aufstellung_Caption() const;

    // The board's paint: grid, pieces, hand-over to the dice, column numbers.
    void Bild_Paint();
    void Stein_zeichnen(int column, int row, int mode);
    void Steine_zeichnen();

    // --- dice --------------------------------------------------------------
    int Augenzahl(int die, int face) const { return Augen(face, die); }
    void cmd_Wuerfeln_Click(); // the roll button

    // --- the player's turn -------------------------------------------------
    // A press on the board at board units (x, y) as the board reports them.
    void Bild_MouseDown(float x, float y);
    void Nachbarn_pruefen(int mode);

    // --- points and statistics ----------------------------------------------
    void Punkte_anzeigen();
    StatistikTexte Statistik_Paint(); // also writes lbl_Punkte when there are games
    ChartWerte Chart_Paint();
    void Statistik_Loeschen(); // cmd_Loeschen of the statistics window

    // --- stakes ------------------------------------------------------------
    bool Einsatz_pruefen();
    void Gewinn_abrechnen();
    void Verlust_abrechnen();
    void Geld_Erhoehen();   // cmd_Einsatz Click
    void Geld_Vermindern(); // cmd_Einsatz MouseDown with the right button
    void Geld_Loeschen();   // cmd_Loeschen of the money window
    bool Geld_OK();         // true: the money window may hide
    // What the money window's paint shows.
    void Geld_Paint();

    // --- the results file ----------------------------------------------------
    void Ergebnisse_laden();
    // Writes the six values; a failure is reported to the person and returned.
    FileProblem Ergebnisse_schreiben(const Ergebnisse& e);
    void Ergebnisse_zuruecksetzen();
    Ergebnisse aktuelle_Ergebnisse() const;
    // Speichern_und_Beenden's first step: write the current values.
    FileProblem Speichern();

    // --- the roll's transient values, for tests and the display -------------
    const Arr1<int, 3>& Wuerfelfolge() const { return d_; }
    int Paschzahl() const { return paschZahl_; }

    // Board units: the centre of cell (c, r) in the current variant, as the
    // board would report a press there (margins included when borderless).
    float cellCentreX(int c) const;
    float cellCentreY(int r) const { return cellCentreX(r); }
    // Extent of the board's scale in board units for the current variant.
    int boardExtent() const { return (Randlos ? 11 : 9) * Feld; }

private:
    void melden(std::string_view text);
    void Wurf_ziehen();
    void Pasch_erkennen();
    void Wurf_zaehlen();
    void Verlauf_zeichnen();
    void Wurfmarken_zeichnen();
    bool Stein_vorruecken(int c); // true when the game ended
    void Quib_zurueck();
    void Verloren_Grundlinie(int c);
    void Verloren_Treffer();
    void Spiel_verloren();
    void Spiel_gewonnen();

    View& view_;
    RandomSource& zufall_;
    ResultsStore& ablage_;
    Arr1<int, 3> d_;    // die order of the current roll
    int paschZahl_ = 0; // the pair number of the current roll
};

} // namespace quib
