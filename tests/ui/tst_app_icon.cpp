// The window icon: every size the build drew from the one SVG, and in it the board with the
// two chips and the Quib where the game's icon has always had them.
#include "ui/app_icon.h"
#include "ui/first_paint.h"

#include <QtTest>

#include <dlfcn.h>

class TstAppIcon : public QObject {
    Q_OBJECT

private slots:
    void sizes() {
        QList<QSize> expected;
        for (int s : {16, 22, 32, 48, 64, 128, 256}) expected << QSize(s, s);
        QList<QSize> sizes = quib::appIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, expected);
    }

    void drawing_data() {
        QTest::addColumn<QPoint>("at"); // in the 32 px icon
        QTest::addColumn<QColor>("colour");
        QTest::newRow("the Quib, bottom row, second column") << QPoint(12, 28) << QColor(Qt::red);
        QTest::newRow("a chip, top row, second column") << QPoint(12, 4) << QColor(Qt::blue);
        QTest::newRow("a chip, second row, fourth column") << QPoint(28, 12) << QColor(Qt::blue);
        QTest::newRow("a free cell") << QPoint(20, 20) << QColor(Qt::magenta);
        QTest::newRow("the board's edge") << QPoint(0, 16) << QColor(Qt::black);
        QTest::newRow("a line between cells") << QPoint(8, 20) << QColor(Qt::black);
    }

    void drawing() {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QImage image = quib::appIcon().pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixelColor(at), colour);
    }

    // A size the build did not draw comes from the next larger one, never from a smaller one
    // blown up; on a screen of twice the density the pixmap has the screen's pixels.
    void sizeDrawn_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QPoint>("quib"); // a pixel of the Quib in the pixmap
        QTest::newRow("drawn") << QSize(48, 48) << 1.0 << QSize(48, 48) << QPoint(18, 42);
        QTest::newRow("between two drawn")
            << QSize(40, 40) << 1.0 << QSize(40, 40) << QPoint(15, 35);
        QTest::newRow("twice the density")
            << QSize(16, 16) << 2.0 << QSize(32, 32) << QPoint(12, 28);
        QTest::newRow("larger than any")
            << QSize(300, 300) << 1.0 << QSize(256, 256) << QPoint(96, 224);
    }

    void sizeDrawn() {
        QFETCH(QSize, asked);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(QPoint, quib);
        const QIcon icon = quib::appIcon();
        QCOMPARE(icon.actualSize(asked * ratio), pixels);
        const QImage image = icon.pixmap(asked, ratio).toImage();
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.pixelColor(quib), QColor(Qt::red));
    }

    // Every window shares the one icon, and drawing it reads the PNGs as PNGs: guessing their
    // format would load every image format plugin there is, the SVG one with its library.
    void madeOnceAndReadAsPng() {
        QCOMPARE(quib::appIcon().cacheKey(), quib::appIcon().cacheKey());
        for (const QSize& size : quib::appIcon().availableSizes())
            QVERIFY(!quib::appIcon().pixmap(size).isNull());
        QVERIFY(!dlopen("libQt6Svg.so.6", RTLD_LAZY | RTLD_NOLOAD));
    }

    // The windows take the icon once the first window's picture is on the screen, not before:
    // what waits for that moment and was asked for later (the start-up benchmark's probe) runs
    // first and finds no icon yet. A window shown afterwards has the icon from the start.
    void setOnceTheFirstPictureIsShown() {
        quib::setAppIconAfterFirstPaint(*qApp);
        QWidget* painted = nullptr;
        bool iconAtFirstPicture = true;
        quib::afterFirstPaint(*qApp, [&](QWidget* window) {
            painted = window;
            iconAtFirstPicture = !QApplication::windowIcon().isNull();
        });
        QWidget first;
        first.resize(120, 80);
        first.show();
        QVERIFY(QApplication::windowIcon().isNull());
        QTRY_COMPARE(painted, &first);
        QVERIFY(!iconAtFirstPicture);
        QTRY_COMPARE(first.windowIcon().cacheKey(), quib::appIcon().cacheKey());
        QWidget later;
        QCOMPARE(later.windowIcon().cacheKey(), quib::appIcon().cacheKey());
    }

    // A game ended before its first picture leaves nothing behind: the watch that waits for
    // the picture belongs to the application (the sanitizers' build checks, at this test's
    // end, that nothing was lost). Last here, so that no window paints after it.
    void aWatchNeverRunGoesWithTheApplication() {
        const auto before = qApp->children().size();
        quib::afterFirstPaint(*qApp, [](QWidget*) {});
        QCOMPARE(qApp->children().size(), before + 1);
    }
};

QTEST_MAIN(TstAppIcon)
#include "tst_app_icon.moc"
