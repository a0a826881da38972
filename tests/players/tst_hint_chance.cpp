// The hint's chance to win is the chance of the player who gives it: on games
// of `expect` that its chance map was not fitted on, the chance shown for each
// decision matches the chance measured after it, bin by bin (tools/quib-train/chance_fit.h).
// `make check-chances` does the same for every variant on 40,000 games each;
// here one variant on fewer, enough to tell the map's chance from the table's
// worth, which runs two points low.
#include "chance_fit.h"
#include "players/hint.h"
#include "players/kept_tables.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace quib;

class TstHintChance : public QObject {
    Q_OBJECT
private slots:
    void shownChanceIsExpects() {
        constexpr Setup kSetup = Setup::T;
        constexpr bool kBorderless = false;
        const ValueTable* table = keptTable(kSetup, kBorderless);
        QVERIFY(table);
        const std::vector<Decision> decisions =
            expectDecisions(*table, playbookSetup(kSetup, kBorderless), kCheckSeed, 0, 5000, 2);
        const Calibration shown = calibrate(
            decisions, [](double worth) { return shownChance(worth, kSetup, kBorderless); });
        QVERIFY(shown.inRange);
        int counted = 0;
        for (const CalibrationBin& b : shown.bins) {
            if (b.decisions < kCountedBin) continue;
            ++counted;
            QVERIFY2(std::abs(b.error) <= kMostError,
                     qPrintable(QStringLiteral("shown %1 %, measured %2 %")
                                    .arg(100 * b.shown, 0, 'f', 2)
                                    .arg(100 * (b.shown - b.error), 0, 'f', 2)));
        }
        QVERIFY(counted >= 8);
        // The worth itself, as the hint showed it before, would not pass.
        const Calibration worth =
            calibrate(decisions, [](double w) { return std::clamp(w, 0.0, 1.0); });
        QVERIFY(worth.worstError > 2 * kMostError);
    }
};

QTEST_APPLESS_MAIN(TstHintChance)
#include "tst_hint_chance.moc"
