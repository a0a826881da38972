// The kept form of a learned table: half precision, rounded to the nearest,
// and a file that gives back exactly what went in, or nothing.
#include "players/table_file.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace quib;

class TstTableFile : public QObject {
    Q_OBJECT
private slots:
    void toHalf_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("half");
        const float tiny = std::ldexp(1.0f, -24); // the smallest half above 0
        QTest::newRow("zero") << 0.0f << 0x0000;
        QTest::newRow("minus zero") << -0.0f << 0x8000;
        QTest::newRow("one") << 1.0f << 0x3c00;
        QTest::newRow("minus two") << -2.0f << 0xc000;
        QTest::newRow("a table's start, 1/18") << 1.0f / 18 << 0x2b1c;
        // 1 + 2^-11 sits exactly between 0x3c00 and 0x3c01; the tie goes to the even mantissa,
        // 0x3c00.
        QTest::newRow("tie below, to even") << 1.0f + std::ldexp(1.0f, -11) << 0x3c00;
        // 1 + 3 * 2^-11 sits between 0x3c01 and 0x3c02, and the tie goes to the even 0x3c02.
        QTest::newRow("tie above, to even") << 1.0f + 3 * std::ldexp(1.0f, -11) << 0x3c02;
        QTest::newRow("largest") << 65504.0f << 0x7bff;
        // 65520 is halfway from 65504 to 65536; rounding to even carries into the all-ones
        // exponent, giving infinity.
        QTest::newRow("rounds past the largest") << 65520.0f << 0x7c00;
        QTest::newRow("smallest subnormal") << tiny << 0x0001;
        QTest::newRow("half of it, to even") << tiny / 2 << 0x0000;
        QTest::newRow("one and a half of it, to even") << 1.5f * tiny << 0x0002;
        // This lies three quarters of the way from the largest subnormal, 0x03ff, to 2^-14, so it
        // rounds up, and the mantissa carry lands on the smallest normal.
        QTest::newRow("subnormal up to the smallest normal")
            << std::ldexp(1.0f, -14) - tiny / 4 << 0x0400;
        // Any NaN input gives this one quiet NaN.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0x7e00;
    }
    void toHalf() {
        QFETCH(float, value);
        QFETCH(int, half);
        QCOMPARE(int(quib::toHalf(value)), half);
    }

    // Every half but the not-a-numbers comes back as itself.
    void everyHalfRoundTrips() {
        for (int h = 0; h < 0x10000; ++h) {
            // Skips an all-ones exponent with a nonzero mantissa (the NaNs), while both infinities
            // are still checked.
            if ((h & 0x7c00) == 0x7c00 && (h & 0x3ff)) continue;
            const auto half = static_cast<std::uint16_t>(h);
            QCOMPARE(quib::toHalf(fromHalf(half)), half);
        }
    }

    void tableRoundTrips() {
        TableFile table{0x0123456789abcdefULL, 2'000'000, {}};
        for (int i = 0; i < 5000; ++i)
            table.weights.push_back(i % 3 ? 1.0f / 18 : std::sin(float(i)) * 0.3f);
        const std::vector<std::uint8_t> bytes = packTable(table);
        QVERIFY(bytes.size() < 2 * table.weights.size()); // it compresses
        const std::optional<TableFile> back = unpackTable(bytes);
        QVERIFY(back);
        QCOMPARE(back->fingerprint, table.fingerprint);
        QCOMPARE(back->games, table.games);
        QCOMPARE(back->weights.size(), table.weights.size());
        for (std::size_t i = 0; i < table.weights.size(); ++i)
            QCOMPARE(back->weights[i], fromHalf(quib::toHalf(table.weights[i])));

        std::vector<std::uint8_t> bad = bytes;
        // A changed first byte, a truncated file and an empty one must each be refused.
        bad[0] = 'X';
        QVERIFY(!unpackTable(bad));
        bad = bytes;
        bad.resize(bytes.size() - 10);
        QVERIFY(!unpackTable(bad));
        QVERIFY(!unpackTable({}));
    }
};

QTEST_APPLESS_MAIN(TstTableFile)
#include "tst_table_file.moc"
