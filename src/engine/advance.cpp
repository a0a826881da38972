// The dice's turn: the roll button, the advance of each rolled chip with its
// send-back checks, and the two ways of losing.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

namespace quib {

void Game::rollDice() {
    if (!betAllowed()) return;
    if (playerToMove) return;

    const bool zeichnen = view_.drawsPictures;
    drawRoll();
    if (zeichnen) view_.showDice(previousRoll, roll); // Wurf_zeigen
    previousRoll = roll;
    detectPair();
    if (zeichnen) view_.drawSquares(d_, roll); // Quadrate_zeichnen
    countRoll();
    drawHistory();
    drawRollMarkers();

    setMessage(texts::movePrompt(language));
    for (int k = 1; k <= 3; ++k)
        if (advanceChip(roll(k))) return; // a lost game moves no further chip
}

bool Game::advanceChip(int c) {
    playerToMove = false;
    drawPiece(c, chipRows(c), 1);
    chipRows(c) += 1;
    drawPiece(c, chipRows(c), 2);
    playerToMove = true;

    if (chipRows(c) == 9) {
        lostAtBaseRow(c);
        return true;
    }

    // Each check reads the Quib's cell afresh, after any earlier send-back.
    auto zurueck = [&](bool punktAbzug) {
        sendQuibBack();
        checkNeighbours(2);
        if (punktAbzug) points = addSaturated32(points, -1);
    };
    if (chipRows(c) == quib.row && c == quib.column + 1) zurueck(true);
    if (borderless && chipRows(9) == quib.row && quib.column == 1) zurueck(false);
    if (chipRows(c) == quib.row && quib.column == c + 1) zurueck(true);
    if (borderless && chipRows(1) == quib.row && quib.column == 9) zurueck(false);
    if (c == quib.column && quib.row < chipRows(c)) zurueck(true);
    showPoints();

    if (chipRows(c) == quib.row && c == quib.column) {
        lostByHit();
        return true;
    }
    return false;
}

void Game::sendQuibBack() {
    drawPiece(quib.column, quib.row, 1);
    quib.row = 9;
    drawPiece(quib.column, 9, 2);
}

void Game::lostAtBaseRow(int c) {
    // The chip flashes red and ends blue on the base row.
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        if (n == 100) playerToMove = false;
        drawPiece(c, 9, 1);
        view_.flashPause();
        drawPiece(c, 9, 2);
        view_.flashPause();
    }
    playerToMove = true;
    loseGame();
}

void Game::lostByHit() {
    // The Quib flashes red and stays drawn over the chip that hit it.
    for (int n = view_.drawsPictures ? 1 : 101; n <= 100; ++n) {
        drawPiece(quib.column, quib.row, 1);
        view_.flashPause();
        drawPiece(quib.column, quib.row, 2);
        view_.flashPause();
    }
    loseGame();
}

void Game::loseGame() {
    gamesLost = addSaturated(gamesLost, 1);
    setMessage(texts::youLost(language));
    view_.showStatisticsModal();
    if (bet > 0) settleLoss();
    newGame();
}

} // namespace quib
