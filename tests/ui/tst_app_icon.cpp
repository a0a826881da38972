// The window icon: every size the build drew from the one SVG, and in it the board with the
// two chips and the Quib where the game's icon has always had them.
#include "ui/app_icon.h"

#include <QtTest>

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
};

QTEST_MAIN(TstAppIcon)
#include "tst_app_icon.moc"
