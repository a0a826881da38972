// The player's turn as the game shows it: a press on the board, the Quib's
// step and the chips it sends back, the pass, and the win.
#include "game.h"

#include "format.h"
#include "moves.h"
#include "texts/texts.h"

#include <cmath>

namespace quib {

namespace {
// The number of the open interval ((k - 1) size, k size) that holds v, if
// one does: a value on a grid line lies in none. Each bound is an exact
// multiple of the cell size, so the division only guesses k; the bounds decide.
std::optional<int> openCell(float v, float size) {
    int k = static_cast<int>(std::floor(v / size)) + 1;
    if (!(static_cast<float>(k - 1) * size < v)) --k; // the division rounded up onto the line
    if (static_cast<float>(k - 1) * size < v && v < static_cast<float>(k) * size) return k;
    return std::nullopt;
}
} // namespace

std::optional<Cell> Game::pressedCell(float x, float y) const {
    // The board reports presses only on its own surface.
    const float extent = static_cast<float>(boardExtent());
    if (!(x >= 0 && x <= extent && y >= 0 && y <= extent)) return std::nullopt;
    const float size = static_cast<float>(cellSize);
    if (position.borderless) { // the margin is column and row 0
        x -= size;
        y -= size;
    }
    const std::optional<int> column = openCell(x, size), row = openCell(y, size);
    if (!column || !row) return std::nullopt;
    return Cell{*column, *row};
}

void Game::pressBoard(float x, float y) {
    if (!playerToMove) return;
    const std::optional<Cell> cell = pressedCell(x, y);
    if (!cell) return;
    const std::optional<Move> move = moveFor(position, *cell);
    if (!move) return; // nothing, or blocked: the player is still to move
    Report report;
    makeMove(position, *move, report);
    playerToMove = false;
    showMove(report);
}

void Game::showMove(const Report& report) {
    using Kind = Event::Kind;
    for (const Event& e : report) {
        switch (e.kind) {
        case Kind::Passed:
            if (view_.drawsPictures) view_.drawEmblem(440, 380, 7, {255, 0, 0});
            break;
        case Kind::QuibMoved:
            drawPiece(e.column, e.row, Piece::Erase);
            drawPiece(e.toColumn, e.toRow, Piece::Red);
            break;
        case Kind::ChipSentBack:
            drawPiece(e.column, e.row, Piece::Erase);
            drawPiece(e.toColumn, e.toRow, Piece::Blue);
            points = addSaturated32(points, 1);
            break;
        case Kind::NeighboursChecked:
            showPoints();
            break;
        case Kind::Won:
            winGame();
            return;
        case Kind::ChipAdvanced:
        case Kind::LostAtBaseRow:
        case Kind::QuibSentBack:
        case Kind::PointLost:
        case Kind::AdvanceChecked:
        case Kind::LostByHit:
            break; // steps of a roll, never of a press
        }
    }
    setMessage(texts::rollPrompt(language));
}

void Game::winGame() {
    gamesWon = addSaturated(gamesWon, 1);
    // The Quib flashes blue and ends red on its goal.
    const Cell q = position.quib;
    if (view_.drawsPictures)
        for (int n = 1; n <= 100; ++n) {
            drawPiece(q.column, q.row, Piece::Erase);
            view_.flashPause();
            drawPiece(q.column, q.row, n < 100 ? Piece::Blue : Piece::Red);
            view_.flashPause();
        }
    setMessage(texts::youWin(language));
    view_.showStatisticsModal();
    if (bet > 0) settleWin();
    newGame();
}

} // namespace quib
