// What the presenter asks of the game's windows, in the game's own terms. The
// presenter composes these calls in the exact order of the game's sequences
// into a timeline (timeline.h), which a window plays with the flash's holds
// between them; a window draws and shows, the test recorder logs. A headless
// presenter shows into NoPort.
//
// The order of a roll, for example: showText(MoneyMessage), drawDice,
// drawSquares, drawColumnNumbers, drawHistoryBar for each column that has a
// bar, drawHistoryFrame, drawRollMarkers, showText(Message), then for each
// step of the rule drawPiece (the old cell erased, the new one drawn) and
// showText(Points); at a loss flashStarts and 200 drawPiece calls of the
// flash with the timeline's holds between them, then showText(Message),
// showStatistics and the statistics' points. There the sequence ends: once the
// statistics window reports its close (Presenter::statisticsClosed) the stake
// is settled and the new game shown: clearArea, showText(SetupCaption),
// showText(Message), drawBoardGrid, drawPiece for the Quib and each chip,
// showText(Message), drawColumnNumbers.
#pragma once

#include "engine/board.h"
#include "engine/language.h"
#include "geometry.h"
#include "piece.h"
#include "records/file_problem.h"

#include <optional>
#include <string>

namespace quib {

// The texts the windows show.
enum class TextField {
    Message,      // the main window's message line
    Points,       // the points label
    SetupCaption, // the options menu's entry for the other setup
    MoneyMessage, // the money window's message line
    Bet,          // the money window's bet box
    Credit,       // its credit box
};

// The hint as a window shows it: the cells outlined on the board, in board units, and the
// texts. The chance stands in the message line's place until the next action.
struct HintView {
    BoardBox press;                  // the cell to press
    std::optional<BoardBox> arrival; // where the Quib then stands, when that is another cell
    std::string chance;              // "Gewinnchance 57 %"
    std::string description;         // for a screen reader: where the move leads, and its chance
};

// The two bars of a column's roll history.
enum class HistoryBar { Rolls, Pairs };

class Port {
public:
    virtual ~Port() = default;

    // --- texts and the menu ---------------------------------------------------
    virtual void showText(TextField field, const std::string& text) = 0;
    virtual void checkBorderless(bool on) = 0;
    // Every fixed caption of every window takes the language.
    virtual void changeLanguage(Language language) = 0;

    // --- the main window's free area ---------------------------------------------
    // Clears it: dice, squares, history, markers, emblems.
    virtual void clearArea() = 0;
    // The dice of `erased` drawn in the background, then those of `drawn`.
    virtual void drawDice(const Roll& erased, const Roll& drawn) = 0;
    // The three squares: dieOrder(place) is the die that gave roll(place).
    virtual void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) = 0;
    // The numbers 1 to 9 under the history.
    virtual void drawColumnNumbers() = 0;
    // One bar of the history, `height` steps high; `erase` draws it in the background.
    virtual void drawHistoryBar(int column, HistoryBar bar, int height, bool erase) = 0;
    // The history's axis, grid, ticks and baseline, drawn after the bars.
    virtual void drawHistoryFrame() = 0;
    // The markers over the board's columns: the rolled ones and, when not 0, the pair's.
    virtual void drawRollMarkers(const Roll& roll, int pair) = 0;
    // The emblem a pass draws in the free area's lower right corner.
    virtual void drawPassEmblem() = 0;

    // --- the board ---------------------------------------------------------------------
    // Clears the board and draws its grid and frame for the variant.
    virtual void drawBoardGrid(bool borderless) = 0;
    // One piece on `cell`, erased or drawn red or blue.
    virtual void drawPiece(Cell cell, Piece piece) = 0;
    // A game has ended and its last piece begins to flash: until the next
    // game the window invites no move and offers no hint.
    virtual void flashStarts() = 0;
    // A state of the flash (1 to 200) stays on the screen for `ms` milliseconds before the
    // next call. A timeline keeps it for the window's timer; a port that shows at once passes
    // over it.
    virtual void hold(int /*state*/, int /*ms*/) {}
    // The suggested move outlined, its chance in the message line's place.
    virtual void showHint(const HintView& hint) = 0;
    // The outlines gone; the message line shows its own text again right after.
    virtual void clearHint() = 0;

    // --- other windows -----------------------------------------------------------------
    // The statistics window, modal, showing the presenter's statistics texts
    // and chart as they are now. It returns at once; the window reports its
    // close with Presenter::statisticsClosed, and what follows runs then.
    virtual void showStatistics() = 0;
    // The money window, modeless.
    virtual void showMoneyWindow() = 0;
    // The person must be told about a problem with the results file.
    virtual void reportFileProblem(const FileProblem& problem) = 0;
};

// Shows nothing: the port of a presenter without windows (the replay tool, a simulation).
class NoPort final : public Port {
public:
    void showText(TextField, const std::string&) override {}
    void checkBorderless(bool) override {}
    void changeLanguage(Language) override {}
    void clearArea() override {}
    void drawDice(const Roll&, const Roll&) override {}
    void drawSquares(const PerRollPlace<int>&, const Roll&) override {}
    void drawColumnNumbers() override {}
    void drawHistoryBar(int, HistoryBar, int, bool) override {}
    void drawHistoryFrame() override {}
    void drawRollMarkers(const Roll&, int) override {}
    void drawPassEmblem() override {}
    void drawBoardGrid(bool) override {}
    void drawPiece(Cell, Piece) override {}
    void flashStarts() override {}
    void showHint(const HintView&) override {}
    void clearHint() override {}
    void showStatistics() override {}
    void showMoneyWindow() override {}
    void reportFileProblem(const FileProblem&) override {}
};

} // namespace quib
