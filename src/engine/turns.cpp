// The two turns as the game shows them. The dice's: the roll button, the
// advance of each rolled chip with its send-backs, and the two ways of losing.
// The player's: a press on the board, the Quib's step and the chips it sends
// back, the pass, and the win. The rules take each step (advance.h, moves.h);
// the game shows it the moment it is taken, in the order of the view calls
// it has always made, and shows the end of a game once the rule is done.
#include "game.h"

#include "advance.h"
#include "format.h"
#include "moves.h"
#include "texts/texts.h"

namespace quib {

namespace {
// A piece left `from` for `to`: its old cell erased, then the piece drawn in its colour.
void showStep(Game& game, Cell from, Cell to, Piece colour) {
    game.drawPiece(from.column, from.row, Piece::Erase);
    game.drawPiece(to.column, to.row, colour);
}

// A chip beside the Quib went back to row 1, for a point.
void showChipSentBack(Game& game, Cell from, Cell to) {
    showStep(game, from, to, Piece::Blue);
    game.points = addSaturated32(game.points, 1);
}

// The steps of a roll.
struct ShownAdvance {
    Game& game;
    int baseRowLoss = 0; // the column whose chip reached the base row

    void add(Event::Kind kind, Cell from, Cell to) {
        using Kind = Event::Kind;
        switch (kind) {
        case Kind::ChipAdvanced:
            showStep(game, from, to, Piece::Blue);
            game.playerToMove = true; // from here on the player is to move
            break;
        case Kind::LostAtBaseRow:
            baseRowLoss = from.column;
            break;
        case Kind::QuibSentBack:
            showStep(game, from, to, Piece::Red);
            break;
        case Kind::ChipSentBack:
            showChipSentBack(game, from, to);
            break;
        case Kind::NeighboursChecked:
        case Kind::AdvanceChecked:
            game.showPoints();
            break;
        case Kind::PointLost:
            game.points = addSaturated32(game.points, -1);
            break;
        default: // the hit; the steps of a press
            break;
        }
    }
};

// The steps of a press on the board.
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
            showStep(game, from, to, Piece::Red);
            break;
        case Kind::ChipSentBack:
            showChipSentBack(game, from, to);
            break;
        case Kind::NeighboursChecked:
            game.showPoints();
            break;
        default: // the win; the steps of a roll
            break;
        }
    }
};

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
    if (shown.baseRowLoss)
        lostAtBaseRow(shown.baseRowLoss);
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
