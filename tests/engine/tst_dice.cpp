// The roll: the numbers on each die, the dice order and the faces drawn, the
// pair, and the history counts with their fresh start above 10.
#include "../present/recorder.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

// Checks how a roll is made from random draws, how pairs are found, and how the per-number history
// counts grow and reset.
class TstDice : public QObject {
    Q_OBJECT
private slots:
    // The numbers on the six faces of each die.
    void facesOfTheDice() {
        // Row d lists die d's six numbers in face order 1 to 6.
        const int faceNumbers[3][6] = {{1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}};
        for (int d = 1; d <= 3; ++d)
            for (int face = 1; face <= 6; ++face)
                QCOMPARE(kDiceFaces(d, face), faceNumbers[d - 1][face - 1]);
    }

    void givenDrawsGiveTheRoll() {
        Fixture f;
        // These draws give die 2 first (0.5). The second 0.5 repeats die 2, so 0.9 is drawn and
        // gives die 3, and die 1 is what remains. The faces come from 0.0, 0.99 and 0.5, which are
        // faces 1, 6 and 4, giving die 2's 1, die 3's 8 and die 1's 6.
        for (double r : {0.5, 0.5, 0.9, 0.0, 0.99, 0.5}) f.random.push(r);
        f.roll();
        QCOMPARE(f.random.queued(), std::size_t(0)); // the repeated d2 drew once more
        QCOMPARE(Recorder::tri(f.port.dieOrder), std::string("2,3,1"));
        QCOMPARE(Recorder::tri(f.sitting.roll()), std::string("1,8,6"));
        QCOMPARE(pairNumber(f.sitting.roll()), 0);
    }

    // Over many clock-free rolls: three numbers 1..9, each on its die, the
    // dice a permutation, never one number three times.
    void everyRollIsThreeDice() {
        Fixture f;
        for (int n = 0; n < 3000; ++n) {
            // Placing again before each roll hands the turn back to the dice, so every iteration
            // really rolls.
            f.place(5, 9, std::vector<int>(9, 1), false);
            f.roll();
            const auto& d = f.port.dieOrder;
            // Three distinct values in 1..3 that sum to 6 can only be a permutation of 1, 2, 3.
            QCOMPARE(d(1) + d(2) + d(3), 6);
            QVERIFY(d(1) != d(2) && d(2) != d(3) && d(1) != d(3));
            for (int k = 1; k <= 3; ++k) {
                bool onDie = false;
                for (int face = 1; face <= 6; ++face)
                    onDie |= kDiceFaces(d(k), face) == f.sitting.roll()(k);
                QVERIFY(onDie);
            }
            // The three numbers are never all equal, though a pair is allowed.
            QVERIFY(!(f.sitting.roll()(1) == f.sitting.roll()(2) &&
                      f.sitting.roll()(2) == f.sitting.roll()(3)));
        }
    }

    void pairsAndCounts_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("pair");
        QTest::newRow("3 7 3: first and third") << 3 << 7 << 3 << 3;
        QTest::newRow("4 4 7: first and second") << 4 << 4 << 7 << 4;
        QTest::newRow("2 9 9: second and third") << 2 << 9 << 9 << 9;
        QTest::newRow("1 8 6: no pair") << 1 << 8 << 6 << 0;
    }
    void pairsAndCounts() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, pair);
        Fixture f;
        f.place(5, 9, std::vector<int>(9, 1), false);
        f.queueRoll(a, b, c);
        f.roll();
        QCOMPARE(pairNumber(f.sitting.roll()), pair);
        for (int i = 1; i <= 9; ++i) {
            // Each number's roll count rises once per occurrence, so a pair adds 2 to that number.
            // The pair count rises only for the paired number.
            QCOMPARE(f.sitting.rollCounts()(i), (a == i) + (b == i) + (c == i));
            QCOMPARE(f.sitting.pairCounts()(i), i == pair ? 1 : 0);
        }
        QVERIFY(f.find("markers " + Recorder::tri(f.sitting.roll()) + " pair " +
                       std::to_string(pair)) >= 0);
    }

    // A number's count above 10 loses its bar in the same roll.
    void historyResetAbove10_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("pairsBefore");
        QTest::addColumn<bool>("asPair");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("pairsAfter");
        // Trace: 10 plus one roll makes 11, which is above 10, so the count drops to 0 and its bar
        // is erased in the same roll. 9 plus one makes 10, which stays.
        QTest::newRow("10 + 1 -> 0") << 10 << 0 << false << 0 << 0;
        QTest::newRow("9 + 1 -> 10 stays") << 9 << 0 << false << 10 << 0;
        // The roll 5, 5, 6 adds 2 to the rolls (10 becomes 12, then 0) and 1 to the pairs (3
        // becomes 4).
        QTest::newRow("10 + pair -> 0") << 10 << 3 << true << 0 << 4;
        QTest::newRow("pairs 10 + 1 -> 0") << 2 << 10 << true << 4 << 0;
    }
    void historyResetAbove10() {
        QFETCH(int, before);
        QFETCH(int, pairsBefore);
        QFETCH(bool, asPair);
        QFETCH(int, after);
        QFETCH(int, pairsAfter);
        Fixture f;
        f.place(3, 9, std::vector<int>(9, 1), false);
        PerColumn<int> rolls, pairs;
        rolls(5) = before;
        pairs(5) = pairsBefore;
        f.sitting.setHistory(rolls, pairs);
        asPair ? f.queueRoll(5, 5, 6) : f.queueRoll(5, 2, 8);
        f.roll();
        QCOMPARE(f.sitting.rollCounts()(5), after);
        QCOMPARE(f.sitting.pairCounts()(5), pairsAfter);
        // The erased bar is logged at its over-limit height, e.g. 10 + 1 + 1 = 12 for the pair
        // case.
        if (after == 0) QVERIFY(f.find("erase bar 5 " + std::to_string(before + 1 + asPair)) >= 0);
        // A plain "bar 5 N" entry appears only when the count survives. An "erase bar" entry never
        // equals it.
        QCOMPARE(f.find("bar 5 " + std::to_string(after)) >= 0, after > 0);
    }
};

QTEST_APPLESS_MAIN(TstDice)
#include "tst_dice.moc"
