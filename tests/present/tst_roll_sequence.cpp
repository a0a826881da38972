// The dice's turn as the window shows it: the roll button's drawing steps
// and texts in order, a send-back, and the flash and settlement of each way
// of losing.
#include "recorder.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

using Rows = std::vector<int>;

class TstRollSequence : public QObject {
    Q_OBJECT
private slots:
    // The display steps and their state effects, in the roll button's order.
    void rollOrder() {
        Fixture f;
        f.place(5, 9, std::vector<int>(9, 1), false);
        f.queueRoll(4, 4, 7);
        f.roll();
        const auto& l = f.port.log;
        int dice = f.find("dice 1,3,2 -> 4,4,7");
        int squares = f.find("squares " + Recorder::tri(f.port.dieOrder) + " 4,4,7");
        int numbers = f.find("numbers");
        int bar = f.find("bar 4 2");
        int pairbar = f.find("pairbar 4 1");
        int frame = f.find("frame");
        int markers = f.find("markers 4,4,7 pair 4");
        int prompt = f.find("message Sie müssen ziehen");
        int firstChip = f.find("erase 4 1");
        QVERIFY(dice == 1 && squares > dice && numbers > squares && bar > numbers);
        QVERIFY(pairbar > bar && frame > pairbar && markers > frame && prompt > markers);
        QVERIFY(firstChip > prompt);
        QCOMPARE(l.front(), std::string("money message "));
        QCOMPARE(Recorder::tri(f.presenter.shownDice()), std::string("4,4,7"));
    }

    // A send-back: the chip moves, the Quib is erased and drawn red in row 9,
    // the points label shows the old points, then the decrement.
    void sendBackOrder() {
        Fixture f;
        f.place(5, 4, Rows{1, 1, 1, 1, 1, 3, 1, 1, 1}, false);
        f.queueRoll(6, 1, 2);
        f.roll();
        int i = f.find("erase 6 3");
        const std::vector<std::string> want{"erase 6 3", "blue 6 4",  "erase 5 4", "red 5 9",
                                            "points ",   "points -1", "erase 1 1", "blue 1 2"};
        QCOMPARE(std::vector<std::string>(f.port.log.begin() + i, f.port.log.begin() + i + 8),
                 want);
    }

    // Loss by the base row: the chip flashes red 99 times and ends blue; then
    // the count, the message, the statistics, the settlement and the new game.
    void baseRowLossOrder() {
        const Results e{0, 0, 0, 100, 100, 0};
        Fixture f(&e);
        f.place(5, 9, Rows{1, 1, 1, 1, 8, 1, 1, 1, 1}, false);
        f.queueRoll(5, 2, 8);
        f.roll();
        int i = f.find("blue 5 9") + 1;
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(f.port.log[std::size_t(i + 2 * n)], std::string("erase 5 9"));
            QCOMPARE(f.port.log[std::size_t(i + 2 * n + 1)],
                     std::string(n < 99 ? "red 5 9" : "blue 5 9"));
        }
        const std::vector<std::string> want{"message Sie haben verloren !",
                                            "statistics",
                                            "points ",
                                            "credit 0",
                                            "money window",
                                            "clear window"};
        QCOMPARE(
            std::vector<std::string>(f.port.log.begin() + i + 200, f.port.log.begin() + i + 206),
            want);
        QCOMPARE(f.count("erase 2 1"), 0); // the rest of the roll does not move
        QCOMPARE(f.results().credit, 0);
        // The next roll is refused until the bet is lowered.
        f.port.clear();
        f.roll();
        const std::vector<std::string> refused{"money message Einsatz zu hoch!!!", "money window"};
        QCOMPARE(f.port.log, refused);
    }

    void hitLossFlashesTheQuibRed() {
        Fixture f;
        f.place(3, 4, Rows{1, 1, 3, 1, 1, 1, 1, 1, 1}, false);
        f.queueRoll(3, 1, 6);
        f.roll();
        int i = f.find("blue 3 4") + 1;
        QCOMPARE(f.port.log[std::size_t(i)], std::string("points "));
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(f.port.log[std::size_t(i + 1 + 2 * n)], std::string("erase 3 4"));
            QCOMPARE(f.port.log[std::size_t(i + 2 + 2 * n)], std::string("red 3 4"));
        }
        QCOMPARE(f.port.log[std::size_t(i + 201)], std::string("message Sie haben verloren !"));
        QCOMPARE(f.count("money window"), 0);
    }
};

QTEST_APPLESS_MAIN(TstRollSequence)
#include "tst_roll_sequence.moc"
