// The player's turn as the game shows it: a press on the board, the Quib's
// step and the chips it sends back, the pass, and the win.
#include "game.h"

#include "format.h"
#include "moves.h"
#include "texts/texts.h"

namespace quib {

namespace {
// The number of the open interval ((k - 1) size, k size) that holds v, if
// one does: a value on a grid line lies in none. Each bound is an exact
// multiple of the cell size, so the division only guesses k (v is at least
// -size here); the bounds decide.
std::optional<int> openCell(float v, float size) {
    int k = static_cast<int>(v / size) + 1;
    if (!(static_cast<float>(k - 1) * size < v)) --k; // rounded up onto a line, or v below 0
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

namespace {
// Shows each step of a press as the rule takes it.
struct ShownMove {
    Game& game;
    View& view;

    void add(Event::Kind kind, Cell from, Cell to) {
        using Kind = Event::Kind;
        switch (kind) {
        case Kind::Passed:
            if (view.drawsPictures) view.drawEmblem(440, 380, 7, {255, 0, 0});
            break;
        case Kind::QuibMoved:
            game.drawPiece(from.column, from.row, Piece::Erase);
            game.drawPiece(to.column, to.row, Piece::Red);
            break;
        case Kind::ChipSentBack:
            game.drawPiece(from.column, from.row, Piece::Erase);
            game.drawPiece(to.column, to.row, Piece::Blue);
            game.points = addSaturated32(game.points, 1);
            break;
        case Kind::NeighboursChecked:
            game.showPoints();
            break;
        case Kind::Won: // the game shows the win once the rule is done
        case Kind::ChipAdvanced:
        case Kind::LostAtBaseRow:
        case Kind::QuibSentBack:
        case Kind::PointLost:
        case Kind::AdvanceChecked:
        case Kind::LostByHit:
            break; // steps of a roll, never of a press
        }
    }
};
} // namespace

void Game::pressBoard(float x, float y) {
    if (!playerToMove) return;
    const std::optional<Cell> cell = pressedCell(x, y);
    if (!cell) return;
    const std::optional<Move> move = moveFor(position, *cell);
    if (!move) return;    // nothing, or blocked: the player is still to move
    playerToMove = false; // a move or a pass hands the turn to the dice
    ShownMove shown{*this, view_};
    if (makeMove(position, *move, shown))
        winGame();
    else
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
