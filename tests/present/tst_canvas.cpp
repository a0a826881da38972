// The canvas: where each drawing call's step lands on a scale, the current
// position after each call, the prints and tabs, and the record of the steps
// that can still show.
#include "step_painter.h"

#include <QtTest>

#include <string>

using namespace quib;
using quib::test::StepPainter;

namespace {

constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

} // namespace

class TstCanvas : public QObject {
    Q_OBJECT
private slots:
    void stepsLandOnTheScale_data();
    void stepsLandOnTheScale();
    void currentPositionFollowsEachCall();
    void recordKeepsWhatStillShows();
    void recordIsDroppedBeyondItsCap();
};

// The painter is 200 x 100 logical pixels.
void TstCanvas::stepsLandOnTheScale_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QList<double>>("scale"); // corners x1, y1, x2, y2; empty: pixels
    QTest::addColumn<QList<double>>("args");
    QTest::addColumn<QList<double>>("at");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("spanAngle");

    QTest::newRow("line in pixels") << "line" << QList<double>{} << QList<double>{10, 20, 30, 40}
                                    << QList<double>{10, 20, 30, 40} << 0 << 0;
    QTest::newRow("line on a shifted scale")
        << "line" << QList<double>{5, 0, 105, 50} << QList<double>{5, 0, 105, 50}
        << QList<double>{0, 0, 200, 100} << 0 << 0;
    // y runs upwards: the rectangle is turned to run right and down.
    QTest::newRow("box on a flipped scale")
        << "box" << QList<double>{0, 10, 20, 0} << QList<double>{2, 3, 6, 8}
        << QList<double>{20, 20, 40, 50} << 0 << 0;
    QTest::newRow("box drawn from its far corner")
        << "box" << QList<double>{} << QList<double>{60, 50, 10, 20}
        << QList<double>{10, 20, 50, 30} << 0 << 0;
    // 10 pixels a unit across, 2 down: the radius counts in x units both ways.
    QTest::newRow("circle on a stretched scale")
        << "circle" << QList<double>{0, 0, 20, 50} << QList<double>{5, 10, 2}
        << QList<double>{30, 0, 40, 40} << 0 << 0;
    // 5.6 rad is 320.86 degrees; on to 1.58 rad it turns 129.67 degrees.
    QTest::newRow("arc over the full turn")
        << "arc" << QList<double>{} << QList<double>{50, 50, 10, 5.6, 1.58}
        << QList<double>{40, 40, 20, 20} << 5134 << 2075;
    QTest::newRow("arc of equal angles is a circle")
        << "arc" << QList<double>{} << QList<double>{50, 50, 10, 1, 1}
        << QList<double>{40, 40, 20, 20} << 917 << 5760;
    QTest::newRow("arc on a flipped scale turns the same way")
        << "arc" << QList<double>{0, 100, 200, 0} << QList<double>{50, 50, 10, 0, 1.5707963}
        << QList<double>{40, 40, 20, 20} << 0 << 1440;
}

void TstCanvas::stepsLandOnTheScale() {
    QFETCH(QString, figure);
    QFETCH(QList<double>, scale);
    QFETCH(QList<double>, args);
    QFETCH(QList<double>, at);
    QFETCH(int, startAngle);
    QFETCH(int, spanAngle);

    StepPainter painter;
    Canvas canvas(painter);
    if (!scale.isEmpty()) canvas.setScaleCorners(scale[0], scale[1], scale[2], scale[3]);
    canvas.setDrawWidth(3);
    canvas.setFillStyle(Canvas::FillStyle::Solid);
    canvas.setFillColor(blue);
    StepKind kind = StepKind::Line;
    if (figure == "line") {
        canvas.line(args[0], args[1], args[2], args[3], red);
    } else if (figure == "box") {
        kind = StepKind::Box;
        canvas.box(args[0], args[1], args[2], args[3], red);
    } else if (figure == "circle") {
        kind = StepKind::Ellipse;
        canvas.circle(args[0], args[1], args[2], red);
    } else {
        kind = StepKind::Arc;
        canvas.arc(args[0], args[1], args[2], args[3], args[4], red);
    }
    QCOMPARE(painter.steps.size(), std::size_t(1));
    const Step& step = painter.steps[0];
    QCOMPARE(step.kind, kind);
    for (int i = 0; i < 4; ++i) QCOMPARE(step.at[std::size_t(i)], at[i]);
    QCOMPARE(step.width, 3);
    QCOMPARE(step.pen, red);
    // Boxes and circles take the fill; an arc never does.
    QCOMPARE(step.filled, kind == StepKind::Box || kind == StepKind::Ellipse);
    QCOMPARE(step.startAngle, startAngle);
    QCOMPARE(step.spanAngle, spanAngle);
}

void TstCanvas::currentPositionFollowsEachCall() {
    StepPainter painter;
    Canvas canvas(painter);
    // 2 pixels a unit both ways, the left edge at 5.
    canvas.setScaleCorners(5, 0, 105, 50);
    auto at = [&] { return Point{canvas.currentX(), canvas.currentY()}; };

    canvas.line(10, 11, 20, 21);
    QCOMPARE(at(), (Point{20, 21}));
    canvas.box(30, 31, 40, 41);
    QCOMPARE(at(), (Point{40, 41}));
    canvas.circle(50, 20, 3);
    QCOMPARE(at(), (Point{50, 20}));
    canvas.arc(60, 22, 3, 0, 1);
    QCOMPARE(at(), (Point{60, 22}));

    // A print's top left is the current position; a separator moves past it (6 pixels a
    // character, 3 units), a line end to the left edge one line (13 pixels) down.
    canvas.setForeColor(blue);
    canvas.setFontSize(16.5);
    canvas.setFontBold(true);
    canvas.print("Würfel", Canvas::Ending::Separator);
    const Step& text = painter.steps.back();
    QCOMPARE(text.kind, StepKind::Text);
    QCOMPARE(text.text, std::string("Würfel"));
    QCOMPARE((Point{text.at[0], text.at[1]}), (Point{110, 44}));
    QCOMPARE(text.pen, blue);
    QCOMPARE(text.font(), (Font{16.5, true}));
    QCOMPARE(at(), (Point{60 + 6 * 12 / 2.0, 22}));
    canvas.setFontSize(8.25);
    canvas.print("x");
    QCOMPARE(at(), (Point{5, 22 + 6.5}));
    // An empty print draws nothing and still ends the line.
    const std::size_t steps = painter.steps.size();
    canvas.print("");
    QCOMPARE(painter.steps.size(), steps);
    QCOMPARE(at(), (Point{5, 35}));

    // Column 5 lies four average characters (24 pixels, 12 units) right of the left edge; a
    // tab to a column already passed goes to the next line.
    canvas.tab(5);
    QCOMPARE(at(), (Point{17, 35}));
    canvas.print("abc", Canvas::Ending::Separator);
    canvas.tab(2);
    QCOMPARE(at(), (Point{8, 41.5}));

    // Text at a place of its own leaves the position where it is.
    canvas.text(10, 20, "ab");
    QCOMPARE((Point{painter.steps.back().at[0], painter.steps.back().at[1]}), (Point{10, 40}));
    QCOMPARE(painter.steps.back().text, std::string("ab"));
    QCOMPARE(at(), (Point{8, 41.5}));

    canvas.cls();
    QCOMPARE(at(), (Point{0, 0}));
    QVERIFY(painter.steps.empty());
}

void TstCanvas::recordKeepsWhatStillShows() {
    StepPainter painter;
    Canvas canvas(painter);
    canvas.setFillStyle(Canvas::FillStyle::Solid);
    canvas.box(10, 10, 50, 50, red);
    canvas.circle(100, 50, 20, red);
    canvas.box(10, 10, 50, 50, blue); // the same figure: the first box no longer shows
    QCOMPARE(canvas.record().size(), std::size_t(2));
    canvas.setFillColor({0, 0, 0, 100});
    canvas.box(10, 10, 50, 50, blue); // translucent: the one below still shows
    QCOMPARE(canvas.record().size(), std::size_t(3));
    canvas.setFillColor(white);
    canvas.box(10, 10, 50, 50, blue); // opaque again: covers both
    canvas.setDrawWidth(2);
    canvas.box(10, 10, 50, 50, blue); // another width is another figure
    QCOMPARE(canvas.record().size(), std::size_t(3));

    // A replay draws the kept steps in their order.
    StepPainter again;
    canvas.record().replay(again);
    QCOMPARE(again.steps.size(), std::size_t(3));
    QCOMPARE(again.steps[0].kind, StepKind::Ellipse);
    QCOMPARE(again.steps[1].fill, white);
    QCOMPARE(again.steps[2].width, 2);

    canvas.erase();
    QCOMPARE(canvas.record().size(), std::size_t(0));
    QVERIFY(canvas.record().complete());
}

void TstCanvas::recordIsDroppedBeyondItsCap() {
    StepPainter painter;
    Canvas canvas(painter);
    const std::string line(1000, 'x');
    for (int i = 0; i < 1100; ++i) {
        canvas.setCurrentY(i);
        canvas.print(line);
    }
    QVERIFY(!canvas.record().complete());
    QCOMPARE(canvas.record().size(), std::size_t(0));
    StepPainter again;
    canvas.record().replay(again);
    QVERIFY(again.steps.empty());
    // The next clear starts a record anew.
    canvas.cls();
    canvas.line(0, 0, 1, 1);
    QVERIFY(canvas.record().complete());
    QCOMPARE(canvas.record().size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(TstCanvas)
#include "tst_canvas.moc"
