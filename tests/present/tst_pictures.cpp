// The pictures as steps: a piece on the board, the board's grid, the roll's
// display by day and by night, the night picture and the statistics chart,
// in window units of the painters the desktop gives them.
#include "present/areas.h"
#include "present/pictures.h"
#include "step_painter.h"
#include "texts/texts.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace quib;
using quib::test::StepPainter;

Q_DECLARE_METATYPE(quib::Cell)
Q_DECLARE_METATYPE(quib::Piece)
Q_DECLARE_METATYPE(quib::Rgba)

namespace {

constexpr Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255},
    blue{0, 0, 255, 255}, purple{128, 0, 128, 255};

// The board is 297 logical pixels square, the free area 497 x 405 with a scale of 495 x 400.
constexpr double kBoardPixels = 297;

void compareAt(const Step& step, std::array<double, 4> at) {
    for (std::size_t i = 0; i < 4; ++i) QCOMPARE(step.at[i], at[i]);
}

Roll roll(int a, int b, int c) {
    Roll r;
    r(1) = a;
    r(2) = b;
    r(3) = c;
    return r;
}

std::size_t count(const std::vector<Step>& steps, StepKind kind, Rgba pen) {
    return std::size_t(std::count_if(
        steps.begin(), steps.end(), [&](const Step& s) { return s.kind == kind && s.pen == pen; }));
}

// The game's typeface's advances of what the column numbers are made of (DejaVu Sans Bold: a
// space 713 and a digit 1425 of its 2048 units an em), other characters as StepPainter's.
class NumbersPainter : public StepPainter {
public:
    using StepPainter::StepPainter;
    double advance(const Font& font, std::string_view text) const override {
        const double em = std::round(font.points * 4 / 3) / 2048;
        double width = 0;
        for (char c : text) {
            if (c == ' ')
                width += 713 * em;
            else if (c >= '0' && c <= '9')
                width += 1425 * em;
            else
                width += StepPainter::advance(font, std::string_view(&c, 1));
        }
        return width;
    }
};

// The logical pixels a step paints within: its figure widened by half its pen on each side, an
// arc by the points along it.
struct Extent {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void add(double x, double y, double half) {
        left = std::min(left, x - half);
        top = std::min(top, y - half);
        right = std::max(right, x + half);
        bottom = std::max(bottom, y + half);
    }
};

Extent extentOf(const Step& s, const Painter& painter) {
    const double h = s.width / 2.0;
    const auto& a = s.at;
    Extent e;
    switch (s.kind) {
    case StepKind::Line:
        e.add(a[0], a[1], h);
        e.add(a[2], a[3], h);
        break;
    case StepKind::Text:
        e.add(a[0], a[1], 0);
        e.add(a[0] + painter.advance(s.font(), s.text),
              a[1] + painter.metrics(s.font()).lineSpacing, 0);
        break;
    case StepKind::Arc:
        for (int k = 0; k <= 64; ++k) {
            const double t = (s.startAngle + s.spanAngle * k / 64.0) / 16 * M_PI / 180;
            e.add(a[0] + a[2] / 2 * (1 + std::cos(t)), a[1] + a[3] / 2 * (1 - std::sin(t)), h);
        }
        break;
    default:
        e.add(a[0], a[1], h);
        e.add(a[0] + a[2], a[1] + a[3], h);
    }
    return e;
}

} // namespace

class TstPictures : public QObject {
    Q_OBJECT
private slots:
    void pieceIsACircleInItsCell_data();
    void pieceIsACircleInItsCell();
    void gridAndFrameOfEachBoard_data();
    void gridAndFrameOfEachBoard();
    void diceByDayAndNight_data();
    void diceByDayAndNight();
    void nightPicture();
    void partsOfTheFreeAreaHoldTheirFigures();
    void chartBarsReachTheShares();
};

void TstPictures::pieceIsACircleInItsCell_data() {
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<Piece>("piece");
    QTest::addColumn<Rgba>("fill");
    QTest::addColumn<Rgba>("outline");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("size");

    const Rgba back = pictures::kBoardBackground;
    // 0.066 pixels a unit: the centre of (5, 4) is at (2250, 1750), the radius 180 units.
    QTest::newRow("the Quib erased at (5, 4)")
        << false << Cell{5, 4} << Piece::Erase << back << back << 136.62 << 103.62 << 23.76;
    QTest::newRow("the Quib drawn red at (5, 9)")
        << false << Cell{5, 9} << Piece::Red << red << black << 136.62 << 268.62 << 23.76;
    // Borderless, 0.054 pixels a unit, column 1 one cell in.
    QTest::newRow("a chip drawn blue at (1, 1) borderless")
        << true << Cell{1, 1} << Piece::Blue << blue << black << 30.78 << 30.78 << 19.44;
    QTest::newRow("a chip in the margin at (0, 10)")
        << true << Cell{0, 10} << Piece::Blue << blue << black << 3.78 << 273.78 << 19.44;
}

void TstPictures::pieceIsACircleInItsCell() {
    QFETCH(bool, borderless);
    QFETCH(Cell, cell);
    QFETCH(Piece, piece);
    QFETCH(Rgba, fill);
    QFETCH(Rgba, outline);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, size);

    StepPainter painter(kBoardPixels, kBoardPixels);
    Canvas board(painter, pictures::kBoardBackground);
    pictures::boardGrid(board, borderless);
    painter.steps.clear();
    pictures::piece(board, BoardGeometry(borderless), cell, piece);
    QCOMPARE(painter.steps.size(), std::size_t(1));
    const Step& circle = painter.steps[0];
    QCOMPARE(circle.kind, StepKind::Ellipse);
    compareAt(circle, {left, top, size, size});
    QVERIFY(circle.filled);
    QCOMPARE(circle.fill, fill);
    QCOMPARE(circle.pen, outline);
    QCOMPARE(circle.width, 3);
}

void TstPictures::gridAndFrameOfEachBoard_data() {
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("frameStart");
    QTest::addColumn<double>("frameSize");
    // The frame runs 4490 units from the first column's edge.
    QTest::newRow("bordered") << false << 16 << 0.0 << 4490 * 0.066;
    QTest::newRow("borderless") << true << 18 << 27.0 << 4490 * 0.054;
}

void TstPictures::gridAndFrameOfEachBoard() {
    QFETCH(bool, borderless);
    QFETCH(int, lines);
    QFETCH(double, frameStart);
    QFETCH(double, frameSize);

    StepPainter painter(kBoardPixels, kBoardPixels);
    Canvas board(painter, pictures::kBoardBackground);
    board.setScale(1, 1); // what a board of the other variant left
    pictures::boardGrid(board, borderless);
    QCOMPARE(painter.clears.back(), pictures::kBoardBackground);
    QCOMPARE(painter.steps.size(), std::size_t(lines + 1));
    for (int i = 0; i < lines; ++i) {
        const Step& line = painter.steps[std::size_t(i)];
        QCOMPARE(line.kind, StepKind::Line);
        QCOMPARE(line.width, 1);
        QCOMPARE(line.pen, black);
    }
    // The last row line crosses the whole board, margin included.
    compareAt(painter.steps[std::size_t(lines - 1)],
              {0, borderless ? 270.0 : 264.0, kBoardPixels, borderless ? 270.0 : 264.0});
    const Step& frame = painter.steps.back();
    QCOMPARE(frame.kind, StepKind::Box);
    QVERIFY(!frame.filled);
    QCOMPARE(frame.width, 3);
    compareAt(frame, {frameStart, frameStart, frameSize, frameSize});
}

void TstPictures::diceByDayAndNight_data() {
    QTest::addColumn<Rgba>("back");
    QTest::addColumn<Rgba>("pips");
    QTest::newRow("day") << pictures::kDay << purple;
    QTest::newRow("night") << pictures::kNight << green;
}

void TstPictures::diceByDayAndNight() {
    QFETCH(Rgba, back);
    QFETCH(Rgba, pips);

    StepPainter painter(497, 405);
    Canvas area(painter, back);
    area.setScale(pictures::kAreaWidth, pictures::kAreaHeight);
    pictures::dice(area, roll(1, 3, 2), roll(9, 1, 7));
    // The old pips erased in the background, then the new ones.
    QCOMPARE(painter.steps.size(), std::size_t(6 + 17));
    QCOMPARE(count(painter.steps, StepKind::Ellipse, back), std::size_t(6));
    QCOMPARE(count(painter.steps, StepKind::Ellipse, pips), std::size_t(17));
    QCOMPARE(painter.steps[5].pen, back);
    QCOMPARE(painter.steps[6].pen, pips);
    // The first die's one pip at (275, 355), radius 2.
    const Point centre = area.toPixels(275, 355);
    const double r = 2 * area.scaleX();
    compareAt(painter.steps[0], {centre.x - r, centre.y - r, 2 * r, 2 * r});

    // The history's erased bars and baseline take the background too.
    painter.steps.clear();
    pictures::historyBar(area, 4, HistoryBar::Pairs, 3, true);
    pictures::historyFrame(area);
    QCOMPARE(painter.steps.front().pen, back);
    QCOMPARE(painter.steps.back().pen, back);
}

void TstPictures::nightPicture() {
    StepPainter painter(497, 405);
    Canvas area(painter, pictures::kDay);
    area.setScale(pictures::kAreaWidth, pictures::kAreaHeight);
    pictures::night(area);
    QCOMPARE(area.backColor(), pictures::kNight);
    QCOMPARE(painter.clears.back(), pictures::kNight);

    // Nine lines of the dice's name down the left, 31 of the game's name down the right, its
    // right end 3 units from the edge, then the small emblem in red.
    const std::string dice(texts::nightDice), quib(texts::nightQuib);
    std::vector<Step> left, right;
    for (const Step& s : painter.steps) {
        if (s.text == dice) left.push_back(s);
        if (s.text == quib) right.push_back(s);
    }
    QCOMPARE(left.size(), std::size_t(9));
    QCOMPARE(right.size(), std::size_t(31));
    QCOMPARE(left.front().fontSize, 14.0);
    QCOMPARE(left.front().at[0], area.toPixels(3, 0).x);
    QCOMPARE(left.front().pen, purple);
    const double rightEnd = right.front().at[0] + painter.advance(Font{8, false}, quib);
    QCOMPARE(rightEnd, area.toPixels(pictures::kAreaWidth - 3, 0).x);
    QVERIFY(right.back().at[1] > right.front().at[1]);
    QCOMPARE(painter.steps.size(), std::size_t(9 + 31 + 7));
    QCOMPARE(count(painter.steps, StepKind::Line, red) +
                 count(painter.steps, StepKind::Ellipse, red) +
                 count(painter.steps, StepKind::Arc, red),
             std::size_t(7));
}

// Each part of the free area that a phone shows apart holds every figure it may show, with
// every roll, every order of the dice and both boards.
void TstPictures::partsOfTheFreeAreaHoldTheirFigures() {
    const int orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    struct Cutout {
        const char* name;
        areas::Place place;
        std::function<void(Canvas&)> draw;
    };
    const Cutout cutouts[] = {
        {"the dice", areas::dice,
         [](Canvas& area) {
             for (int n = 1; n <= 9; ++n) pictures::dice(area, roll(n, n, n), roll(n, n, n));
         }},
        {"the pass emblem", areas::passEmblem, [](Canvas& area) { pictures::passEmblem(area); }},
        {"the history", areas::history,
         [](Canvas& area) {
             for (int column = 1; column <= 9; ++column) {
                 for (HistoryBar bar : {HistoryBar::Rolls, HistoryBar::Pairs})
                     pictures::historyBar(area, column, bar, 10, false);
             }
             pictures::historyFrame(area);
             pictures::columnNumbers(area);
             pictures::messageEmblem(area);
         }},
        {"the squares", areas::squares,
         [&](Canvas& area) {
             for (const auto& order : orders) {
                 for (int n = 1; n <= 9; ++n)
                     pictures::squares(area, roll(order[0], order[1], order[2]), roll(n, n, n));
             }
         }},
        {"the roll markers", areas::rollMarkers(),
         [](Canvas& area) {
             for (bool borderless : {false, true}) {
                 for (int n = 1; n <= 9; ++n)
                     pictures::rollMarkers(area, pictures::kBoardLeft, borderless, roll(n, n, n),
                                           n);
             }
         }},
    };
    for (const Cutout& part : cutouts) {
        NumbersPainter painter(497, 405);
        Canvas area(painter, pictures::kDay);
        area.setScale(pictures::kAreaWidth, pictures::kAreaHeight);
        area.setFontSize(8.25);
        area.setFontBold(true);
        part.draw(area);
        QVERIFY2(!painter.steps.empty(), part.name);
        const areas::Place& p = part.place;
        for (const Step& step : painter.steps) {
            const Extent e = extentOf(step, painter);
            const bool inside = e.left >= p.left && e.top >= p.top && e.right <= p.left + p.width &&
                                e.bottom <= p.top + p.height;
            QVERIFY2(inside, qPrintable(QString("%1: a step within %2, %3 to %4, %5")
                                            .arg(part.name)
                                            .arg(e.left)
                                            .arg(e.top)
                                            .arg(e.right)
                                            .arg(e.bottom)));
        }
    }
}

void TstPictures::chartBarsReachTheShares() {
    StepPainter painter(125, 157);
    Canvas chart(painter, pictures::kChartBackground);
    pictures::statisticsChart(chart, ChartValues{false, 0.375f, 0.625f});
    const Step& won = painter.steps.at(0);
    const Step& lost = painter.steps.at(1);
    QCOMPARE(won.fill, red);
    QCOMPARE(lost.fill, blue);
    // The scale runs upwards from 0 at the bars' feet.
    QCOMPARE(won.at[1], chart.toPixels(0, 0.375).y);
    QCOMPARE(won.at[1] + won.at[3], chart.toPixels(0, 0).y);
    QCOMPARE(lost.at[1], chart.toPixels(1, 0.625).y);
    QCOMPARE(lost.at[0], won.at[0] + won.at[2]);
    QCOMPARE(count(painter.steps, StepKind::Text, black), std::size_t(2));

    // With no games the chart is only cleared.
    pictures::statisticsChart(chart, ChartValues{});
    QVERIFY(painter.steps.empty());
    QCOMPARE(painter.clears.back(), pictures::kChartBackground);
}

QTEST_APPLESS_MAIN(TstPictures)
#include "tst_pictures.moc"
