// The game looks the same in a mirror, and expect's table counts on it: a
// position and its mirror image share their weights. Should the dice, a setup
// or a rule ever lose that symmetry, the first test here fails, and the table
// must learn each side on its own again.
#include "engine/advance.h"
#include "engine/dice.h"
#include "engine/sitting.h"
#include "players/expect.h"
#include "players/kept_tables.h"

#include "variants.h"

#include <QtTest>

#include <algorithm>
#include <map>

using namespace quib;

namespace {

int mirrorColumn(int column) {
    return kColumns + 1 - column;
}

Position mirrored(const Position& p) {
    Position m = p;
    m.quib.column = mirrorColumn(p.quib.column);
    for (int c = 1; c <= kColumns; ++c) m.chipRows(c) = p.chipRows(mirrorColumn(c));
    return m;
}

Roll mirrored(const Roll& r) {
    Roll m;
    for (int place = 1; place <= kDice; ++place) m(place) = mirrorColumn(r(place));
    return m;
}

std::vector<std::pair<int, int>> steps(const Position& p, bool mirror) {
    std::array<Move, 9> moves;
    const int n = legalMoves(p, moves);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < n; ++i) {
        const Move& m = moves[static_cast<std::size_t>(i)];
        out.emplace_back(mirror ? -m.dc : m.dc, m.dr);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The positions of a few games of random moves, before each roll.
std::vector<Position> randomPositions(const PlaybookSetup& setup, int games) {
    std::vector<Position> out;
    Rng rng(7);
    const RollSampler sample(setup.rolls);
    NoSteps noSteps;
    std::array<Move, 9> moves;
    for (int g = 0; g < games; ++g) {
        Position p = setup.start;
        for (;;) {
            out.push_back(p);
            if (advanceChips(p, sample(rng), noSteps)) break;
            const auto n = static_cast<std::size_t>(legalMoves(p, moves));
            if (makeMove(p, moves[rng.below(n)], noSteps)) break;
        }
    }
    return out;
}

} // namespace

class TstMirror : public QObject {
    Q_OBJECT
private slots:
    // Each roll comes up as often as its mirror image; the setups look the same.
    void diceAndSetupsLookTheSame() {
        std::map<std::vector<int>, int> weights;
        for (const RollChance& rc : rollChances())
            weights[{rc.roll(1), rc.roll(2), rc.roll(3)}] += rc.weight;
        QVERIFY(!weights.empty());
        for (const auto& [roll, weight] : weights) {
            const std::vector<int> image{mirrorColumn(roll[0]), mirrorColumn(roll[1]),
                                         mirrorColumn(roll[2])};
            QCOMPARE(weights[image], weight);
        }
        for (Setup setup : {Setup::Y, Setup::T})
            for (bool borderless : {false, true}) {
                const Position start = startPosition(setup, borderless);
                QCOMPARE(mirrored(start), start);
            }
    }

    // A roll and a move do in the mirror what they do on the board.
    void rulesLookTheSame_data() { variants(); }
    void rulesLookTheSame() {
        QFETCH(bool, ySetup);
        QFETCH(bool, borderless);
        const PlaybookSetup setup = playbookSetup(ySetup ? Setup::Y : Setup::T, borderless);
        NoSteps noSteps;
        std::array<Move, 9> moves;
        for (const Position& p : randomPositions(setup, 200)) {
            for (const RollChance& rc : setup.rolls) {
                Position a = p, b = mirrored(p);
                const bool lost = advanceChips(a, rc.roll, noSteps);
                QCOMPARE(advanceChips(b, mirrored(rc.roll), noSteps), lost);
                QCOMPARE(b, mirrored(a));
            }
            QCOMPARE(steps(mirrored(p), true), steps(p, false));
            const int n = legalMoves(p, moves);
            for (int i = 0; i < n; ++i) {
                const Move m = moves[static_cast<std::size_t>(i)];
                Position a = p, b = mirrored(p);
                const bool won = makeMove(a, m, noSteps);
                QCOMPARE(makeMove(b, Move{-m.dc, m.dr, {}}, noSteps), won);
                QCOMPARE(b, mirrored(a));
            }
        }
    }

    // The kept table gives a position and its mirror image the same worth, to the bit.
    void tableWorthIsTheSame_data() { variants(); }
    void tableWorthIsTheSame() {
        QFETCH(bool, ySetup);
        QFETCH(bool, borderless);
        const Setup chips = ySetup ? Setup::Y : Setup::T;
        const ValueTable* table = keptTable(chips, borderless);
        QVERIFY(table);
        int differ = 0;
        const std::vector<Position> positions =
            randomPositions(playbookSetup(chips, borderless), 500);
        for (const Position& p : positions) differ += (*table)(p) != (*table)(mirrored(p));
        QCOMPARE(differ, 0);
        // Not all worths alike, which would pass the comparison for nothing.
        QVERIFY((*table)(positions[1]) != (*table)(positions[2]));
    }
};

QTEST_APPLESS_MAIN(TstMirror)
#include "tst_mirror.moc"
