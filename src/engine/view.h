// What the game asks of its windows. The engine calls these in the exact order
// of the game's sequences; the main window draws, a recorder logs, the replay
// tool keeps the texts. Nothing here decides a rule.
#pragma once

#include "board.h"
#include "results.h"

#include <string>

namespace quib {

class View {
public:
    virtual ~View() = default;

    // A view that draws nothing (a headless one) clears `drawsPictures`: the
    // game then leaves out every call that only draws (pieces, the flashes,
    // dice, squares, history bars, markers, emblems), and changes nothing
    // else. One that shows no texts clears `showsTexts`: the game still keeps
    // message but neither composes nor sends the message line, the points
    // label, the statistics' texts and the money window's message line.
    // Plain fields, read on every roll without a call.
    bool drawsPictures = true;
    bool showsTexts = true;

    // --- main window ---------------------------------------------------------
    // Clears the main window's own drawing: dice, squares, history, markers,
    // emblems. The board is a separate surface and keeps its drawing.
    virtual void clearWindow() = 0;
    // The message line shows `text` (always the value of message).
    virtual void showMessage(const std::string& text) = 0;
    // The points label shows `text`.
    virtual void showPoints(const std::string& text) = 0;
    // Caption of the setup entry of the options menu.
    virtual void setSetupCaption(const std::string& text) = 0;
    // Check mark of the borderless entry of the options menu.
    virtual void setBorderlessCheck(bool on) = 0;
    // The language switch, right after language changed: every fixed caption of
    // every window takes the new language (windows that have such captions
    // are created, hidden, if they do not exist yet).
    virtual void setLanguage(Language /*language*/) {}

    // --- board ---------------------------------------------------------------
    // newGame asks for a repaint of the board. The view must run
    // Game::paintBoard (at once or on its next paint); that hands the turn to
    // the dice.
    virtual void requestBoardRepaint() = 0;
    // First part of the board paint: clear the board, refresh the main window,
    // place the board, set the scale of the variant and draw grid and box.
    virtual void drawBoardGrid(bool borderless) = 0;
    // drawPiece: one piece at (column, row), erased or drawn red or blue.
    virtual void drawPiece(int column, int row, Piece how) = 0;
    // Called after each erase and after each drawing of a win or loss flash,
    // so that a window can let both states reach the screen. Headless views
    // ignore it.
    virtual void flashPause() {}
    // The numbers 1 to 9 under the history bars, at (12, 262).
    virtual void printColumnNumbers() = 0;

    // --- roll display (in the order the roll button runs them) ---------------
    // showDice: erase the dice of `previous`, draw the dice of `current`.
    virtual void showDice(const Roll& previous, const Roll& current) = 0;
    // drawSquares: the three squares; dieOrder(place) is the die that gave roll(place).
    virtual void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) = 0;
    // One bar of the history at `column`: the count of rolls (pair false) or
    // of pairs (pair true), `height` steps high; `erase` draws it in the
    // background colour.
    virtual void drawHistoryBar(int column, bool pair, int height, bool erase) = 0;
    // The history's axis, grid, ticks and baseline, drawn after the bars.
    virtual void drawHistoryFrame() = 0;
    // drawRollMarkers: clear all markers, mark the rolled columns and,
    // when pairNumber > 0, the pair's column.
    virtual void drawRollMarkers(const Roll& roll, int pairNumber) = 0;

    // --- emblem --------------------------------------------------------------
    virtual void drawEmblem(float x, float y, float size, Rgb colour) = 0;

    // --- other windows -------------------------------------------------------
    // Shows the statistics window modal and returns when it is hidden. Its
    // paint runs Game::statisticsTexts and Game::chartValues.
    virtual void showStatisticsModal() = 0;
    // The money window: its message line, its credit box, and
    // showing it modeless. Each creates the window, hidden, if needed.
    virtual void setMoneyMessage(const std::string& text) = 0;
    virtual void showBet(std::int32_t bet) = 0;
    virtual void showCredit(std::int32_t credit) = 0;
    virtual void showMoneyWindow() = 0;

    // --- the results file ----------------------------------------------------
    // The person must be told about a problem with the results file.
    virtual void reportFileProblem(const FileProblem& problem) = 0;
};

} // namespace quib
