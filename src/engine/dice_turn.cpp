// The dice's turn as the game shows it: the roll button, the advance of each
// rolled chip with its send-backs, and the two ways of losing.
#include "game.h"

#include "advance.h"
#include "format.h"
#include "texts/texts.h"

namespace quib {

void Game::rollDice() {
    if (!betAllowed()) return;
    if (playerToMove) return;

    const bool drawing = view_.drawsPictures;
    drawRoll();
    if (drawing) view_.showDice(previousRoll, roll);
    previousRoll = roll;
    detectPair();
    if (drawing) view_.drawSquares(dieOrder_, roll);
    countRoll();
    drawHistory();
    drawRollMarkers();

    setMessage(texts::movePrompt(language));
    Report report;
    advanceChips(position, roll, report);
    showAdvance(report);
}

void Game::showAdvance(const Report& report) {
    using Kind = Event::Kind;
    for (const Event& e : report) {
        switch (e.kind) {
        case Kind::ChipAdvanced:
            drawPiece(e.column, e.row, Piece::Erase);
            drawPiece(e.toColumn, e.toRow, Piece::Blue);
            playerToMove = true; // from here on the player is to move
            break;
        case Kind::LostAtBaseRow:
            lostAtBaseRow(e.column);
            return;
        case Kind::QuibSentBack:
            drawPiece(e.column, e.row, Piece::Erase);
            drawPiece(e.toColumn, e.toRow, Piece::Red);
            break;
        case Kind::ChipSentBack:
            drawPiece(e.column, e.row, Piece::Erase);
            drawPiece(e.toColumn, e.toRow, Piece::Blue);
            points = addSaturated32(points, 1);
            break;
        case Kind::PointLost:
            points = addSaturated32(points, -1);
            break;
        case Kind::NeighboursChecked:
        case Kind::AdvanceChecked:
            showPoints();
            break;
        case Kind::LostByHit:
            lostByHit();
            return;
        case Kind::Passed:
        case Kind::QuibMoved:
        case Kind::Won:
            break; // steps of a press, never of a roll
        }
    }
}

void Game::lostAtBaseRow(int column) {
    // The chip flashes red and ends blue on the base row.
    if (view_.drawsPictures)
        for (int n = 1; n <= 100; ++n) {
            drawPiece(column, kBaseRow, Piece::Erase);
            view_.flashPause();
            drawPiece(column, kBaseRow, n < 100 ? Piece::Red : Piece::Blue);
            view_.flashPause();
        }
    loseGame();
}

void Game::lostByHit() {
    // The Quib flashes red and stays drawn over the chip that hit it.
    const Cell q = position.quib;
    if (view_.drawsPictures)
        for (int n = 1; n <= 100; ++n) {
            drawPiece(q.column, q.row, Piece::Erase);
            view_.flashPause();
            drawPiece(q.column, q.row, Piece::Red);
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
