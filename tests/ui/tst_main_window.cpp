// The main window as a player sees it: the board, the pieces, a roll's
// display, a move by mouse, the night colours, the end of a game, and exit.
#include "texts/texts.h"
#include "ui/dice_window.h"
#include "ui/main_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/rules_window.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quib;

Q_DECLARE_METATYPE(quib::Cell)

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kMagenta(255, 0, 255);

// True when a pixel of `colour` lies within `r` units of (x, y).
bool colourNear(const Surface* s, double x, double y, double r, const QColor& colour) {
    for (double dx = -r; dx <= r; dx += 0.5)
        for (double dy = -r; dy <= r; dy += 0.5)
            if (s->pixelAt(x + dx, y + dy) == colour) return true;
    return false;
}

// Queues draws so that the next roll gives (a, b, c), as the engine tests do.
void queueRoll(MainWindow& w, int a, int b, int c) {
    const int want[3] = {a, b, c};
    Game& g = w.game();
    for (int d1 = 1; d1 <= 3; ++d1)
        for (int d2 = 1; d2 <= 3; ++d2) {
            const int d3 = 6 - d1 - d2;
            if (d1 == d2 || d3 < 1 || d3 > 3) continue;
            const int d[3] = {d1, d2, d3};
            int face[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int f = 1; f <= 6; ++f)
                    if (g.face(d[k], f) == want[k]) face[k] = f;
            if (!face[0] || !face[1] || !face[2]) continue;
            w.random().push((d1 - 1) / 3.0 + 0.1);
            w.random().push((d2 - 1) / 3.0 + 0.1);
            for (int k = 0; k < 3; ++k) w.random().push((face[k] - 1) / 6.0 + 0.01);
            return;
        }
    QFAIL("no dice give this roll");
}

// Hides the statistics window as soon as a game's end shows it.
void answerStatistics() {
    QTimer::singleShot(0, [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<StatisticsWindow*>(t); s && s->isVisible()) {
                s->hide();
                return;
            }
        answerStatistics();
    });
}

// The colour that reached the screen at the centre of a board cell: the main window's image as
// the window system holds it, not the board's own drawing.
QColor onScreen(MainWindow& w, Cell cell) {
    const QPointF at =
        w.board()->toPixels(w.game().cellCentreX(cell.column), w.game().cellCentreY(cell.row));
    const QPoint p = w.board()->mapTo(&w, at.toPoint());
    return w.screen()->grabWindow(w.winId(), p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The main window that looks at the screen after each pause of a flash.
class FlashWatch : public MainWindow {
public:
    Cell cell;                   // the flashing cell
    QList<QColor> seen;          // its colour on the screen at each pause
    std::function<void()> pause; // runs after each look

    void flashPause() override {
        MainWindow::flashPause();
        seen << onScreen(*this, cell);
        if (pause) pause();
    }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    template <typename Window = MainWindow> Window& start(const QByteArray& file = {}) {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        if (!file.isNull()) {
            QFile f("Quib_.dat");
            f.open(QIODevice::WriteOnly);
            f.write(file);
        }
        auto* w = new Window;
        w_.reset(w);
        w->setFlashPause(0);
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) qWarning("window not exposed");
        return *w;
    }
    QPointF cellPoint(MainWindow& w, int c, int r) {
        return w.board()->toPixels(w.game().cellCentreX(c), w.game().cellCentreY(r));
    }
    void clickCell(MainWindow& w, int c, int r) {
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, cellPoint(w, c, r).toPoint());
    }

private slots:
    void cleanup() {
        if (w_) w_->hide();
        w_.reset();
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }

    void boardAndPiecesInBothVariants() {
        MainWindow& w = start();
        // The board stands at (168, 40) in window units.
        const QPointF board = w.area()->toPixels(168, 40);
        QCOMPARE(w.board()->pos(), board.toPoint());
        for (bool borderless : {false, true}) {
            if (borderless) w.menuAction("mnu_Option(1)")->trigger();
            Surface* b = w.board();
            QCOMPARE(b->pixelAt(w.game().cellCentreX(5), w.game().cellCentreY(9)), kRed);
            const int rows[9] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
            for (int i = 1; i <= 9; ++i)
                QCOMPARE(b->pixelAt(w.game().cellCentreX(i), w.game().cellCentreY(rows[i - 1])),
                         kBlue);
            QCOMPARE(b->pixelAt(w.game().cellCentreX(5), w.game().cellCentreY(7)), kMagenta);
            // The border box ends 10 units inside the last cell.
            const double end = borderless ? 4990 : 4490;
            QVERIFY(colourNear(b, end, 2250, 8, Qt::black));
            QVERIFY(w.menuAction("mnu_Option(1)")->isChecked() == borderless);
        }
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
    }

    void rollAndMoveByMouse() {
        MainWindow& w = start();
        queueRoll(w, 4, 4, 7);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        Surface* area = w.area();
        QCOMPARE(w.messageLabel()->text(), QString("Sie müssen ziehen"));
        // Chip 4 moved two rows, chip 7 one.
        QCOMPARE(w.board()->pixelAt(w.game().cellCentreX(4), w.game().cellCentreY(6)), kBlue);
        QCOMPARE(w.board()->pixelAt(w.game().cellCentreX(7), w.game().cellCentreY(4)), kBlue);
        // The dice by day: the first die's top pip of a 4 at (250 + 25, 330 + 17).
        QVERIFY(colourNear(area, 275, 347, 2.5, QColor(128, 0, 128)));
        // The markers over columns 4 and 7, the pair marker over 4 (board left 168).
        QVERIFY(colourNear(area, 168 + 33 * 4 - 16, 25, 1, kMagenta));
        QVERIFY(colourNear(area, 168 + 33 * 7 - 16, 25, 1, kMagenta));
        QVERIFY(colourNear(area, 168 + 33 * 4 - 16, 15, 1, kMagenta));
        QVERIFY(!colourNear(area, 168 + 33 * 7 - 16, 15, 1, kMagenta));
        // The history bar of 4 stands two steps high, its pair bar one.
        QCOMPARE(area->pixelAt(16 * 4 + 3, 245), QColor(149, 149, 0));
        QVERIFY(area->pixelAt(16 * 4 + 3, 235) != QColor(149, 149, 0));
        QCOMPARE(area->pixelAt(16 * 4 + 6, 255), QColor(149, 0, 149));

        // The Quib moves up by a click on the cell above it.
        clickCell(w, 5, 8);
        QCOMPARE(w.board()->pixelAt(w.game().cellCentreX(5), w.game().cellCentreY(8)), kRed);
        QCOMPARE(w.board()->pixelAt(w.game().cellCentreX(5), w.game().cellCentreY(9)), kMagenta);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
    }

    void historyBarResetAbove10() {
        MainWindow& w = start();
        w.game().rollCounts(5) = 10;
        queueRoll(w, 5, 2, 8);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QCOMPARE(w.game().rollCounts(5), 0);
        QCOMPARE(w.area()->pixelAt(16 * 5 + 3, 205), QColor(0, 255, 0));
        QCOMPARE(w.area()->pixelAt(16 * 2 + 3, 255), QColor(149, 149, 0));
    }

    void nightAndEmblem() {
        MainWindow& w = start();
        // A click on the free area left of the board, below the labels.
        QTest::mouseClick(w.area(), Qt::LeftButton, {}, w.area()->toPixels(100, 395).toPoint());
        QVERIFY(w.isNight());
        QCOMPARE(w.area()->pixelAt(150, 300), QColor(0, 0, 128));
        QCOMPARE(w.messageLabel()->palette().color(QPalette::Window), QColor(0, 0, 128));
        // The emblem's base runs at y 387 from about 427.9 to 452.1.
        QVERIFY(colourNear(w.area(), 440, 387, 0.6, kRed));
        QVERIFY(colourNear(w.area(), 432, 387, 0.6, kRed));
        // A roll at night draws the new dice green.
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QVERIFY(colourNear(w.area(), 275, 355, 2.5, QColor(0, 255, 0)));
        // The message label's click draws the big emblem: apex at (90, 169).
        QTest::mouseClick(w.messageLabel(), Qt::LeftButton);
        QVERIFY(colourNear(w.area(), 90, 229, 0.6, kRed));
    }

    // A lost game ends with the statistics window, then the money window,
    // then a new game.
    void lossShowsStatisticsAndSettles() {
        MainWindow& w = start(QByteArray("0\r\n0\r\n0\r\n100\r\n5000\r\n0\r\n"));
        Game& g = w.game();
        g.position.chipRows(5) = 8;
        queueRoll(w, 5, 2, 8);
        answerStatistics();
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QCOMPARE(g.gamesLost, 1);
        QCOMPARE(g.gamesTotal, 1);
        QCOMPARE(g.credit, 4900);
        QVERIFY(w.moneyWindows()->moneyWindowExists());
        QVERIFY(w.moneyWindows()->moneyWindow().isVisible());
        QCOMPARE(w.board()->pixelAt(g.cellCentreX(5), g.cellCentreY(9)), kRed);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
        QCOMPARE(w.statistics()->value(1), QString(" 1"));
    }

    // Every pause of a flash finds its state on the screen: erased, then drawn, a hundred
    // times, in the flash's colour and at the last in the colour it ends in.
    void flashShowsBothStatesAtEveryPause_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QColor>("drawn");
        QTest::addColumn<QColor>("last");
        QTest::newRow("won: the Quib reaches row 1") << "win" << Cell{5, 1} << kBlue << kRed;
        QTest::newRow("lost: a chip reaches the base row")
            << "base row" << Cell{5, 9} << kRed << kBlue;
        QTest::newRow("lost: a chip lands on the Quib") << "hit" << Cell{5, 6} << kRed << kRed;
    }

    void flashShowsBothStatesAtEveryPause() {
        QFETCH(QString, end);
        QFETCH(Cell, cell);
        QFETCH(QColor, drawn);
        QFETCH(QColor, last);

        FlashWatch& w = start<FlashWatch>();
        // Played as configured, the 200 pauses last between half a second and one and a half.
        const int flashMs = 200 * MainWindow::kFlashPauseMs;
        QVERIFY(flashMs >= 500 && flashMs <= 1500);
        w.setFlashPause(1);
        w.cell = cell;
        Game& g = w.game();
        answerStatistics();
        if (end == "win") {
            g.position.quib = {5, 2};
            g.playerToMove = true;
            clickCell(w, 5, 1);
        } else {
            if (end == "hit") g.position.quib = {5, 6};
            g.position.chipRows(5) = end == "hit" ? 5 : 8;
            queueRoll(w, 5, 2, 8);
            QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        }

        QCOMPARE(w.seen.size(), 200);
        for (int i = 0; i < 200; ++i) {
            const QColor expected = i % 2 == 0 ? kMagenta : i == 199 ? last : drawn;
            QVERIFY2(w.seen[i] == expected,
                     qPrintable(QString("pause %1: %2").arg(i + 1).arg(w.seen[i].name())));
        }
    }

    // During a flash the window keeps painting what changes on it, but a press of the close
    // box waits: the flash plays to its end on the screen, then the window closes and the won
    // game is saved.
    void aFlashPaintsOnButACloseWaitsForItsEnd() {
        FlashWatch& w = start<FlashWatch>();
        w.setFlashPause(1);
        w.cell = {5, 1};
        QLabel* points = w.pointsLabel();
        const QPoint inPoints = points->mapTo(&w, QPoint(5, 5));
        QColor pointsSeen;
        qsizetype seenWhen = -1;
        int shown = 0;
        w.pause = [&] {
            shown += w.isVisible();
            if (w.seen.size() == 50) {
                // Within the next pause, made longer: the label turns yellow, the screen is
                // looked at, and the close box is pressed.
                w.setFlashPause(40);
                QTimer::singleShot(0, points, [points] {
                    QPalette yellow = points->palette();
                    yellow.setColor(QPalette::Window, Qt::yellow);
                    points->setPalette(yellow);
                });
                QTimer::singleShot(20, &w, [&] {
                    seenWhen = w.seen.size();
                    pointsSeen = w.screen()
                                     ->grabWindow(w.winId(), inPoints.x(), inPoints.y(), 1, 1)
                                     .toImage()
                                     .pixelColor(0, 0);
                });
                QTimer::singleShot(0, &w, &QWidget::close);
            }
            if (w.seen.size() == 51) w.setFlashPause(1);
        };
        // Should the close never come, the statistics window is answered after a while.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->hide();
        });
        rescue.start(10'000);
        w.game().position.quib = {5, 2};
        w.game().playerToMove = true;
        clickCell(w, 5, 1);

        QCOMPARE(seenWhen, 50);
        QCOMPARE(pointsSeen, QColor(Qt::yellow));
        QCOMPARE(w.seen.size(), 200);
        QCOMPARE(shown, 200);
        QVERIFY(!w.isVisible());
        QFile f("Quib_.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.readAll().startsWith("1\r\n0\r\n"), "one game won, none lost");
    }

    // The statistics opened from the menu cover part of the board; when they
    // close, the board paints again and the turn passes to the dice.
    void uncoveringTheBoardHandsTheTurnToTheDice() {
        MainWindow& w = start();
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QVERIFY(w.game().playerToMove);
        answerStatistics();
        w.menuAction("mnu_Option(3)")->trigger();
        QVERIFY(!w.game().playerToMove);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
        QCOMPARE(w.game().position.quib.row, 9);
    }

    // The language switch sets every caption of its table, in both directions,
    // creates the windows that carry them, and starts a new game.
    void languageSwitchThereAndBack() {
        MainWindow& w = start();
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        auto window = [&](std::string_view name) -> QWidget* {
            if (name == "frm_Quib") return &w;
            if (name == "frm_Statistik") return w.statistics();
            if (name == "frm_Geld") return &w.moneyWindows()->moneyWindow();
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (name == "frm_Regeln" && qobject_cast<RulesWindow*>(t)) return t;
                if (name == "frm_LRW" && qobject_cast<DiceWindow*>(t)) return t;
            }
            return nullptr;
        };
        for (Language language : {Language::English, Language::German}) {
            w.menuAction("mnu_Sprache")->trigger();
            QCOMPARE(w.game().language, language);
            for (const texts::Caption& c : texts::captions) {
                QWidget* f = window(c.window);
                QVERIFY2(f, c.window.data());
                QString shown;
                if (c.control == texts::windowCaption)
                    shown = f->windowTitle();
                else if (c.window == "frm_Quib" && c.control != "cmd_Wuerfeln")
                    shown =
                        w.menuAction(QString::fromUtf8(c.control.data(), c.control.size()))->text();
                else
                    shown = f->findChild<QObject*>(
                                 QString::fromUtf8(c.control.data(), c.control.size()))
                                ->property("text")
                                .toString();
                QCOMPARE(shown,
                         QString::fromUtf8(c.text(language).data(), c.text(language).size()));
            }
            QCOMPARE(w.messageLabel()->text(),
                     QString(language == Language::German ? "Würfeln Sie endlich" : "Play dice"));
            QCOMPARE(w.menuAction("mnu_Option(2)")->text(),
                     QString(language == Language::German ? "&T-Aufstellung" : "&T-Setting up"));
            QVERIFY(!w.game().playerToMove);
            QCOMPARE(w.game().position.quib.row, 9);
        }
        // After a switch there and back the statistics bear the table's German texts.
        QCOMPARE(w.statistics()->label(0), QString("gewonnene Partien"));
    }

    void exitWritesTheResults() {
        MainWindow& w = start(QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n"));
        w.game().points = 7;
        w.menuAction("mnu_exit")->trigger();
        QFile f("Quib_.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n7\r\n"));
        QVERIFY(!w.isVisible());
    }

    // An unusable results file is kept aside and the person is told.
    void unusableResultsAreReported() {
        QString told;
        QTimer::singleShot(50, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(t)) {
                    told = m->text();
                    m->accept();
                }
        });
        MainWindow& w = start(QByteArray("3\r\nabc\r\n"));
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(told.contains("Quib_.dat.bak"));
        QVERIFY(QFile::exists("Quib_.dat.bak"));
        QCOMPARE(w.game().credit, 5000);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
