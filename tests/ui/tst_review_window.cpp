// The review window as the person meets it: a game finished in the main window, the game
// menu's review entry, the keys that step through the decisions, the board with both moves
// outlined, and its texts and screen-reader descriptions in both languages.
#include "answer_statistics.h"
#include "present/pictures.h"
#include "texts/names.h"
#include "ui/main_window.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace quib;
using quib::test::answerStatistics;

namespace {

// Runs `check` on the review window once it shows, then closes it.
void whenReviewShows(MainWindow& w, std::function<void(ReviewWindow&)> check) {
    QTimer::singleShot(0, [&w, check] {
        ReviewWindow* r = w.review();
        if (!r || !r->isVisible()) return whenReviewShows(w, check);
        check(*r);
        r->reject();
    });
}

void key(ReviewWindow& r, Qt::Key k) {
    QTest::keyClick(r.board(), k);
}

} // namespace

class TstReviewWindow : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughTheLastGame_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("board");
        QTest::newRow("German") << false << "&Rückblick"
                                << "Rückblick"
                                << "Zug 1 von 3\nWurf: 1, 1, 2\nGezogen: ausgelassen\n"
                                   "Bester Zug: nach Spalte 6, Reihe 8"
                                << "Zug 3 von 3"
                                << "Spielbrett";
        QTest::newRow("English") << true << "&review"
                                 << "review"
                                 << "move 1 of 3\nthrow: 1, 1, 2\nmade: passed\n"
                                    "best move: to column 6, row 8"
                                 << "move 3 of 3"
                                 << "board";
    }
    // Three passes on rolls of 1, 1, 2 lose the game on the fourth roll; the review of it
    // opens on the first decision and the keys step, held to the game's three decisions.
    void stepsThroughTheLastGame() {
        QFETCH(bool, english);
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, board);
        MainWindow w(std::make_unique<MemoryStore>());
        w.setFlashPause(0);
        if (english) w.presenter().toggleLanguage();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        answerStatistics();
        for (int roll = 1; roll <= 4; ++roll) {
            for (double r : {0.1, 0.4, 0.01, 0.01, 0.01}) w.random().push(r);
            QTest::mouseClick(w.rollButton(), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !w.playing(); }));
            if (roll < 4) w.presenter().press(w.sitting().position().quib);
        }
        QVERIFY(QTest::qWaitFor([&] { return !w.presenter().awaitsStatistics(); }));
        QCOMPARE(w.games().games().size(), std::size_t(1));
        QCOMPARE(w.games().games().back().end, GameEnd::LostAtBaseRow);

        QAction* action = w.menuAction(names::reviewAction);
        QVERIFY(action);
        QCOMPARE(action->text(), entry);
        bool checked = false;
        whenReviewShows(w, [&](ReviewWindow& r) {
            checked = true;
            QCOMPARE(r.windowTitle(), title);
            QCOMPARE(r.current(), std::size_t(0));
            QVERIFY2(r.lines().startsWith(first), qPrintable(r.lines()));
            QCOMPARE(r.board()->accessibleName(), board);
            QVERIFY(r.board()->accessibleDescription().contains(first.section('\n', 2, 2)));
            QVERIFY(r.chart()->accessibleDescription().contains("1, 2, 3"));
            // The best move's cell outlined in its colour, the pass's inside it on the Quib's.
            const BoardGeometry geometry(false);
            QCOMPARE(r.board()->pixelAt(geometry.centreX(6) - 234, geometry.centreY(8)),
                     Surface::toQColor(pictures::kBestOutline));
            QCOMPARE(r.board()->pixelAt(geometry.centreX(5) - 208, geometry.centreY(9)),
                     Surface::toQColor(pictures::kMadeOutline));
            const struct {
                Qt::Key key;
                std::size_t to;
            } steps[] = {{Qt::Key_Left, 0},  {Qt::Key_Right, 1}, {Qt::Key_End, 2},
                         {Qt::Key_Right, 2}, {Qt::Key_Left, 1},  {Qt::Key_Home, 0}};
            for (const auto& s : steps) {
                key(r, s.key);
                QCOMPARE(r.current(), s.to);
            }
            key(r, Qt::Key_End);
            QVERIFY2(r.lines().startsWith(last), qPrintable(r.lines()));
        });
        action->trigger();
        QVERIFY(checked);
    }

    // Before any game is kept the review says so, and the keys change nothing.
    void noGameYet() {
        MainWindow w(std::make_unique<MemoryStore>());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool checked = false;
        whenReviewShows(w, [&](ReviewWindow& r) {
            checked = true;
            QCOMPARE(r.summary(), QStringLiteral("Noch keine Partie aufbewahrt."));
            key(r, Qt::Key_End);
            QCOMPARE(r.current(), std::size_t(0));
            QVERIFY(r.lines().isEmpty());
        });
        w.openReview();
        QVERIFY(checked);
    }
};

QTEST_MAIN(TstReviewWindow)
#include "tst_review_window.moc"
