// The drawing surface: where figures land on a user scale, that nothing is antialiased (so
// erasing by redrawing works), the print position, and when the paint handler runs.
//
// The binary also runs with QT_SCALE_FACTOR=2: every pixel check goes through the image's own
// pixel ratio, so the same expectations hold on a high-density screen.

#include "ui/surface.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using quib::Surface;

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor magenta(255, 0, 255);

quib::Rgba rgba(const QColor& colour) {
    return Surface::toRgba(colour);
}

// The device pixel under a point given in logical pixels, found without the surface's mapping.
QColor pixel(const QImage& image, double x, double y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
}

// The surfaces of a test: drawn on without being shown unless the test shows them.
void prepare(Surface& surface, int width, int height, const QColor& back = white) {
    surface.resize(width, height);
    surface.setBackColor(back);
}

QSet<QRgb> colours(const QImage& image) {
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y));
    return found;
}

// The logical pixels that are not the background, as a rectangle.
QRectF inkBounds(const QImage& image, const QColor& back) {
    const qreal ratio = image.devicePixelRatio();
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back) found |= QRect(x, y, 1, 1);
    return {found.x() / ratio, found.y() / ratio, found.width() / ratio, found.height() / ratio};
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void boxLandsOnTheScale_data();
    void boxLandsOnTheScale();
    void circleRadiusIsInXUnits_data();
    void circleRadiusIsInXUnits();
    void arcTurnsCounterClockwiseOnScreen_data();
    void arcTurnsCounterClockwiseOnScreen();
    void drawingIsCrispAtEveryRatio_data();
    void drawingIsCrispAtEveryRatio();
    void redrawingInTheBackgroundLeavesNoTrace_data();
    void redrawingInTheBackgroundLeavesNoTrace();
    void printPlacesTextBelowCurrentY_data();
    void printPlacesTextBelowCurrentY();
    void lineEndsAndTabs();
    void clearingResetsColourAndPosition();
    void paintHandlerRunsOnShowAndRequestOnly_data();
    void paintHandlerRunsOnShowAndRequestOnly();
    void paintShowsTheImageAroundControls();
    void resizeKeepsTheDrawingTopLeft();
    void imageFollowsThePixelRatio();
    void screenChangeRedrawsAtTheNewRatio_data();
    void screenChangeRedrawsAtTheNewRatio();
    void mousePressReportsUserUnits_data();
    void mousePressReportsUserUnits();
};

// A surface 330 × 120 logical pixels; each row scales it so that the box has known pixels.
void TestSurface::boxLandsOnTheScale_data() {
    QTest::addColumn<QRectF>("corners"); // scale corners: top left, bottom right
    QTest::addColumn<QRectF>("box");     // box corners (x1, y1) and (x2, y2) as a rect's points
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("edge");
    QTest::addColumn<QPointF>("besides");
    QTest::addColumn<QPointF>("above");

    // The chart's scale: y grows upwards, 100 pixels a unit; the bar (0, 0)-(1, 0.375) covers
    // pixels 80..180 across and 72.5..110 down.
    QTest::newRow("chart, y upwards")
        << QRectF(QPointF(-0.8, 1.1), QPointF(2.5, -0.1))
        << QRectF(QPointF(0, 0), QPointF(1, 0.375)) << QPointF(130, 95) << QPointF(80, 95)
        << QPointF(75, 95) << QPointF(130, 65);
    // 10 pixels a unit, y downwards: (2, 3)-(5, 9) covers 20..50 and 30..90.
    QTest::newRow("y downwards") << QRectF(QPointF(0, 0), QPointF(33, 12))
                                 << QRectF(QPointF(2, 3), QPointF(5, 9)) << QPointF(35, 60)
                                 << QPointF(20, 60) << QPointF(15, 60) << QPointF(35, 25);
    // x grows leftwards from 10 at the left edge: (3, 3)-(0, 9) covers 70..100 and 30..90.
    QTest::newRow("x leftwards") << QRectF(QPointF(10, 0), QPointF(-23, 12))
                                 << QRectF(QPointF(3, 3), QPointF(0, 9)) << QPointF(85, 60)
                                 << QPointF(70, 60) << QPointF(65, 60) << QPointF(85, 25);
}

void TestSurface::boxLandsOnTheScale() {
    QFETCH(QRectF, corners);
    QFETCH(QRectF, box);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, edge);
    QFETCH(QPointF, besides);
    QFETCH(QPointF, above);

    Surface surface;
    prepare(surface, 330, 120);
    surface.canvas().setScaleCorners(corners.left(), corners.top(), corners.right(),
                                     corners.bottom());
    surface.canvas().setFillStyle(quib::Canvas::FillStyle::Solid);
    surface.canvas().setFillColor(rgba(red));
    surface.canvas().box(box.left(), box.top(), box.right(), box.bottom());

    const QImage image = surface.image();
    QCOMPARE(pixel(image, inside.x(), inside.y()), red);
    QCOMPARE(pixel(image, edge.x(), edge.y()), black);
    QCOMPARE(pixel(image, besides.x(), besides.y()), white);
    QCOMPARE(pixel(image, above.x(), above.y()), white);
    QCOMPARE(surface.canvas().currentX(), box.right());
    QCOMPARE(surface.canvas().currentY(), box.bottom());
}

// 200 × 200 pixels scaled 100 × 50 units: 2 pixels a unit across, 4 down. A radius of 10
// units is 20 pixels in both directions.
void TestSurface::circleRadiusIsInXUnits_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("filled") << true;
    QTest::newRow("transparent") << false;
}

void TestSurface::circleRadiusIsInXUnits() {
    QFETCH(bool, solid);
    Surface surface;
    prepare(surface, 200, 200);
    surface.canvas().setScale(100, 50);
    surface.canvas().setFillColor(rgba(blue));
    surface.canvas().setFillStyle(solid ? quib::Canvas::FillStyle::Solid
                                        : quib::Canvas::FillStyle::Transparent);
    surface.canvas().setDrawWidth(3);
    surface.canvas().circle(50, 25, 10, rgba(red));

    const QImage image = surface.image();
    const QColor inner = solid ? blue : white;
    QCOMPARE(pixel(image, 100, 100), inner);
    QCOMPARE(pixel(image, 100, 115), inner);
    QCOMPARE(pixel(image, 120, 100), red);
    QCOMPARE(pixel(image, 100, 80), red);
    QCOMPARE(pixel(image, 100, 126), white);
    QCOMPARE(pixel(image, 126, 100), white);
}

// An arc of radius 50 around the middle of 200 × 200 pixels; which of the four compass points
// right, up (on the screen), left and down it passes.
void TestSurface::arcTurnsCounterClockwiseOnScreen_data() {
    QTest::addColumn<bool>("yUpwards");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("passes");

    const double pi = std::numbers::pi;
    QTest::newRow("right to up") << false << -0.3 << pi / 2 + 0.3 << "RU";
    QTest::newRow("right to up, y upwards") << true << -0.3 << pi / 2 + 0.3 << "RU";
    QTest::newRow("up to right the long way") << false << pi / 2 + 0.3 << -0.3 << "LD";
    QTest::newRow("up to right the long way, y upwards") << true << pi / 2 + 0.3 << -0.3 << "LD";
    QTest::newRow("across the zero angle") << true << 5.6 << 0.3 << "R";
    QTest::newRow("equal angles: whole circle") << true << 1.0 << 1.0 << "RULD";
}

void TestSurface::arcTurnsCounterClockwiseOnScreen() {
    QFETCH(bool, yUpwards);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, passes);

    Surface surface;
    prepare(surface, 200, 200);
    if (yUpwards) surface.canvas().setScaleCorners(0, 200, 200, 0);
    surface.canvas().setDrawWidth(3);
    surface.canvas().arc(100, 100, 50, start, end, rgba(red));

    const QImage image = surface.image();
    const QList<std::pair<QChar, QPointF>> points = {
        {'R', {150, 100}}, {'U', {100, 50}}, {'L', {50, 100}}, {'D', {100, 150}}};
    for (const auto& [name, at] : points) {
        QCOMPARE(pixel(image, at.x(), at.y()) == red, passes.contains(name));
    }
}

// Lines of integer logical coordinates cover whole device pixels, and nothing is blended.
void TestSurface::drawingIsCrispAtEveryRatio_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("1 pixel") << 1;
    QTest::newRow("3 pixels") << 3;
}

void TestSurface::drawingIsCrispAtEveryRatio() {
    QFETCH(int, width);
    Surface surface;
    prepare(surface, 100, 100);
    surface.canvas().setDrawWidth(width);
    surface.canvas().line(50, 10, 50, 90, rgba(black));
    surface.canvas().circle(30, 30, 12, rgba(black));
    surface.canvas().arc(70, 70, 15, 0, 3, rgba(black));
    surface.canvas().setCurrentX(5);
    surface.canvas().setCurrentY(60);
    surface.canvas().print("Quib 1/4");

    const QImage image = surface.image();
    QCOMPARE(colours(image), (QSet<QRgb>{white.rgb(), black.rgb()}));
    const int row = int(50 * image.devicePixelRatio());
    int covered = 0;
    for (int x = int(40 * image.devicePixelRatio()); x < int(60 * image.devicePixelRatio()); ++x)
        covered += image.pixelColor(x, row) == black;
    QCOMPARE(covered, qRound(width * image.devicePixelRatio()));
}

// Erasing is drawing the same figure again in the background colour, and labels are printed
// over themselves: both must leave the image exactly as before.
enum class Figure { Line, Box, Circle, Arc, Text };

void TestSurface::redrawingInTheBackgroundLeavesNoTrace_data() {
    QTest::addColumn<Figure>("figure");
    QTest::newRow("thick line") << Figure::Line;
    QTest::newRow("filled box") << Figure::Box;
    QTest::newRow("filled circle") << Figure::Circle;
    QTest::newRow("arc") << Figure::Arc;
    QTest::newRow("text") << Figure::Text;
}

void TestSurface::redrawingInTheBackgroundLeavesNoTrace() {
    QFETCH(Figure, figure);
    Surface surface;
    prepare(surface, 120, 120, magenta);
    surface.canvas().setScale(4500, 4500); // the board's scale: 37.5 units a pixel
    surface.canvas().setFillStyle(quib::Canvas::FillStyle::Solid);
    surface.canvas().setDrawWidth(3);
    surface.canvas().setFontSize(12);
    const QImage empty = surface.image();

    auto draw = [&](const QColor& outline, const QColor& fill) {
        surface.canvas().setFillColor(rgba(fill));
        surface.canvas().setForeColor(rgba(outline));
        switch (figure) {
        case Figure::Line:
            surface.canvas().line(333, 250, 4100, 3170);
            break;
        case Figure::Box:
            surface.canvas().box(600, 700, 3990, 2210);
            break;
        case Figure::Circle:
            surface.canvas().circle(2250 - 250, 1750, 180 * 5);
            break;
        case Figure::Arc:
            surface.canvas().arc(1700, 2100, 1300, 5.6, 1.58);
            break;
        case Figure::Text:
            surface.canvas().setCurrentX(300);
            surface.canvas().setCurrentY(1900);
            surface.canvas().print("Würfeln 7");
            break;
        }
    };
    draw(black, red);
    const QImage once = surface.image();
    QVERIFY(once != empty);
    draw(black, red);
    QCOMPARE(surface.image(), once);
    draw(magenta, magenta);
    QCOMPARE(surface.image(), empty);
}

// Text hangs below CurrentY on the screen, and a line end moves one line down on the screen,
// whichever way the scale's y runs.
void TestSurface::printPlacesTextBelowCurrentY_data() {
    QTest::addColumn<bool>("yUpwards");
    QTest::newRow("y downwards") << false;
    QTest::newRow("y upwards") << true;
}

void TestSurface::printPlacesTextBelowCurrentY() {
    QFETCH(bool, yUpwards);
    Surface surface;
    prepare(surface, 200, 100);
    if (yUpwards)
        surface.canvas().setScaleCorners(-0.8, 1.1, 2.5, -0.1);
    else
        surface.canvas().setScale(3.3, 1.2);
    surface.canvas().setFontSize(14);
    surface.canvas().setFontBold(true);
    surface.canvas().setCurrentX(0.2);
    surface.canvas().setCurrentY(0.6);
    const QPointF topLeft = surface.toPixels(0.2, 0.6);
    surface.canvas().print("Lurev");

    const QRectF ink = inkBounds(surface.image(), white);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= topLeft.x() && ink.top() >= topLeft.y(), "text above or left of it");
    const QPointF next = surface.toPixels(surface.canvas().currentX(), surface.canvas().currentY());
    QCOMPARE(next.x(), surface.toPixels(surface.canvas().scaleLeft(), 0).x());
    QVERIFY2(ink.bottom() <= next.y() + 0.5, "the next line overlaps the text");
    QVERIFY(next.y() - topLeft.y() > 14 * 96.0 / 72);
}

void TestSurface::lineEndsAndTabs() {
    Surface surface;
    prepare(surface, 300, 200);
    surface.canvas().setScaleCorners(10, 0, 310, 200); // the left edge is 10, not 0

    surface.canvas().setCurrentX(100);
    surface.canvas().print("");
    QCOMPARE(surface.canvas().currentX(), 10.0);
    QCOMPARE(surface.canvas().currentY(), surface.canvas().textHeight());

    surface.canvas().tab(2);
    const double column = surface.canvas().currentX() - 10;
    QVERIFY(column > 0);
    surface.canvas().tab(5);
    QCOMPARE(surface.canvas().currentX(), 10 + 4 * column);
    const double y = surface.canvas().currentY();
    surface.canvas().tab(5); // already there: stays on this line
    QCOMPARE(surface.canvas().currentY(), y);
    surface.canvas().print("abc", quib::Canvas::Ending::Separator);
    surface.canvas().tab(5); // past it: the next line
    QCOMPARE(surface.canvas().currentX(), 10 + 4 * column);
    QCOMPARE(surface.canvas().currentY(), y + surface.canvas().textHeight());
}

void TestSurface::clearingResetsColourAndPosition() {
    Surface surface;
    prepare(surface, 80, 60);
    surface.canvas().setScaleCorners(5, 10, 85, 70);
    surface.canvas().setDrawWidth(4);
    surface.canvas().line(10, 20, 60, 50, rgba(red));
    surface.canvas().print("Quib");

    surface.setBackColor(blue);
    QCOMPARE(colours(surface.image()), QSet<QRgb>{blue.rgb()});
    QVERIFY(surface.canvas().currentX() != 0 && surface.canvas().currentY() != 0);

    surface.canvas().box(20, 20, 40, 40, rgba(red));
    surface.canvas().cls();
    QCOMPARE(colours(surface.image()), QSet<QRgb>{blue.rgb()});
    QCOMPARE(surface.canvas().currentX(), 0.0);
    QCOMPARE(surface.canvas().currentY(), 0.0);
}

// The board and the chart: a surface inside a window, as the game places them.
void TestSurface::paintHandlerRunsOnShowAndRequestOnly_data() {
    QTest::addColumn<bool>("persistent");
    QTest::newRow("without persistent drawing") << false;
    QTest::newRow("persistent drawing") << true;
}

void TestSurface::paintHandlerRunsOnShowAndRequestOnly() {
    QFETCH(bool, persistent);
    QWidget window;
    window.resize(200, 200);
    auto* surface = new Surface(&window);
    surface->setGeometry(20, 20, 100, 100);
    surface->setBackColor(white);
    surface->setPersistent(persistent);
    QSignalSpy requests(surface, &Surface::paintRequested);
    // The handler marks the middle; it always finds the surface cleared.
    bool foundCleared = true;
    connect(surface, &Surface::paintRequested, surface, [&] {
        foundCleared = foundCleared && colours(surface->image()) == QSet<QRgb>{white.rgb()};
        surface->canvas().box(40, 40, 60, 60, rgba(blue));
    });
    const int perRequest = persistent ? 0 : 1;

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(requests.count(), perRequest);

    // Drawing steps and the paints they cause only show the image.
    surface->canvas().line(0, 0, 30, 0, rgba(red));
    QCoreApplication::processEvents();
    surface->repaint();
    window.repaint();
    QCOMPARE(requests.count(), perRequest);
    QCOMPARE(surface->pixelAt(15, 0), red);

    surface->requestRepaint();
    QCOMPARE(requests.count(), 2 * perRequest);
    QCOMPARE(surface->pixelAt(15, 0), persistent ? red : white);

    window.hide();
    surface->requestRepaint(); // nothing to draw while hidden
    QCOMPARE(requests.count(), 2 * perRequest);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(requests.count(), 3 * perRequest);
    QVERIFY(foundCleared);
    QCOMPARE(surface->pixelAt(40, 50), persistent ? white : blue);
}

// The surface shows its image also around the controls placed on it (the main window's button
// and labels), which the region to paint leaves out.
void TestSurface::paintShowsTheImageAroundControls() {
    QWidget window;
    window.resize(200, 160);
    auto* surface = new Surface(&window);
    surface->setGeometry(0, 0, 200, 160);
    surface->setBackColor(white);
    surface->setPersistent(true);
    const QList<QRect> controls = {QRect(20, 20, 40, 30), QRect(110, 90, 60, 40)};
    for (const QRect& r : controls) {
        auto* control = new QWidget(surface);
        control->setGeometry(r);
        control->setAutoFillBackground(true);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    surface->canvas().setDrawWidth(3);
    surface->canvas().line(0, 0, 199, 159, rgba(red));
    surface->canvas().line(0, 140, 199, 10, rgba(blue));
    surface->canvas().box(5, 100, 90, 150, rgba(black));

    const QImage image = surface->image();
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.size(), image.size());
    int compared = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint logical(int(x / image.devicePixelRatio()),
                                 int(y / image.devicePixelRatio()));
            if (std::any_of(controls.begin(), controls.end(),
                            [&](const QRect& r) { return r.contains(logical); }))
                continue;
            QCOMPARE(shown.pixel(x, y), image.pixel(x, y));
            ++compared;
        }
    QVERIFY(compared > image.width() * image.height() / 2);
}

void TestSurface::resizeKeepsTheDrawingTopLeft() {
    Surface surface;
    prepare(surface, 100, 100);
    surface.canvas().setFillStyle(quib::Canvas::FillStyle::Solid);
    surface.canvas().setFillColor(rgba(red));
    surface.canvas().box(10, 10, 30, 30);

    surface.resize(200, 150);
    const QImage image = surface.image();
    QCOMPARE(image.deviceIndependentSize(), QSizeF(200, 150));
    QCOMPARE(pixel(image, 20, 20), red);
    QCOMPARE(pixel(image, 10, 20), black);
    QCOMPARE(pixel(image, 150, 120), white);
}

void TestSurface::imageFollowsThePixelRatio() {
    Surface surface;
    prepare(surface, 297, 297);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    const qreal ratio = surface.devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) QCOMPARE(ratio, 2.0);
    const QImage image = surface.image();
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), QSize(qCeil(297 * ratio), qCeil(297 * ratio)));
}

// Moved to a denser screen, the surface draws its steps anew: the result is the same image
// as drawing there in the first place, not a blown-up copy. In a long game most steps draw a
// figure over an earlier one (erasing in the background colour, labels over themselves); the
// surface keeps about one step a figure, and the replay must still give exactly that image: a
// figure drawn again without its fill, in a colour that shows through, or a different text in
// the same place must not lose what it leaves visible.
void TestSurface::screenChangeRedrawsAtTheNewRatio_data() {
    QTest::addColumn<int>("overdraws");
    QTest::newRow("a few figures") << 0;
    QTest::newRow("a long game of figures drawn over") << 5000;
}

void TestSurface::screenChangeRedrawsAtTheNewRatio() {
    QFETCH(int, overdraws);
    QScreen* from = QGuiApplication::primaryScreen();
    QScreen* to = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() > from->devicePixelRatio()) to = screen;
    if (!to) QSKIP("needs a second screen of a higher pixel ratio");

    auto setUp = [](Surface& surface) {
        prepare(surface, 150, 100);
        surface.setPersistent(true);
        surface.canvas().setScale(4500, 3000);
        surface.canvas().setFillStyle(quib::Canvas::FillStyle::Solid);
        surface.canvas().setFillColor(rgba(red));
        surface.canvas().setDrawWidth(3);
    };
    // Three figures, then twelve drawn over and over, each with a fill or without: at most 27
    // different ones, and one step that shows through the last of its figure.
    const int figures = 27;
    auto drawOn = [overdraws](Surface& surface) {
        surface.canvas().circle(1250, 1250, 900);
        surface.canvas().arc(3000, 1500, 800, 5.6, 1.58, rgba(blue));
        surface.canvas().setCurrentX(300);
        surface.canvas().setCurrentY(2200);
        surface.canvas().print("Quib");
        std::mt19937 pick(5);
        const QColor colours[] = {white, red, blue, black, white};
        for (int i = 0; i < overdraws; ++i) {
            const int n = int(pick() % 12);
            const QColor colour = colours[pick() % 5];
            surface.canvas().setFillStyle(pick() % 2 ? quib::Canvas::FillStyle::Solid
                                                     : quib::Canvas::FillStyle::Transparent);
            surface.canvas().setFillColor(rgba(colours[pick() % 5]));
            surface.canvas().setDrawWidth(n % 3 + 1);
            if (n < 4) {
                surface.canvas().line(600 + 900 * n, 2900, 600 + 900 * n, 2900 - 400 * (n + 1),
                                      rgba(colour));
            } else if (n < 6) {
                surface.canvas().box(300 + 1800 * (n - 4), 200, 1400 + 1800 * (n - 4), 900,
                                     rgba(colour));
            } else if (n < 9) {
                surface.canvas().circle(900 + 1200 * (n - 6), 1800, 250 + 100 * n, rgba(colour));
            } else if (n < 10) {
                surface.canvas().arc(2600, 1200, 700, 0.4, 4.0, rgba(colour));
            } else {
                surface.canvas().setForeColor(rgba(colour));
                surface.canvas().setCurrentX(3450);
                surface.canvas().setCurrentY(0);
                surface.canvas().print(n == 10 ? "7" : "12");
            }
        }
        if (overdraws == 0) return;
        // Drawn over, yet still showing: a filled box under its outline alone, a circle under
        // a translucent one, and one label under another.
        surface.canvas().setDrawWidth(2);
        surface.canvas().setFillStyle(quib::Canvas::FillStyle::Solid);
        surface.canvas().setFillColor(rgba(red));
        surface.canvas().box(300, 200, 1400, 900, rgba(black));
        surface.canvas().setFillStyle(quib::Canvas::FillStyle::Transparent);
        surface.canvas().box(300, 200, 1400, 900, rgba(blue));
        surface.canvas().circle(900, 1800, 850, rgba(red));
        surface.canvas().circle(900, 1800, 850, rgba(QColor(0, 160, 0, 120)));
        surface.canvas().setForeColor(rgba(blue));
        surface.canvas().setCurrentX(3450);
        surface.canvas().setCurrentY(0);
        surface.canvas().print("7");
        surface.canvas().setForeColor(rgba(red));
        surface.canvas().setCurrentX(3450);
        surface.canvas().setCurrentY(0);
        surface.canvas().print("12");
    };
    Surface moved;
    setUp(moved);
    drawOn(moved);
    if (overdraws > 0) QVERIFY(moved.recordedSteps() <= figures + 1);
    moved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&moved));
    QCOMPARE(moved.screen(), from);
    moved.windowHandle()->setScreen(to);
    QTRY_COMPARE(moved.devicePixelRatioF(), to->devicePixelRatio());

    Surface direct;
    setUp(direct);
    direct.show();
    direct.windowHandle()->setScreen(to);
    QVERIFY(QTest::qWaitForWindowExposed(&direct));
    QTRY_COMPARE(direct.devicePixelRatioF(), to->devicePixelRatio());
    drawOn(direct);

    QCOMPARE(moved.image().devicePixelRatio(), to->devicePixelRatio());
    QCOMPARE(moved.image(), direct.image());
}

void TestSurface::mousePressReportsUserUnits_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("clicks");
    // The chart's scale on 330 × 120 pixels: x = −0.8 + px/100, y = 1.1 − py/100.
    QTest::newRow("left") << Qt::LeftButton << QPoint(130, 95) << QPointF(0.5, 0.15) << 1;
    QTest::newRow("right") << Qt::RightButton << QPoint(300, 10) << QPointF(2.2, 1.0) << 0;
}

void TestSurface::mousePressReportsUserUnits() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QFETCH(QPointF, expected);
    QFETCH(int, clicks);

    Surface surface;
    prepare(surface, 330, 120);
    surface.canvas().setScaleCorners(-0.8, 1.1, 2.5, -0.1);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QSignalSpy presses(&surface, &Surface::mousePressed);
    QSignalSpy clicked(&surface, &Surface::clicked);

    QTest::mouseClick(&surface, button, {}, at);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses.at(0).at(0).value<Qt::MouseButton>(), button);
    QVERIFY(qAbs(presses.at(0).at(1).toDouble() - expected.x()) < 1e-9);
    QVERIFY(qAbs(presses.at(0).at(2).toDouble() - expected.y()) < 1e-9);
    QCOMPARE(clicked.count(), clicks);
}

// Two offscreen screens, the second twice as dense, so that a surface can change screens.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && dir.isValid()) {
        const QString path = dir.filePath("screens.json");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [
                {"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "two", "x": 1024, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestSurface test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surface.moc"
