// The game's pictures, each composed once on a canvas: the board's grid and
// pieces, the free area's dice, squares, roll history, roll markers, column
// numbers and emblems, the night picture, and the statistics chart. The
// desktop's windows and the web page call them with their own painters; the
// numbers, colours and order here are the whole of how each picture looks.
#pragma once

#include "canvas.h"
#include "engine/board.h"
#include "geometry.h"
#include "port.h"
#include "presenter.h"
#include "review.h"

#include <cstdint>

namespace quib {

// An opaque colour, as an emblem is drawn in.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

} // namespace quib

namespace quib::pictures {

// The free area's size in window units, and where the board stands on it.
inline constexpr double kAreaWidth = 495, kAreaHeight = 400;
inline constexpr double kBoardLeft = 168, kBoardTop = 40;

// The free area by day and by night, and the board's background.
inline constexpr Rgba kDay{0, 255, 0, 255};
inline constexpr Rgba kNight{0, 0, 128, 255}; // palette colour 1
inline constexpr Rgba kBoardBackground{255, 0, 255, 255};
// The statistics chart's background.
inline constexpr Rgba kChartBackground{128, 255, 255, 255};

// The hint's outlines over the board, inside the cells and clear of the grid lines and of the
// pieces: their outer edge `inset` pixels in from the cell's, `press` pixels wide round the cell
// to press and `arrival` round the cell the Quib arrives on. Yellow stands out on the board's
// magenta and is no piece's colour.
struct HintOutline {
    Rgba colour;
    int press, arrival, inset;
};
inline constexpr HintOutline kHintOutline{{255, 255, 0, 255}, 3, 1, 2};

// --- the board (its canvas has the board's scale set here) -------------------------------
// Clears the board and draws its grid and the frame of its nine columns.
void boardGrid(Canvas& board, bool borderless);
// One piece, erased in the background or drawn red or blue with a black outline.
void piece(Canvas& board, const BoardGeometry& geometry, Cell cell, Piece how);

// --- the free area, in window units -----------------------------------------------------
bool isNight(const Canvas& area);
// The dice of `erased` drawn in the background, then those of `drawn`.
void dice(Canvas& area, const Roll& erased, const Roll& drawn);
// The three squares: dieOrder(place) is the die that gave roll(place).
void squares(Canvas& area, const PerRollPlace<int>& dieOrder, const Roll& roll);
// The numbers 1 to 9 under the history.
void columnNumbers(Canvas& area);
void historyBar(Canvas& area, int column, HistoryBar bar, int height, bool erase);
void historyFrame(Canvas& area);
// The markers over the board's columns, for a board whose left edge is at `boardLeft`.
void rollMarkers(Canvas& area, double boardLeft, bool borderless, const Roll& roll, int pairNumber);
// A circle inside a triangle of which the base and the left side are drawn, an arrow leaving
// the circle up and to the right, and an arc around the lower left corner.
void emblem(Canvas& area, float x, float y, float size, Rgb colour);
void passEmblem(Canvas& area);    // the small one in the lower right corner
void messageEmblem(Canvas& area); // the big one a click on the message line draws
// A click on the free area: the night colours, the dice's name down the left, the game's
// down the right, and the small emblem.
void night(Canvas& area);

// --- the statistics chart ---------------------------------------------------------------
// The bars of the won and lost shares, then the ruler between them and the reference lines
// over them, every outline and line in the chart's fore colour; cleared when there are no
// games.
void statisticsChart(Canvas& chart, const ChartValues& values);

// --- the review of a game -----------------------------------------------------------------
// The outlines of the move made and of the best move on the review's board.
inline constexpr Rgba kMadeOutline{255, 255, 0, 255};
inline constexpr Rgba kBestOutline{0, 160, 0, 255};
// The board of decision `index`: the position the player moved from, the cell
// the best move leads to outlined, the one the move made led to just inside
// that outline's place.
void reviewBoard(Canvas& board, const GameReview& review, std::size_t index);
// The chance to win before each decision as a line through the game, the loss
// of each costly move marked in red below it, and decision `index` as an
// upright line; by night on the night colour.
void reviewChart(Canvas& chart, const GameReview& review, std::size_t index, bool night);

} // namespace quib::pictures
