// quib-train's fitting of the hint's chance map: it rises with the worth and
// follows the share of games won; the text it keeps reads back as written.
#include "chance_fit.h"

#include <QtTest>

using namespace quib;

namespace {

const ChanceMap kMap({{-0.05, 0.01}, {0.25, 0.30}, {0.75, 0.80}, {1.10, 0.99}});

std::vector<Decision> decisions(double worth, int won, int lost) {
    std::vector<Decision> out(static_cast<std::size_t>(won + lost),
                              Decision{worth, 0, false, false});
    for (int i = 0; i < won; ++i) out[static_cast<std::size_t>(i)] = {worth, 0, false, true, 1.0};
    return out;
}

} // namespace

class TstChanceFit : public QObject {
    Q_OBJECT
private slots:
    // Five worths of a hundred decisions each, and knots a tenth apart: the
    // chance at each worth is the share of its games won, none at the worth
    // without decisions; the winning moves are left out.
    void fitFollowsTheShareWon() {
        std::vector<Decision> all;
        for (const auto& [worth, won] :
             {std::pair{0.1, 12}, {0.2, 25}, {0.3, 31}, {0.4, 50}, {0.6, 70}}) {
            const auto group = decisions(worth, won, 100 - won);
            all.insert(all.end(), group.begin(), group.end());
            all.push_back({1.0, 0, true, true});
        }
        const ChanceMap map = fitChanceMap(all, 0.1);
        QCOMPARE(map.knots().size(), std::size_t(5));
        QCOMPARE(map(0.1), 0.12);
        QCOMPARE(map(0.2), 0.25);
        QCOMPARE(map(0.5), 0.60);
        QCOMPARE(map(-1.0), 0.12);
        QCOMPARE(map(2.0), 0.70);
    }

    // A chance that would fall as the worth rises is pooled with its neighbour.
    void fitNeverFalls() {
        std::vector<Decision> all;
        for (const auto& [worth, won] :
             {std::pair{0.1, 10}, {0.2, 30}, {0.3, 20}, {0.4, 40}, {0.5, 60}}) {
            const auto group = decisions(worth, won, 100 - won);
            all.insert(all.end(), group.begin(), group.end());
        }
        const ChanceMap map = fitChanceMap(all, 0.1);
        QCOMPARE(map(0.1), 0.10);
        QCOMPARE(map(0.2), 0.25);
        QCOMPARE(map(0.3), 0.25);
        QCOMPARE(map(0.4), 0.40);
    }

    // Between knots the least squares follow a straight line of shares.
    void fitFollowsALine() {
        std::vector<Decision> all;
        for (int k = 0; k <= 100; ++k) {
            const double worth = k / 100.0;
            const auto group = decisions(worth, 20 + k / 2, 80 - k / 2); // 20 % to 70 %
            all.insert(all.end(), group.begin(), group.end());
        }
        const ChanceMap map = fitChanceMap(all);
        QVERIFY(map.knots().size() > 10);
        for (double worth : {0.1, 0.33, 0.5, 0.77, 0.9})
            QVERIFY2(std::abs(map(worth) - (0.2 + worth / 2)) < 0.006,
                     qPrintable(QString::number(worth)));
    }

    void fileReadsBack() {
        const ChanceFile file{0x0123456789abcdefULL, 0xfedcba9876543210ULL, 40000, kMap};
        const std::string text = writeChances(file);
        const std::optional<ChanceFile> back = readChances(text);
        QVERIFY(back);
        QCOMPARE(back->table, file.table);
        QCOMPARE(back->play, file.play);
        QCOMPARE(back->games, file.games);
        QVERIFY(back->map == kMap);
        QCOMPARE(writeChances(*back), text);
    }
};

QTEST_APPLESS_MAIN(TstChanceFit)
#include "tst_chance_fit.moc"
