// The game of Quib as a sitting: the position on the board, the results, the
// stake, the points, the roll history, the options, the language and the
// message, and the sequences of the game in the order the rules give. The
// rules of a roll and of a press live in advance.h and moves.h; the game shows
// their steps. Drawing, messages and other windows go through View; chance
// through RandomSource; the results file through ResultsStore. The engine
// never waits on anything but View calls.
#pragma once

#include "board.h"
#include "position.h"
#include "random.h"
#include "results.h"
#include "texts/texts.h"
#include "view.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quib {

// What the statistics window shows after its paint: the texts of its five
// value labels: won, lost, total, percent, points.
struct StatisticsTexts {
    std::string values[5];
};

// What the statistics chart draws: nothing while there are no games, else
// the won and lost shares as single-precision heights.
struct ChartValues {
    bool empty = true;
    float won = 0;
    float lost = 0;
};

class Game {
public:
    Game(View& view, RandomSource& random, ResultsStore& store);

    // --- public values of the main window, read and written by other windows
    std::int64_t gamesWon = 0;
    std::int64_t gamesLost = 0;
    std::int64_t gamesTotal = 0;
    // The turn: true while the player is to move, false while the dice are to roll.
    bool playerToMove = false;
    Language language = Language::German;
    std::int32_t credit = 5000;
    std::int32_t bet = 0;
    std::int32_t points = 0;

    // --- private state of the main window, readable for windows and tests --
    DiceFaces faces;   // faces(face, die)
    Position position; // the Quib, the chips, and whether the board is borderless
    PerColumn<int> pairCounts;
    PerColumn<int> rollCounts;
    Roll roll;
    Roll previousRoll;
    bool pair = false;
    int cellSize = 500;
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

    // --- every game ------------------------------------------------------------
    void setUp();
    void newGame();
    void toggleBorderless();
    void toggleSetup();
    void toggleLanguage(); // language and a new game; captions are the view's
    // Caption of the setup menu entry: the setup not in use, in the current language.
    std::string setupCaption() const;

    // The board's paint: grid, pieces, hand-over to the dice, column numbers.
    void paintBoard();
    void drawPiece(int column, int row, Piece how) {
        if (view_.drawsPictures) view_.drawPiece(column, row, how);
    }
    void drawChips();

    // --- dice --------------------------------------------------------------
    int face(int die, int face) const { return faces(face, die); }
    void rollDice(); // the roll button

    // --- the player's turn -------------------------------------------------
    // A press on the board at board units (x, y) as the board reports them.
    void pressBoard(float x, float y);

    // --- points and statistics ----------------------------------------------
    // The points label: the points and the percent cut to a whole number.
    void showPoints() {
        if (view_.showsTexts) view_.showPoints(pointsLabel()); // the label is all it changes
    }
    StatisticsTexts statisticsTexts(); // also writes the points label when there are games
    ChartValues chartValues();
    void clearStatistics(); // the clear button of the statistics window

    // --- stakes ------------------------------------------------------------
    bool betAllowed();
    void settleWin();
    void settleLoss();
    void raiseBet();   // the bet button
    void lowerBet();   // the bet button pressed with the right mouse button
    void clearBet();   // the clear button of the money window
    bool confirmBet(); // true: the money window may hide
    // What the money window's paint shows.
    void moneyWindowValues();

    // --- the results file ----------------------------------------------------
    void loadResults();
    // Writes the six values; a failure is reported to the person and returned.
    FileProblem writeResults(const Results& results);
    void resetResults();
    Results currentResults() const;
    // saveAndQuit's first step: write the current values.
    FileProblem save();

    // --- the roll's transient values, for tests and the display -------------
    // dieOrder()(place): the die that gave roll(place).
    const PerRollPlace<int>& dieOrder() const { return dieOrder_; }
    int pairNumber() const { return pairNumber_; }

    // Board units: the centre of cell (c, r) in the current variant, as the
    // board would report a press there (margins included when borderless).
    float cellCentreX(int column) const {
        const float size = static_cast<float>(cellSize);
        const float offset = position.borderless ? size : 0.0f;
        return offset + static_cast<float>(column * cellSize) - size / 2.0f;
    }
    float cellCentreY(int row) const { return cellCentreX(row); }
    // Extent of the board's scale in board units for the current variant.
    int boardExtent() const { return (position.borderless ? 11 : 9) * cellSize; }

private:
    void setMessage(std::string_view text);
    void setMoneyMessage(std::string_view text);
    std::string pointsLabel() const;
    void drawRoll();
    void detectPair();
    void countRoll();
    void drawHistory();
    void drawRollMarkers();
    // The cell of the board's surface that holds the press at board units
    // (x, y), in the board's numbering; none off the surface or on a grid line.
    std::optional<Cell> pressedCell(float x, float y) const;
    void lostAtBaseRow(int column);
    void lostByHit();
    void loseGame();
    void winGame();

    View& view_;
    RandomSource& random_;
    ResultsStore& store_;
    PerRollPlace<int> dieOrder_; // the die of each number of the current roll
    int pairNumber_ = 0;         // the pair number of the current roll
};

} // namespace quib
