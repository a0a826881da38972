// The main window at any size: the frame zooms the whole area by one factor and centres it,
// the pictures are drawn at the zoom (sharp: only their own colours, never a scaled bitmap),
// presses land on their cells, the other windows open at the zoom, and the zoom is kept
// between runs.
#include "../present/recorder.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/main_window.h"
#include "ui/rules_window.h"
#include "ui/surface.h"
#include "ui/window_size.h"
#include "ui/zoom.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quib;

namespace {

const QSize kDesign(497, 405); // the inner area at 100 %

// The colours of an image, each with how many pixels show it.
QMap<QRgb, int> colours(const QImage& image) {
    QMap<QRgb, int> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++found[image.pixel(x, y)];
    return found;
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    MainWindow& start() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        w_ = std::make_unique<MainWindow>();
        w_->setFlashPause(0);
        w_->show();
        if (!QTest::qWaitForWindowExposed(w_.get())) qWarning("window not exposed");
        return *w_;
    }
    // The window resized by its frame so that the inner area has room for `zoom`.
    static void growTo(MainWindow& w, double zoom) {
        const QSize around = w.size() - w.centralWidget()->size();
        w.resize(QSize(int(kDesign.width() * zoom + 0.5), int(kDesign.height() * zoom + 0.5)) +
                 around);
        QTRY_COMPARE(w.zoom(), zoom);
    }

private slots:
    void cleanup() {
        w_.reset();
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }

    void stepsOfTheKeys_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        QTest::newRow("100 %") << 1.0 << 1.25 << 1.0;
        QTest::newRow("between steps") << 1.6 << 1.75 << 1.5;
        QTest::newRow("200 %") << 2.0 << 2.5 << 1.75;
        QTest::newRow("the largest") << 4.0 << 4.0 << 3.0;
    }
    void stepsOfTheKeys() {
        QFETCH(double, from);
        QFETCH(double, up);
        QFETCH(double, down);
        QCOMPARE(zoom::stepUp(from), up);
        QCOMPARE(zoom::stepDown(from), down);
    }

    // The options menu's entries (and with them their keys) step the window's size, within the
    // screen, and give back 100 %.
    void theMenuEntriesStepTheSize() {
        MainWindow& w = start();
        w.menuAction(names::zoomInAction)->trigger();
        QTRY_COMPARE(w.zoom(), 1.25);
        w.menuAction(names::zoomOutAction)->trigger();
        QTRY_COMPARE(w.zoom(), 1.0);
        w.menuAction(names::zoomInAction)->trigger();
        QTRY_COMPARE(w.zoom(), 1.25);
        w.menuAction(names::zoomResetAction)->trigger();
        QTRY_COMPARE(w.zoom(), 1.0);
        QCOMPARE(w.area()->size(), kDesign);
    }

    // The area, its controls and their fonts at twice their size, centred in a frame that is
    // wider still; the board drawn at the zoom in the pictures' own colours only.
    void theWholeAreaScalesByOneFactor() {
        MainWindow& w = start();
        QCOMPARE(w.zoom(), 1.0);
        QCOMPARE(w.area()->size(), kDesign);
        const QRect button = w.rollButton()->geometry();
        const double font = w.rollButton()->font().pointSizeF();
        const QImage board100 = w.board()->image();

        growTo(w, 2);
        QCOMPARE(w.area()->size(), kDesign * 2);
        QCOMPARE(w.rollButton()->geometry(), QRect(button.topLeft() * 2, button.size() * 2));
        QCOMPARE(w.rollButton()->font().pointSizeF(), 2 * font);
        QCOMPARE(w.board()->size(), QSize(594, 594));
        const QImage board200 = w.board()->image();
        QCOMPARE(board200.size(), board100.size() * 2); // an image pixel for each on the screen
        // Drawn anew, not scaled: no colour in between, and each colour covers four times
        // the pixels (within the pieces' and lines' edges).
        const QMap<QRgb, int> before = colours(board100), after = colours(board200);
        QCOMPARE(after.keys(), before.keys());
        for (QRgb c : before.keys())
            QVERIFY2(
                std::abs(after[c] - 4.0 * before[c]) < 0.05 * 4 * before[c] + 200,
                qPrintable(
                    QString("colour %1: %2 then %3").arg(c, 0, 16).arg(before[c]).arg(after[c])));

        // A wider frame: the area stays at the zoom of the height, centred; the rest is the
        // area's background.
        const QSize around = w.size() - w.centralWidget()->size();
        w.resize(QSize(kDesign.width() * 2 + 300, kDesign.height() * 2) + around);
        QTRY_COMPARE(w.centralWidget()->width(), kDesign.width() * 2 + 300);
        QCOMPARE(w.zoom(), 2.0);
        QCOMPARE(w.area()->x(), 150);
        const QImage frame = w.centralWidget()->grab().toImage();
        QCOMPARE(frame.pixelColor(10, 10), Surface::toQColor(w.area()->canvas().backColor()));

        // Back to 100 %: the picture is the one before, pixel for pixel.
        growTo(w, 1);
        QCOMPARE(w.board()->image(), board100);
    }

    // A press at a cell's centre on the zoomed board is a press on that cell: the Quib's own
    // cell passes.
    void pressesLandOnTheirCells() {
        MainWindow& w = start();
        growTo(w, 1.5);
        test::queueRoll(w.random(), 1, 2, 3);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QCOMPARE(w.messageLabel()->text(), QString::fromUtf8(texts::movePrompt.de));
        const Cell quib = w.presenter().sitting().position().quib;
        const QPointF centre = w.board()->toPixels(w.presenter().geometry().centreX(quib.column),
                                                   w.presenter().geometry().centreY(quib.row));
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(w.messageLabel()->text(), QString::fromUtf8(texts::rollPrompt.de));
    }

    // Pieces drawn before a change of zoom and erased after it leave no trace: at 150 % the
    // widgets' edges are rounded to whole pixels, and the figures must still land where
    // those drawn before the change stand. The board as played equals the board drawn afresh.
    void aGamePlayedAfterAChangeOfZoomLeavesNoTrace() {
        MainWindow& w = start();
        growTo(w, 1.5);
        for (int i = 0; i < 8 && !w.presenter().awaitsStatistics(); ++i) {
            test::queueRoll(w.random(), 1 + i % 9, 1 + (i + 4) % 9, 1 + (i + 7) % 9);
            QTest::mouseClick(w.rollButton(), Qt::LeftButton);
            QTest::keyClick(w.rollButton(), Qt::Key_W);
        }
        const QImage played = w.board()->image();
        w.board()->requestRepaint();
        QCOMPARE(w.board()->image(), played);
    }

    // The game's other windows open at the main window's zoom.
    void otherWindowsOpenAtTheZoom() {
        MainWindow& w = start();
        QSize at100;
        QTimer::singleShot(0, [&] {
            auto* rules = w.findChild<RulesWindow*>();
            if (rules) at100 = rules->size(), rules->close();
        });
        w.menuAction(names::rulesAction)->trigger();
        QVERIFY(!at100.isEmpty());

        growTo(w, 1.25);
        QSize zoomed;
        QTimer::singleShot(0, [&] {
            auto* rules = w.findChild<RulesWindow*>();
            if (rules) zoomed = rules->size(), rules->close();
        });
        w.menuAction(names::rulesAction)->trigger();
        QCOMPARE(zoomed, QSize(qRound(at100.width() * 1.25), qRound(at100.height() * 1.25)));
    }

    // The zoom is kept in the person's settings and given back at the next start; a value
    // that is no zoom is left alone.
    void theZoomIsKeptBetweenRuns_data() {
        QTest::addColumn<QVariant>("kept");
        QTest::addColumn<double>("restored");
        QTest::newRow("125 %") << QVariant(1.25) << 1.25;
        QTest::newRow("not a number") << QVariant("gross") << 1.0;
        QTest::newRow("beyond the steps") << QVariant(100) << 1.0;
    }
    void theZoomIsKeptBetweenRuns() {
        QFETCH(QVariant, kept);
        QFETCH(double, restored);
        QTemporaryDir config;
        QSettings settings(config.filePath("window.conf"), QSettings::IniFormat);
        {
            MainWindow& w = start();
            growTo(w, 1.25);
            keepWindowSize(w, settings);
            QCOMPARE(settings.value("window/zoom").toDouble(), 1.25);
            QCOMPARE(settings.value("window/maximized").toBool(), false);
        }
        settings.setValue("window/zoom", kept);
        w_ = std::make_unique<MainWindow>();
        restoreWindowSize(*w_, settings);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QTRY_COMPARE(w_->zoom(), restored);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
