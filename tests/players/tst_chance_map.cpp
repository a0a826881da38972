// The hint's chance map: straight lines between its knots and flat beyond
// them; a kept text that is not a map of its form is not read at all (the
// fitting and the writing are quib-train's: tests/tools/tst_chance_fit.cpp).
#include "players/chance_map.h"

#include <QtTest>

using namespace quib;

namespace {

// Knots are worth and chance pairs, with worths strictly rising and chances rising and kept within
// 0 and 1, as the refused rows below require of a read map.
const ChanceMap kMap({{-0.05, 0.01}, {0.25, 0.30}, {0.75, 0.80}, {1.10, 0.99}});

} // namespace

class TstChanceMap : public QObject {
    Q_OBJECT
private slots:
    void mapsWorth_data() {
        QTest::addColumn<double>("worth");
        QTest::addColumn<double>("chance");
        QTest::newRow("below the first knot") << -0.3 << 0.01;
        QTest::newRow("on the first knot") << -0.05 << 0.01;
        // 0.1 lies halfway from -0.05 to 0.25, since (0.1 + 0.05) / 0.3 = 0.5, so the chance is
        // 0.01 + 0.5 * (0.30 - 0.01) = 0.155.
        QTest::newRow("between the first two") << 0.1 << 0.155;
        QTest::newRow("on an inner knot") << 0.25 << 0.30;
        // 0.5 is halfway from 0.25 to 0.75, giving 0.30 + 0.5 * 0.50 = 0.55.
        QTest::newRow("between two inner knots") << 0.5 << 0.55;
        QTest::newRow("above the last knot") << 1.4 << 0.99;
    }
    void mapsWorth() {
        QFETCH(double, worth);
        QFETCH(double, chance);
        // QCOMPARE on doubles compares fuzzily, so interpolated values like 0.155 need not match
        // to the bit.
        QCOMPARE(kMap(worth), chance);
    }

    // Comments anywhere, the fingerprints in hex, the knots in order.
    void fileReads() {
        // Lines starting with '#' are skipped wherever they fall, and the knots follow the games
        // line.
        const std::optional<ChanceFile> file =
            readChances("# a map\nQCM1\ntable 00000000000000ab\nplay 00000000000000cd\n"
                        "games 10\n# its knots\n-0.05 0.01\n0.25 0.30\n0.75 0.80\n1.10 0.99\n");
        QVERIFY(file);
        QCOMPARE(file->table, std::uint64_t(0xab));
        QCOMPARE(file->play, std::uint64_t(0xcd));
        QCOMPARE(file->games, std::int64_t(10));
        QVERIFY(file->map == kMap);
    }

    void fileRefused_data() {
        QTest::addColumn<QByteArray>("text");
        // A complete header, so each row appended to it is refused for the one fault it names.
        const QByteArray head = "QCM1\ntable 00000000000000ab\nplay 00000000000000cd\ngames 10\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no knot") << head;
        QTest::newRow("another form") << "QCM2\n0.1 0.2\n"_qba;
        QTest::newRow("no magic") << "0.1 0.2\n"_qba;
        QTest::newRow("a last line without its end") << head + "0.1 0.2";
        QTest::newRow("a chance above 1") << head + "0.1 1.2\n";
        QTest::newRow("a chance below 0") << head + "0.1 -0.01\n";
        QTest::newRow("a falling chance") << head + "0.1 0.3\n0.2 0.2\n";
        QTest::newRow("a worth twice") << head + "0.1 0.2\n0.1 0.3\n";
        QTest::newRow("more on a line") << head + "0.1 0.2 0.3\n";
        QTest::newRow("a word") << head + "0.1 x\n";
        // Refused at the table line itself, before any knot is read.
        QTest::newRow("a hash not in hex") << "QCM1\ntable 00zz\n0.1 0.2\n"_qba;
    }
    void fileRefused() {
        QFETCH(QByteArray, text);
        // Built from pointer and size, so the empty row gives a zero-length view.
        QVERIFY(!readChances(std::string_view(text.constData(), std::size_t(text.size()))));
    }
};

QTEST_APPLESS_MAIN(TstChanceMap)
#include "tst_chance_map.moc"
