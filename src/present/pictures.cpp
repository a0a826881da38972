/*
 * Draws every picture of the game on a Canvas: the board's grid and pieces, the free area's dice,
 * squares, column numbers, roll history, markers and emblems, the night backdrop, the statistics
 * chart, and a reviewed game's board and chance chart. The Canvas keeps its draw width, fill
 * style, fill colour and scale between calls, so each function sets what it relies on before
 * drawing. A figure is erased by drawing it again in a background colour, so an erasing call has
 * to repeat the drawing call's coordinates and width. isNight compares the canvas's back colour
 * with kNight, which night() sets, and the dice, history frame and review chart pick their colours
 * by that.
 */
#include "pictures.h"

#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quib::pictures {

namespace {

constexpr Rgba rgb(int r, int g, int b) {
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255};
}

constexpr Rgba kBlack = rgb(0, 0, 0);

Rgba background(const Canvas& area) {
    return area.backColor();
}

// Pips are offsets inside a 50-unit square whose top left is (x, y); each is a circle of radius 2
// drawn with width 1. Row 0 is empty and only indexes 1 to 9 are drawn.
void dieFace(Canvas& area, int n, double x, double y, Rgba colour) {
    static const std::vector<std::pair<int, int>> pips[10] = {
        {},
        {{25, 25}},
        {{20, 20}, {30, 30}},
        {{20, 28}, {25, 20}, {30, 28}},
        {{25, 17}, {17, 25}, {25, 33}, {33, 25}},
        {{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}},
        {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}},
        {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 25}, {33, 29}, {25, 33}},
        {{17, 17}, {25, 17}, {33, 17}, {17, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}},
        {{17, 17}, {25, 17}, {33, 17}, {17, 25}, {25, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}},
    };
    // Keeps the index inside pips: any n outside 1 to 9 draws nothing.
    if (n < 1 || n > 9) return;
    area.setDrawWidth(1);
    for (auto [dx, dy] : pips[n]) area.circle(x + dx, y + dy, 2, colour);
}

} // namespace

// --- the board -----------------------------------------------------------------------------

void boardGrid(Canvas& board, bool borderless) {
    board.cls();
    board.setFillColor(kBoardBackground);
    board.setFillStyle(Canvas::FillStyle::Transparent);
    board.setDrawWidth(1);
    const BoardGeometry geometry(borderless);
    const double cell = BoardGeometry::kCell, margin = geometry.margin();
    // Makes both axes span extent() units (4500, or 5500 with the margin), so BoardGeometry's
    // board units are used directly below.
    board.setScaleHeight(geometry.extent());
    board.setScaleWidth(geometry.extent());
    const double bottom = board.scaleHeight(), right = board.scaleWidth();
    // Borderless: the eight column lines run from y 500 to 5000 at x 1000 to 4500, while the ten
    // row lines at y 500 to 5000 run across the whole width, margin included.
    if (borderless) {
        // The lines between the columns stop at the margin; those between the rows cross it.
        for (int i = 1; i <= 8; ++i)
            board.line(margin + cell * i, margin, margin + cell * i, bottom - margin);
        for (int i = 1; i <= 10; ++i) board.line(0, cell * i, right, cell * i);
    } else {
        for (int i = 1; i <= 8; ++i) {
            board.line(cell * i, 0, cell * i, bottom);
            board.line(0, cell * i, right, cell * i);
        }
    }
    // The frame of the nine columns, ten units short of their far edges.
    board.setDrawWidth(3);
    // Bordered, this is the box from (0, 0) to (4490, 4490), drawn three wide with no fill because
    // the fill style is Transparent.
    board.box(margin, margin, margin + 9 * cell - 10, margin + 9 * cell - 10);
}

void piece(Canvas& board, const BoardGeometry& geometry, Cell cell, Piece how) {
    board.setFillStyle(Canvas::FillStyle::Solid);
    // Any piece other than Red is filled blue; Erase then overrides both the fill and the outline
    // with the board background, covering a piece drawn there before.
    board.setFillColor(how == Piece::Red ? rgb(255, 0, 0) : rgb(0, 0, 255));
    Rgba outline = kBlack;
    if (how == Piece::Erase) {
        board.setFillColor(kBoardBackground);
        outline = kBoardBackground;
    }
    board.setDrawWidth(3);
    // A circle of radius 180 at the cell's centre: column 1 on the bordered board has its centre
    // at x = 0 + 500 - 250 = 250.
    board.circle(geometry.centreX(cell.column), geometry.centreY(cell.row), 180, outline);
}

// --- the free area -------------------------------------------------------------------------

bool isNight(const Canvas& area) {
    return background(area) == kNight;
}

void dice(Canvas& area, const Roll& erased, const Roll& drawn) {
    const Rgba back = isNight(area) ? kNight : kDay;
    const Rgba colour = isNight(area) ? rgb(0, 255, 0) : rgb(128, 0, 128);
    // The old faces are wiped before the new ones are drawn at the same places (x 250, 290, 330; y
    // 330); in the other order, pips shared by both faces would be wiped.
    for (int k = 1; k <= 3; ++k) dieFace(area, erased(k), 210 + 40 * k, 330, back);
    for (int k = 1; k <= 3; ++k) dieFace(area, drawn(k), 210 + 40 * k, 330, colour);
}

void squares(Canvas& area, const PerRollPlace<int>& d, const Roll& roll) {
    area.setDrawWidth(4);
    const Rgba colours[3] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)};
    for (int k = 1; k <= 3; ++k) {
        // Corners (a, a) and (b, b): for k = 1, d(1) = 0 and roll(1) = 5, a = 10 and b = 50 + 40 -
        // 10 = 80.
        const double a = (d(k) + k) * 10, b = 10 * roll(k) + 40 - 10 * k;
        area.box(a, a, b, b, colours[k - 1]);
    }
}

void columnNumbers(Canvas& area) {
    // Each with a blank on either side, one right after the other.
    double x = 12;
    for (int i = 1; i <= 9; ++i) {
        const std::string number = ' ' + std::to_string(i) + ' ';
        area.text(x, 262, number);
        // Each number starts where the previous one's measured width ends, so the spacing follows
        // the font rather than a fixed step.
        x += area.textWidth(number);
    }
}

void historyBar(Canvas& area, int i, HistoryBar bar, int height, bool erase) {
    const bool pair = bar == HistoryBar::Pairs;
    area.setDrawWidth(3);
    // Pair bars stand 3 units right of the others in each 16-unit slot: i = 2 with height 3 is a
    // line at x = 38 from y 260 up to 230. Erasing repeats the same line in the back colour.
    const double x = 16 * i + (pair ? 6 : 3);
    const Rgba colour = erase ? background(area) : pair ? rgb(149, 0, 149) : rgb(149, 149, 0);
    area.line(x, 260, x, 260 - 10 * height, colour);
}

void historyFrame(Canvas& area) {
    area.setDrawWidth(3);
    // The axis at x = 7 from y 160 to 260; the ten grid lines at y 250 down to 160 each carry a
    // short tick from x 7 to 14 in the tick colour.
    area.line(7, 260, 7, 160, kBlack);
    area.setDrawWidth(1);
    const Rgba tick = isNight(area) ? rgb(0, 255, 0) : rgb(0, 0, 128);
    for (int i = 1; i <= 10; ++i) {
        const double y = 260 - 10 * i;
        area.line(7, y, 150, y, rgb(14, 0, 14));
        area.line(7, y, 14, y, tick);
    }
    area.setDrawWidth(3);
    // Drawn last, in the back colour, over the baseline at y 260.
    area.line(7, 260, 150, 260, background(area));
}

void rollMarkers(Canvas& area, double boardLeft, bool borderless, const Roll& roll,
                 int pairNumber) {
    area.setDrawWidth(2);
    const double left = boardLeft;
    // Slot edges of column c: bordered, 33 units a column, so c = 1 runs from left + 7 to left +
    // 27; borderless, 27 units a column, so c = 1 runs from left + 36 to left + 52.
    auto x1 = [&](int c) { return borderless ? left + 27 * c + 9 : left + 33 * c - 26; };
    auto x2 = [&](int c) { return borderless ? left + 27 * c + 25 : left + 33 * c - 6; };
    for (int i = 1; i <= 9; ++i) {
        // Every slot in both rows is wiped first. Then each die's column is marked in the lower
        // row (y 25 to 30), and the pair number, when above 0, in the upper row (y 15 to 20).
        area.box(x1(i), 25, x2(i), 30, background(area));
        area.box(x1(i), 15, x2(i), 20, background(area));
    }
    const Rgba marker = rgb(255, 0, 255);
    for (int k = 1; k <= 3; ++k) {
        area.box(x1(roll(k)), 25, x2(roll(k)), 30, marker);
        if (k == 1 && pairNumber > 0) area.box(x1(pairNumber), 15, x2(pairNumber), 20, marker);
    }
}

void emblem(Canvas& area, float x, float y, float size, Rgb c) {
    const Rgba colour{c.r, c.g, c.b, 255};
    // The circle of radius s at (X, Y) is the incircle of an equilateral triangle with its lower
    // corners at X ± q on y = Y + s and its apex at (X, Y - 2s); its base and left side are drawn.
    // For size 7, q is about 12.12.
    const double X = std::floor(x), Y = std::floor(y), s = size, q = s * std::sqrt(3.0);
    area.setDrawWidth(1);
    area.circle(X, Y, s, colour);
    area.line(X - q, Y + s, X + q, Y + s, colour);
    area.line(X - q, Y + s, X, Y - 2 * s, colour);
    area.line(X + s / 2, Y - q / 2, X + 3 * s / 4, Y - 3 * q / 4, colour);
    area.line(X + 3 * s / 4, Y - 3 * q / 4, X + 3 * s / 4 - q / 8, Y - 3 * q / 4 + s / 8, colour);
    area.line(X + 3 * s / 4, Y - 3 * q / 4, X + 3 * s / 4, Y - 3 * q / 4 + s / 4, colour);
    area.arc(X - q, Y + s, q, 5.6, 1.58, colour);
}

void passEmblem(Canvas& area) {
    emblem(area, 440, 380, 7, {255, 0, 0});
}

void messageEmblem(Canvas& area) {
    emblem(area, 90, 209, 20, {255, 0, 0});
}

void night(Canvas& area) {
    // Nine lines of the dice text in shrinking sizes, each placed one text height of its own size
    // below the last, then 31 lines of the Quib text at 8 points, ending 3 units short of the
    // right edge.
    area.cls();
    area.setBackColor(kNight);
    area.setForeColor(rgb(128, 0, 128));
    // Lines one under the other from the top, each as high as its font's line.
    const double sizes[9] = {14, 12, 12, 10, 10, 8, 8, 8, 8};
    double y = 0;
    for (double g : sizes) {
        area.setFontSize(g);
        area.text(3, y, texts::nightDice);
        y += area.textHeight();
    }
    area.setFontSize(8);
    const double x = area.scaleWidth() - (area.textWidth(texts::nightQuib) + 3);
    y = 0;
    for (int i = 1; i <= 31; ++i) {
        area.text(x, y, texts::nightQuib);
        y += area.textHeight();
    }
    passEmblem(area);
}

// --- the statistics chart ------------------------------------------------------------------

void statisticsChart(Canvas& b, const ChartValues& results) {
    // With no results the chart is only cleared.
    if (results.empty) {
        b.cls();
        return;
    }
    // x runs from -0.8 at the left to 2.5 at the right and y from -0.1 at the bottom to 1.1 at the
    // top, so the bars grow upwards: won over x 0 to 1, lost over 1 to 2.
    b.setScaleCorners(-0.8, 1.1, 2.5, -0.1);
    b.setFillStyle(Canvas::FillStyle::Solid);
    b.setFillColor(rgb(255, 0, 0));
    b.box(0, 0, 1, results.won);
    b.setFillColor(rgb(0, 0, 255));
    b.box(1, 0, 2, results.lost);

    b.line(1, 0, 1, 1);
    // The labels' tops stand 0.05 above their lines, so that they read level with them.
    b.text(-0.7, 0.3, "1/4");
    b.line(0, 0.25, 2, 0.25);
    b.text(-0.7, 0.8, "3/4");
    b.line(0, 0.75, 2, 0.75);

    // Ticks centred on x = 1 shorten as the fractions get finer: 0.8 units wide at the halves, 0.4
    // at the eighths, 0.2 at the sixteenths.
    b.line(0.6, 1, 1.4, 1);
    b.line(0.6, 0.5, 1.4, 0.5);
    for (double y : {0.125, 0.375, 0.625, 0.875}) b.line(0.8, y, 1.2, y);
    for (double y : {0.0625, 0.1875, 0.3125, 0.4375, 0.5625, 0.6875, 0.8125, 0.9375})
        b.line(0.9, y, 1.1, y);

    // Thirds over the outer half of each bar.
    const double third = 1.0 / 3;
    b.line(0, third, 0.5, third);
    b.line(1.5, third, 2, third);
    b.line(0, 2 * third, 0.5, 2 * third);
    b.line(1.5, 2 * third, 2, 2 * third);
}

// --- the review of a game -----------------------------------------------------------------

void reviewBoard(Canvas& board, const GameReview& review, std::size_t index) {
    boardGrid(board, review.borderless);
    // An index past the last decision leaves the bare grid.
    if (index >= review.decisions.size()) return;
    const ReviewedDecision& d = review.decisions[index];
    const BoardGeometry geometry(review.borderless);
    // The position before the decision: the Quib in red, then one blue chip in each column at the
    // row chipRows gives.
    piece(board, geometry, d.before.quib, Piece::Red);
    for (int column = 1; column <= kColumns; ++column)
        piece(board, geometry, {column, d.before.chipRows(column)}, Piece::Blue);
    board.setFillStyle(Canvas::FillStyle::Transparent);
    // Both outside the piece (its radius 180 and outline) and inside the cell, the best move's
    // outer.
    board.setDrawWidth(3);
    auto outline = [&](Cell cell, double half, Rgba colour) {
        const double x = geometry.centreX(cell.column), y = geometry.centreY(cell.row);
        board.box(x - half, y - half, x + half, y + half, colour);
    };
    // The best move's box is drawn first, then the move made at 208 inside it; when both are the
    // same cell, both boxes show, one inside the other.
    outline(d.bestTo, 234, kBestOutline);
    outline(d.madeTo, 208, kMadeOutline);
}

void reviewChart(Canvas& chart, const GameReview& review, std::size_t index, bool night) {
    chart.setBackColor(night ? kNight : kChartBackground);
    chart.cls();
    const std::size_t n = review.decisions.size();
    if (n == 0) return;
    const Rgba fore = night ? rgb(0, 255, 0) : kBlack;
    const Rgba line = night ? rgb(255, 255, 0) : rgb(0, 0, 255);
    // x runs over decision indices. With n = 11, right is 10 and pad 0.65; with a single decision,
    // right stays 1 so the scale still has width.
    const double right = std::max<double>(1.0, double(n) - 1);
    const double pad = 0.05 * right + 0.15;
    chart.setScaleCorners(-pad, 1.08, right + pad, -0.08);
    chart.setFillStyle(Canvas::FillStyle::Solid);
    chart.setDrawWidth(1);
    // The quarters of the chance, the middle one across.
    for (double y : {0.25, 0.5, 0.75})
        chart.line(0, y, right, y, y == 0.5 ? fore : rgb(128, 128, 128));
    chart.line(0, 0, right, 0, fore);
    chart.line(0, 1, right, 1, fore);
    // The decision shown.
    chart.setDrawWidth(2);
    chart.line(double(index), 0, double(index), 1, rgb(128, 128, 128));
    chart.setDrawWidth(2);
    for (std::size_t i = 1; i < n; ++i) {
        // Joins each decision's chanceBefore to the next one's, under the dots drawn afterwards.
        chart.line(double(i - 1), review.decisions[i - 1].chanceBefore, double(i),
                   review.decisions[i].chanceBefore, line);
    }
    // A dot a decision; a costly move's loss as a red stroke down to what it kept.
    const double dot = 3 / std::abs(chart.scaleX());
    for (std::size_t i = 0; i < n; ++i) {
        const ReviewedDecision& d = review.decisions[i];
        // Set again for each dot, because a costly decision before it left the fill red.
        chart.setFillColor(line);
        chart.circle(double(i), d.chanceBefore, dot, line);
        if (!d.costly()) continue;
        chart.setDrawWidth(3);
        chart.line(double(i), d.chanceBefore, double(i), d.chanceMade, rgb(255, 0, 0));
        chart.setFillColor(rgb(255, 0, 0));
        chart.circle(double(i), d.chanceMade, 1.6 * dot, rgb(255, 0, 0));
        // Back to width 2 after the red stroke, so the next dot's outline is 2 wide again.
        chart.setDrawWidth(2);
    }
}

} // namespace quib::pictures
