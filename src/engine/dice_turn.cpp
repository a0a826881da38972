// The dice's turn as the game shows it: the roll button, the advance of each
// rolled chip with its send-backs, and the two ways of losing.
#include "game.h"

#include "advance.h"
#include "format.h"
#include "texts/texts.h"

namespace quib {

namespace {
// Shows each step of the advance as the rule takes it; keeps how a lost game
// ended, for the game to show once the rule is done.
struct ShownAdvance {
    Game& game;
    Event::Kind ending = Event::Kind::AdvanceChecked; // or LostAtBaseRow, LostByHit
    int endColumn = 0;

    void add(Event::Kind kind, Cell from, Cell to) {
        using Kind = Event::Kind;
        switch (kind) {
        case Kind::ChipAdvanced:
            game.drawPiece(from.column, from.row, Piece::Erase);
            game.drawPiece(to.column, to.row, Piece::Blue);
            game.playerToMove = true; // from here on the player is to move
            break;
        case Kind::QuibSentBack:
            game.drawPiece(from.column, from.row, Piece::Erase);
            game.drawPiece(to.column, to.row, Piece::Red);
            break;
        case Kind::ChipSentBack:
            game.drawPiece(from.column, from.row, Piece::Erase);
            game.drawPiece(to.column, to.row, Piece::Blue);
            game.points = addSaturated32(game.points, 1);
            break;
        case Kind::PointLost:
            game.points = addSaturated32(game.points, -1);
            break;
        case Kind::NeighboursChecked:
        case Kind::AdvanceChecked:
            game.showPoints();
            break;
        case Kind::LostAtBaseRow:
        case Kind::LostByHit:
            ending = kind;
            endColumn = from.column;
            break;
        case Kind::Passed:
        case Kind::QuibMoved:
        case Kind::Won:
            break; // steps of a press, never of a roll
        }
    }
};
} // namespace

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
    ShownAdvance shown{*this};
    if (!advanceChips(position, roll, shown)) return;
    // A lost game moves no further chip.
    if (shown.ending == Event::Kind::LostAtBaseRow)
        lostAtBaseRow(shown.endColumn);
    else
        lostByHit();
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
