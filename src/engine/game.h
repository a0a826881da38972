// The game of Quib: the state of the main window and every sequence of the
// rules, in the order the rules give. Drawing, messages and other windows go
// through View; chance through RandomSource; the results file through
// ResultsStore. The engine never waits on anything but View calls.
#pragma once

#include "board.h"
#include "random.h"
#include "results.h"
#include "texts/texts.h"
#include "view.h"

#include <cstdint>
#include <string>

namespace quib {

// What the statistics window shows after its paint.
struct StatisticsTexts {
    std::string anzahl[5]; // lbl_Anzahl(0..4): won, lost, total, percent, points
};

// What the statistics chart draws: nothing while there are no games, else
// the won and lost shares as single-precision heights.
struct ChartValues {
    bool leer = true;
    float gewonnen = 0;
    float verloren = 0;
};

class Game {
public:
    Game(View& view, RandomSource& random, ResultsStore& ablage);

    // --- public values of the main window, read and written by other windows
    std::int64_t gamesWon = 0;
    std::int64_t gamesLost = 0;
    std::int64_t gamesTotal = 0;
    // The turn: true while the player is to move. It is also the colour in
    // which drawPiece draws a piece (true red, false blue), so every
    // drawing sequence sets it for the time of drawing.
    bool playerToMove = false;
    Language language = Language::German;
    std::int32_t credit = 5000;
    std::int32_t bet = 0;
    std::int32_t points = 0;

    // --- private state of the main window, readable for windows and tests --
    Arr2<int, 6, 3> faces; // faces(face, die)
    Cell quib;             // where the Quib stands
    Arr1<int, 9> chipRows; // chipRows(column): the row of that column's chip
    Arr1<int, 9> pairCounts;
    Arr1<int, 9> rollCounts;
    Arr1<int, 3> roll;
    Arr1<int, 3> previousRoll;
    bool pair = false;
    int cellSize = 500;
    bool noMove = false;
    bool borderless = false;
    Setup setup = Setup::Y;
    int scaleHeight = 0;
    int scaleWidth = 0;
    std::string message = "Würfeln Sie endlich";

    // The decimal separator of the person's locale, for the percent.
    char decimalSeparator = '.';

    // --- start-up ----------------------------------------------------------
    // The load step's game part: seed, dice table, results, options,
    // setUp, the message. The window places itself afterwards.
    void start();

    // --- Part of every game --------------------------------------------------
    void setUp();
    void newGame();
    void toggleBorderless(); // mnu_Option(1)
    void toggleSetup();      // mnu_Option(2)
    void toggleLanguage();   // mnu_Sprache: language and a new game; captions are the view's
    // Caption of mnu_Option(2): the setup not in use, in the current language.
    std::string setupCaption() const;

    // The board's paint: grid, pieces, hand-over to the dice, column numbers.
    void paintBoard();
    void drawPiece(int column, int row, int mode);
    void drawChips();

    // --- dice --------------------------------------------------------------
    int face(int die, int face) const { return faces(face, die); }
    void rollDice(); // the roll button

    // --- the player's turn -------------------------------------------------
    // A press on the board at board units (x, y) as the board reports them.
    void pressBoard(float x, float y);
    void checkNeighbours(int mode);

    // --- points and statistics ----------------------------------------------
    void showPoints();
    StatisticsTexts statisticsTexts(); // also writes lbl_Punkte when there are games
    ChartValues chartValues();
    void clearStatistics(); // cmd_Loeschen of the statistics window

    // --- stakes ------------------------------------------------------------
    bool betAllowed();
    void settleWin();
    void settleLoss();
    void raiseBet();   // cmd_Einsatz Click
    void lowerBet();   // cmd_Einsatz MouseDown with the right button
    void clearBet();   // cmd_Loeschen of the money window
    bool confirmBet(); // true: the money window may hide
    // What the money window's paint shows.
    void moneyWindowValues();

    // --- the results file ----------------------------------------------------
    void loadResults();
    // Writes the six values; a failure is reported to the person and returned.
    FileProblem writeResults(const Results& e);
    void resetResults();
    Results currentResults() const;
    // saveAndQuit's first step: write the current values.
    FileProblem save();

    // --- the roll's transient values, for tests and the display -------------
    const Arr1<int, 3>& dieOrder() const { return d_; }
    int pairNumber() const { return pairNumber_; }

    // Board units: the centre of cell (c, r) in the current variant, as the
    // board would report a press there (margins included when borderless).
    float cellCentreX(int c) const;
    float cellCentreY(int r) const { return cellCentreX(r); }
    // Extent of the board's scale in board units for the current variant.
    int boardExtent() const { return (borderless ? 11 : 9) * cellSize; }

private:
    void setMessage(std::string_view text);
    void drawRoll();
    void detectPair();
    void countRoll();
    void drawHistory();
    void drawRollMarkers();
    bool advanceChip(int c); // true when the game ended
    void sendQuibBack();
    void lostAtBaseRow(int c);
    void lostByHit();
    void loseGame();
    void winGame();

    View& view_;
    RandomSource& random_;
    ResultsStore& store_;
    Arr1<int, 3> d_;     // die order of the current roll
    int pairNumber_ = 0; // the pair number of the current roll
};

} // namespace quib
