// Results, points and their formats; the statistics' values; the stake.
#include "present/format.h"
#include "recorder.h"

#include <QtTest>

#include <limits>

using namespace quib;
using namespace quib::test;

// Qt data-driven tests of the formatting functions, the presenter's points label and statistics,
// and the stake. Each slot ending in _data builds a table, and the slot with the same name minus
// that suffix fetches each row's columns and checks them.
class TstPoints : public QObject {
    Q_OBJECT
private slots:
    // Rows expect formatWhole to round halves away from zero (0.5 gives "1", 12.5 gives "13", -2.5
    // gives "-3") and to give an empty text when the value rounds to zero (0 and -0.4). They
    // expect formatPercent to keep two decimals with no leading zero (".00", "-.40").
    void formats_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("percent");
        QTest::newRow("0") << 0.0 << ""
                           << ".00";
        QTest::newRow("0.5") << 0.5 << "1"
                             << ".50";
        QTest::newRow("25") << 25.0 << "25"
                            << "25.00";
        QTest::newRow("a third") << 100.0 / 3 << "33"
                                 << "33.33";
        QTest::newRow("two thirds") << 200.0 / 3 << "67"
                                    << "66.67";
        QTest::newRow("100") << 100.0 << "100"
                             << "100.00";
        QTest::newRow("69.5") << 69.5 << "70"
                              << "69.50";
        QTest::newRow("12.5") << 12.5 << "13"
                              << "12.50";
        QTest::newRow("-3") << -3.0 << "-3"
                            << "-3.00";
        QTest::newRow("-2.5") << -2.5 << "-3"
                              << "-2.50";
        QTest::newRow("-0.4") << -0.4 << ""
                              << "-.40";
        // 1e20 lies past the signed 64-bit range of about 9.22e18, so this row expects the whole
        // digits to be written out rather than wrapped.
        QTest::newRow("beyond 64 bits") << 1e20 << "100000000000000000000"
                                        << "100000000000000000000.00";
    }
    // formatPercent always gets '.' here; the comma separator is checked in countTextAndSeparator.
    void formats() {
        QFETCH(double, v);
        QFETCH(QString, whole);
        QFETCH(QString, percent);
        QCOMPARE(QString::fromStdString(formatWhole(v)), whole);
        QCOMPARE(QString::fromStdString(formatPercent(v, '.')), percent);
    }

    // formatCount is expected to put a space where a minus sign would go for zero and positive
    // counts, so " 12" and "-4" share a sign column.
    void countTextAndSeparator() {
        QCOMPARE(formatCount(0), std::string(" 0"));
        QCOMPARE(formatCount(12), std::string(" 12"));
        QCOMPARE(formatCount(-4), std::string("-4"));
        QCOMPARE(formatPercent(37.5, ','), std::string("37,50"));
    }

    // The points label cuts the percent, the statistics window rounds it.
    void pointsLabelAndStatistics_data() {
        // The label is the percent of won over the stored total, cut toward zero, plus points. The
        // five statistics recompute the total as won + lost and round. Example "2 of 3": 66.67 is
        // cut to 66, and 66 + 3 gives "69"; the statistics round it to 67, and 67 + 3 gives "70".
        QTest::addColumn<qint64>("won");
        QTest::addColumn<qint64>("lost");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("statistics");
        QTest::newRow("nothing") << 0LL << 0LL << 0LL << 0 << ""
                                 << QStringList{" 0", " 0", " 0", "000", "000"};
        QTest::newRow("no games, 5 points")
            << 0LL << 0LL << 0LL << 5 << "5" << QStringList{" 0", " 0", " 0", "000", "000"};
        QTest::newRow("no games, -2")
            << 0LL << 0LL << 0LL << -2 << "-2" << QStringList{" 0", " 0", " 0", "000", "000"};
        QTest::newRow("2 of 3") << 2LL << 1LL << 3LL << 3 << "69"
                                << QStringList{" 2", " 1", " 3", "66.67", "70"};
        QTest::newRow("1 of 8") << 1LL << 7LL << 8LL << 0 << "12"
                                << QStringList{" 1", " 7", " 8", "12.50", "13"};
        QTest::newRow("0 of 4") << 0LL << 4LL << 4LL << 6 << "6"
                                << QStringList{" 0", " 4", " 4", ".00", "6"};
        QTest::newRow("3 of 8") << 3LL << 5LL << 8LL << 4 << "41"
                                << QStringList{" 3", " 5", " 8", "37.50", "42"};
        // A stored total that differs from won + lost counts until the paint.
        QTest::newRow("stored total 10")
            << 2LL << 3LL << 10LL << 0 << "20" << QStringList{" 2", " 3", " 5", "40.00", "40"};
        // A negative stored total divides as well: the label shows -200 until the paint.
        QTest::newRow("stored total -1")
            << 2LL << 3LL << -1LL << 0 << "-200" << QStringList{" 2", " 3", " 5", "40.00", "40"};
        // Won at the int64 maximum over a stored total of 1 gives 9223372036854775807 × 100 as a
        // double in the label. The statistics' total is expected to stay at the int64 maximum
        // instead of wrapping on won + lost.
        QTest::newRow("huge counts")
            << std::numeric_limits<qint64>::max() << 5LL << 1LL << 0 << "922337203685477580800"
            << QStringList{" 9223372036854775807", " 5", " 9223372036854775807", "100.00", "100"};
    }
    void pointsLabelAndStatistics() {
        QFETCH(qint64, won);
        QFETCH(qint64, lost);
        QFETCH(qint64, total);
        QFETCH(int, points);
        QFETCH(QString, label);
        QFETCH(QStringList, statistics);
        // The Results fields are won, lost, stored total, bet, credit and points, in the order the
        // other tests also use them.
        const Results e{won, lost, total, 0, 5000, points};
        Fixture f(&e);
        // The label is read before openStatistics, since opening the statistics replaces it with
        // the rounded value.
        QCOMPARE(QString::fromStdString(f.presenter.pointsText(points)), label);
        f.presenter.openStatistics();
        const StatisticsTexts& t = f.port.statistics;
        // The indices 0 to 4 match the five statistics columns of the rows: won, lost, total,
        // percent and rounded points.
        for (int i = 0; i < 5; ++i) QCOMPARE(QString::fromStdString(t.values[i]), statistics[i]);
        // The statistics leave their rounded points in the label while there are games.
        QCOMPARE(QString::fromStdString(f.port.pointsLabel),
                 (won > 0 || lost > 0) ? statistics[4] : QString());
        ChartValues c = f.presenter.chartValues();
        QCOMPARE(c.empty, won == 0 && lost == 0);
        // A chart with games must split its whole between won and lost; QCOMPARE compares the
        // floats fuzzily.
        if (!c.empty) QCOMPARE(c.won + c.lost, 1.0f);
    }

    // Clearing is expected to zero won, lost, total and points but keep bet 20 and credit 5400.
    // The store's saved copy must match the live results, so the clear is written at once.
    void clearingTheStatisticsWritesTheFile() {
        const Results e{3, 5, 8, 20, 5400, 9};
        Fixture f(&e);
        f.presenter.clearStatistics();
        const Results want{0, 0, 0, 20, 5400, 0};
        QCOMPARE(f.store.saved, want);
        QCOMPARE(f.results(), want);
    }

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
        // These rows expect steps of 10: 5 raised gives 15, 10 lowered twice ends at 0, and a lone
        // 5 is not lowered.
        QTest::newRow("bet 5 from the file") << 5 << 5000 << "l" << 5 << "" << true;
        QTest::newRow("bet 5 raised") << 5 << 5000 << "r" << 15 << "" << true;
        QTest::newRow("bet 10 lowered twice") << 10 << 5000 << "ll" << 0 << "" << true;
        // Bet 6000 is above credit 5000, so OK is pressed while too high; clearing then brings the
        // bet to 0, and the final OK hides the window.
        QTest::newRow("clear") << 6000 << 5000 << "oc" << 0 << "" << true;
        // Raising at the int maximum is expected to leave the bet there instead of wrapping.
        QTest::newRow("raise at the top of the range")
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << "r"
            << std::numeric_limits<int>::max() << "" << true;
    }
    // The extra confirmBet after the buttons reports whether OK would hide the money window with
    // the bet as it ends.
    void moneyButtons() {
        QFETCH(int, bet);
        QFETCH(int, credit);
        QFETCH(QString, buttons);
        QFETCH(int, after);
        QFETCH(QString, message);
        QFETCH(bool, okHides);
        // The counts start at zero, so only the bet and the credit affect these rows.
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

    // Settlements after a game, the reset above 5,000,000, and the ends of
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
        // 4999950 + 50 reaches exactly 5,000,000 and is kept; in the next row 4999960 + 50 =
        // 5,000,010 passes it and resets to the start values.
        QTest::newRow("exactly 5,000,000") << true << 50 << 4999950 << 5000000 << 50 << false;
        QTest::newRow("above 5,000,000") << true << 50 << 4999960 << 5000 << 0 << true;
        // top + top would overflow an int; a win is expected to reset instead.
        QTest::newRow("win past the top") << true << top << top << 5000 << 0 << true;
        // This bet is above the credit, so only finishGame settles it. The credit is expected to
        // stop at the int minimum rather than wrap.
        QTest::newRow("loss past the bottom")
            << false << top << bottom + 5 << bottom << top << false;
    }
    // A row whose bet exceeds the credit is settled directly. Any other row plays a real game end,
    // won by a press or lost by a queued roll, so the store and the log see the full path.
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
            // The Quib is placed at column 5, row 2, with every chip in row 5, so the press at (5,
            // 1) reaches row 1.
            f.place(5, 2, std::vector<int>(9, 5), true);
            f.press(5, 1);
        } else { // the chip of column 1 reaches the base row
            f.place(5, 9, {8, 1, 1, 1, 1, 1, 1, 1, 1}, false);
            f.queueRoll(1, 3, 2);
            f.roll();
        }
        // After a reset the credit is checked against the start values below instead.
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
        // find gives a log index, negative when nothing is found. Searching from shown ensures the
        // money window comes after the statistics.
        const int shown = f.find("statistics");
        const int money = f.find("money window", shown);
        QVERIFY(shown >= 0 && money > shown);
        // On a reset the shown credit is credit + bet in 64 bits, capped at the int maximum. For
        // example, 4999960 + 50 shows 5000010, and top + top shows 2147483647.
        QCOMPARE(f.port.log[std::size_t(money - 1)],
                 "credit " +
                     std::to_string(reset ? std::min<std::int64_t>(std::int64_t{credit} + bet,
                                                                   std::numeric_limits<int>::max())
                                          : creditAfter));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TstPoints)
#include "tst_points.moc"
