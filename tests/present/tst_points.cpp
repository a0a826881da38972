// The points label and the statistics' values, the formats of their numbers,
// and the statistics' clear button.
#include "present/format.h"
#include "recorder.h"

#include <QtTest>

#include <limits>

using namespace quib;
using namespace quib::test;

// Qt Test runs each private slot as a case; a slot ending in _data fills rows, and the slot of the
// same name reads them one at a time through QFETCH by column name.
class TstPoints : public QObject {
    Q_OBJECT
private slots:
    // Whole numbers round halves away from zero (0.5 to 1, 12.5 to 13, -2.5 to -3), and a value
    // that rounds to zero shows as an empty text; the percent keeps two decimals but drops a lone
    // leading zero, so 0 gives .00 and -0.4 gives -.40.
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
        // 1e20 is above the largest qint64, about 9.22e18, so both texts must be built without a
        // 64-bit integer to come out whole.
        QTest::newRow("beyond 64 bits") << 1e20 << "100000000000000000000"
                                        << "100000000000000000000.00";
    }
    void formats() {
        QFETCH(double, v);
        QFETCH(QString, whole);
        QFETCH(QString, percent);
        QCOMPARE(QString::fromStdString(formatWhole(v)), whole);
        QCOMPARE(QString::fromStdString(formatPercent(v, '.')), percent);
    }

    // A count at zero or above takes a leading space where a minus sign would stand, so 12 and -4
    // both fill two places; the separator given to formatPercent replaces the point.
    void countTextAndSeparator() {
        QCOMPARE(formatCount(0), std::string(" 0"));
        QCOMPARE(formatCount(12), std::string(" 12"));
        QCOMPARE(formatCount(-4), std::string("-4"));
        QCOMPARE(formatPercent(37.5, ','), std::string("37,50"));
    }

    // The points label cuts the percent, the statistics window rounds it.
    void pointsLabelAndStatistics_data() {
        // The statistics column holds the five texts in byLabel order: won, lost, total, percent
        // and points.
        QTest::addColumn<qint64>("won");
        QTest::addColumn<qint64>("lost");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("statistics");
        // With no game played, the percent and points fields show 000 whatever the points, and the
        // label shows the points but leaves zero empty.
        QTest::newRow("nothing") << 0LL << 0LL << 0LL << 0 << ""
                                 << QStringList{" 0", " 0", " 0", "000", "000"};
        QTest::newRow("no games, 5 points")
            << 0LL << 0LL << 0LL << 5 << "5" << QStringList{" 0", " 0", " 0", "000", "000"};
        QTest::newRow("no games, -2")
            << 0LL << 0LL << 0LL << -2 << "-2" << QStringList{" 0", " 0", " 0", "000", "000"};
        // Both add the percent to the points: 3 + 66.67 = 69.67 is cut to 69 in the label and
        // rounded to 70 in the statistics; for 3 of 8, 4 + 37.5 gives 41 and 42.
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
        // The label multiplies the largest qint64, which as a double is 9223372036854775808, by
        // 100; the statistics total is expected to stay at the largest value, not wrap.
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
        const Results e{won, lost, total, 0, 5000, points};
        Fixture f(&e);
        // The label is checked before openStatistics, which rewrites the port's points label.
        QCOMPARE(QString::fromStdString(f.presenter.pointsText(points)), label);
        f.presenter.openStatistics();
        const StatisticsTexts& t = f.port.statistics;
        QStringList shown;
        for (const auto& [label, text] : t.byLabel()) shown << QString::fromStdString(*text);
        QCOMPARE(shown, statistics);
        // The statistics leave their rounded points in the label while there are games.
        QCOMPARE(QString::fromStdString(f.port.pointsLabel),
                 (won > 0 || lost > 0) ? statistics[4] : QString());
        // chartValues is empty exactly when nothing was won or lost; otherwise the won and lost
        // shares must add to exactly 1.0f.
        ChartValues c = f.presenter.chartValues();
        QCOMPARE(c.empty, won == 0 && lost == 0);
        if (!c.empty) QCOMPARE(c.won + c.lost, 1.0f);
    }

    // Clearing zeroes won, lost, total and points but keeps the other two fields, 20 and 5400, and
    // the saved copy must equal the sitting's results.
    void clearingTheStatisticsWritesTheFile() {
        const Results e{3, 5, 8, 20, 5400, 9};
        Fixture f(&e);
        f.presenter.clearStatistics();
        const Results want{0, 0, 0, 20, 5400, 0};
        QCOMPARE(f.store.saved, want);
        QCOMPARE(f.results(), want);
    }
};

// These cases need no application object, so the appless main runs the slots directly.
QTEST_APPLESS_MAIN(TstPoints)
#include "tst_points.moc"
