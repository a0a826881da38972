// The player's turn as the window shows it: the pass, a move that sends
// chips back, and the win with its flash, statistics and settlement, each
// in the order of its drawing steps and texts.
#include "recorder.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

using Rows = std::vector<int>;

class TstPressSequence : public QObject {
    Q_OBJECT
private slots:
    void passDrawsTheEmblemAndHandsOver() {
        Fixture f;
        f.presenter.toggleLanguage();
        f.place(5, 7, Rows(9, 1), true);
        f.port.clear();
        f.press(5, 7);
        const std::vector<std::string> want{"pass emblem", "message Play dice"};
        QCOMPARE(f.port.log, want);
        QVERIFY(!f.sitting.playerToMove());
        f.press(5, 6); // the dice must roll first
        QCOMPARE(f.position().quib.row, 7);
    }

    // The Quib steps between two chips: both go back to row 1, two points.
    void moveSendsBackBothNeighbours() {
        Fixture f;
        f.place(5, 6, Rows{1, 1, 1, 5, 1, 5, 1, 1, 1}, true);
        f.port.clear();
        f.press(5, 5);
        const std::vector<std::string> want{
            "erase 5 6", "red 5 5",  "erase 4 5", "blue 4 1",
            "erase 6 5", "blue 6 1", "points 2",  "message Würfeln Sie endlich"};
        QCOMPARE(f.port.log, want);
        QCOMPARE(f.results().points, 2);
    }

    // A win: the 100 flash pairs (blue 99 times, red the last), the message,
    // the statistics, the settlement, the new game, in this order.
    void winSequence() {
        const Results e{0, 0, 0, 100, 5000, 0};
        Fixture f(&e);
        // T setup: the chips beside the goal cell still stand in row 1.
        f.place(5, 2, Rows{1, 1, 1, 3, 1, 1, 1, 1, 1}, true);
        f.port.clear();
        f.press(4, 1);
        const auto& l = f.port.log;
        // The move and the neighbours: both chips beside it in row 1.
        QCOMPARE(l[0], std::string("erase 5 2"));
        QCOMPARE(l[1], std::string("red 4 1"));
        QCOMPARE(l[2], std::string("erase 3 1"));
        QCOMPARE(l[3], std::string("blue 3 1"));
        int flash = f.find("points 2") + 1;
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(l[std::size_t(flash + 2 * n)], std::string("erase 4 1"));
            QCOMPARE(l[std::size_t(flash + 2 * n + 1)],
                     std::string(n < 99 ? "blue 4 1" : "red 4 1"));
        }
        int msg = flash + 200;
        QCOMPARE(l[std::size_t(msg)], std::string("message Sie haben gewonnen"));
        QCOMPARE(l[std::size_t(msg + 1)], std::string("statistics"));
        QCOMPARE(l[std::size_t(msg + 2)], std::string("points 102")); // 2 + 100 %
        QCOMPARE(l[std::size_t(msg + 3)], std::string("credit 5100"));
        QCOMPARE(l[std::size_t(msg + 4)], std::string("money window"));
        QCOMPARE(l[std::size_t(msg + 5)], std::string("clear window"));
        QVERIFY(f.find("grid", msg) > msg);
        QCOMPARE(f.results().won, 1);
        QCOMPARE(f.results().total, 1);
        QCOMPARE(f.results().credit, 5100);
        QCOMPARE(f.results().bet, 100);
        QCOMPARE(f.position().quib.row, 9);
        QVERIFY(!f.sitting.playerToMove());
        QCOMPARE(f.port.messageLine, std::string("Würfeln Sie endlich"));
        QCOMPARE(f.port.statistics.percent, std::string("100.00"));
    }
};

QTEST_APPLESS_MAIN(TstPressSequence)
#include "tst_press_sequence.moc"
