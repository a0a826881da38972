// The stake: the money window's buttons on the bet, and the settlement of
// a finished game with the credit limit's reset and the ends of the range.
#include "../present/recorder.h"

#include <QtTest>

#include <limits>

using namespace quib;
using namespace quib::test;

class TstStake : public QObject {
    Q_OBJECT
private slots:
    // The money window's buttons, one after another, from a given bet and credit.
    void moneyButtons_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("credit");
        QTest::addColumn<QString>("buttons"); // r raise, l lower, c clear, o OK
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("okHides");
        QTest::newRow("raise past the credit")
            << 4990 << 5000 << "rrr" << 5010 << "Einsatz zu hoch!!!" << false;
        QTest::newRow("then OK refuses, lower empties")
            << 4990 << 5000 << "rrrol" << 5000 << "" << true;
        QTest::newRow("bet 5 from the file") << 5 << 5000 << "l" << 5 << "" << true;
        QTest::newRow("bet 5 raised") << 5 << 5000 << "r" << 15 << "" << true;
        QTest::newRow("bet 10 lowered twice") << 10 << 5000 << "ll" << 0 << "" << true;
        QTest::newRow("clear") << 6000 << 5000 << "oc" << 0 << "" << true;
        QTest::newRow("raise at the top of the range")
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << "r"
            << std::numeric_limits<int>::max() << "" << true;
    }
    void moneyButtons() {
        QFETCH(int, bet);
        QFETCH(int, credit);
        QFETCH(QString, buttons);
        QFETCH(int, after);
        QFETCH(QString, message);
        QFETCH(bool, okHides);
        const Results start{0, 0, 0, bet, credit, 0};
        Fixture f(&start);
        for (QChar b : buttons) {
            if (b == 'r') f.presenter.raiseBet();
            if (b == 'l') f.presenter.lowerBet();
            if (b == 'c') f.presenter.clearBet();
            if (b == 'o') f.presenter.confirmBet();
        }
        QCOMPARE(f.results().bet, after);
        QCOMPARE(QString::fromStdString(f.port.moneyMessage), message);
        QCOMPARE(f.presenter.confirmBet(), okHides);
    }

    // Settlements after a game, the reset above 5,000,000 (after a win only:
    // a lost bet is paid even from a credit above the limit), and the ends of
    // the 32-bit range.
    void settlements_data() {
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("credit");
        QTest::addColumn<int>("creditAfter");
        QTest::addColumn<int>("betAfter");
        QTest::addColumn<bool>("reset");
        const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
        QTest::newRow("win 100") << true << 100 << 5000 << 5100 << 100 << false;
        QTest::newRow("loss 100 of 100") << false << 100 << 100 << 0 << 100 << false;
        QTest::newRow("exactly 5,000,000") << true << 50 << 4999950 << 5000000 << 50 << false;
        QTest::newRow("above 5,000,000") << true << 50 << 4999960 << 5000 << 0 << true;
        QTest::newRow("loss from above 5,000,000")
            << false << 10 << 6000000 << 5999990 << 10 << false;
        QTest::newRow("win past the top") << true << top << top << 5000 << 0 << true;
        QTest::newRow("loss past the bottom")
            << false << top << bottom + 5 << bottom << top << false;
    }
    void settlements() {
        QFETCH(bool, won);
        QFETCH(int, bet);
        QFETCH(int, credit);
        QFETCH(int, creditAfter);
        QFETCH(int, betAfter);
        QFETCH(bool, reset);
        const Results e{7, 3, 10, bet, credit, 12};
        Fixture f(&e);
        const bool played = bet <= credit; // else the dice refuse to roll
        if (!played) { // only an edited results file gets here: the settlement alone
            f.sitting.finishGame(won ? GameEnd::Won : GameEnd::LostByHit);
        } else if (won) { // a step onto row 1
            f.place(5, 2, std::vector<int>(9, 5), true);
            f.press(5, 1);
        } else { // the chip of column 1 reaches the base row
            f.place(5, 9, {8, 1, 1, 1, 1, 1, 1, 1, 1}, false);
            f.queueRoll(1, 3, 2);
            f.roll();
        }
        if (!reset) QCOMPARE(f.results().credit, creditAfter);
        QCOMPARE(f.results().bet, betAfter);
        // A played game is written once, as settled: after a reset, the starting values.
        QCOMPARE(f.store.writes, played ? 1 : 0);
        if (played) QCOMPARE(f.store.saved, f.results());
        if (reset) {
            QCOMPARE(f.store.saved, kStartResults);
            QCOMPARE(f.results(), kStartResults);
        }
        // After the statistics, the credit box shows the settled credit, before any reset,
        // and the money window opens.
        if (!played) return;
        const int shown = f.find("statistics");
        const int money = f.find("money window", shown);
        QVERIFY(shown >= 0 && money > shown);
        QCOMPARE(f.port.log[std::size_t(money - 1)],
                 "credit " +
                     std::to_string(reset ? std::min<std::int64_t>(std::int64_t{credit} + bet,
                                                                   std::numeric_limits<int>::max())
                                          : creditAfter));
    }
};

QTEST_APPLESS_MAIN(TstStake)
#include "tst_stake.moc"
