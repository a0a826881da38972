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

void Game::pressBoard(float x, float y) {
    // The board reports presses only on its own surface.
    const float ende = static_cast<float>(boardExtent());
    if (!(x >= 0 && x <= ende && y >= 0 && y <= ende)) return;
    if (borderless) {
        x -= static_cast<float>(cellSize);
        y -= static_cast<float>(cellSize);
    }
    if (!playerToMove) return;
    noMove = true;

    const float F = static_cast<float>(cellSize);
    for (const Richtung& t : kTests) {
        const int c = quib.column, r = quib.row;
        // Open squares: a press on a grid line matches nothing.
        if (!((c + t.dc - 1) * F < x && x < (c + t.dc) * F)) continue;
        if (!((r + t.dr - 1) * F < y && y < (r + t.dr) * F)) continue;

        if (t.dc == 0 && t.dr == 0) { // the pass
            noMove = false;
            if (view_.drawsPictures) view_.drawEmblem(440, 380, 7, {255, 0, 0});
            continue;
        }
        int ziel = c + t.dc;
        if (borderless && ziel == 0) ziel = 9;
        if (borderless && ziel == 10) ziel = 1;
        // Up or down onto a chip, or down from the base row, is blocked;
        // sideways no chip can stand beside the Quib while it is to move.
        if (t.dr != 0) {
            if (ziel < 1 || ziel > 9) return; // only with the border: no such column
            if (chipRows(ziel) == r + t.dr || (t.dr == 1 && r == 9)) return;
        }
        drawPiece(c, r, 1);
        quib.column = c + t.dc;
        quib.row = r + t.dr;
        if (borderless && quib.column == 0) quib.column = 9;
        if (borderless && quib.column == 10) quib.column = 1;
        drawPiece(quib.column, quib.row, 2);
        checkNeighbours(1);
        noMove = false;
    }

    if (quib.row == 1) {
        winGame();
    } else if (!noMove) {
        playerToMove = false;
        setMessage(texts::rollPrompt(language));
    }
}

void Game::checkNeighbours(int mode) {
    playerToMove = (mode == 2);
    const int c = quib.column, r = quib.row;
    int links = c - 1, rechts = c + 1;
    if (borderless && c == 1) links = 9;
    if (borderless && c == 9) rechts = 1;
    for (int n : {links, rechts}) {
        if (n < 1 || n > 9) continue;
        if (chipRows(n) == r) {
            drawPiece(n, r, 1);
            chipRows(n) = 1;
            drawPiece(n, 1, 2);
            points = addSaturated32(points, 1);
        }
    }
    showPoints();
}

void Game::winGame() {
    gamesWon = addSaturated(gamesWon, 1);
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        if (n == 100) playerToMove = true;
        drawPiece(quib.column, quib.row, 1);
        view_.flashPause();
        drawPiece(quib.column, quib.row, 2);
        view_.flashPause();
    }
    playerToMove = false;
    setMessage(texts::youWin(language));
    view_.showStatisticsModal();
    if (bet > 0) settleWin();
    newGame();
}

} // namespace quib
