// The position model that the simulated players think with, against the game
// itself: every roll and every press on many positions must come out alike.
// And the players only ever press where the game moves the Quib or passes.
#include "sim_view.h"
#include "strategy.h"

#include <QtTest>

using namespace quib;

namespace {

// A game whose position is set by hand.
struct Board {
    SimView view;
    QueuedRandom random{1};
    MemoryStore store;
    Game game{view, random, store};

    Board() {
        view.game = &game;
        game.start();
        game.paintBoard();
    }
    void stelle(const Position& p, bool spieler) {
        game.borderless = p.borderless;
        game.quib.column = p.quibC;
        game.quib.row = p.quibR;
        for (int i = 1; i <= 9; ++i) game.chipRows(i) = p.rows[static_cast<std::size_t>(i)];
        game.playerToMove = spieler;
        game.points = 0;
        game.gamesWon = game.gamesLost = game.gamesTotal = 0;
    }
};

// A position the game can show while the player is to move, or just after
// the move: no chip on the Quib's cell or beside it in its row.
Position randomPosition(Rng& rng, bool borderless) {
    for (;;) {
        Position p;
        p.borderless = borderless;
        p.quibC = 1 + static_cast<int>(rng.below(9));
        p.quibR = 2 + static_cast<int>(rng.below(8));
        for (int i = 1; i <= 9; ++i)
            p.rows[static_cast<std::size_t>(i)] = 1 + static_cast<int>(rng.below(8));
        auto row = [&](int c) { return p.rows[static_cast<std::size_t>(c)]; };
        int links = p.quibC - 1, rechts = p.quibC + 1;
        if (borderless && links == 0) links = 9;
        if (borderless && rechts == 10) rechts = 1;
        if (row(p.quibC) == p.quibR) continue;
        if (links >= 1 && row(links) == p.quibR) continue;
        if (rechts <= 9 && row(rechts) == p.quibR) continue;
        return p;
    }
}

} // namespace

class TstPlay : public QObject {
    Q_OBJECT
private slots:
    void variants_data() {
        QTest::addColumn<bool>("borderless");
        QTest::newRow("with the border") << false;
        QTest::newRow("borderless") << true;
    }

    // Every one of the 1296 ways the dice can fall, on many positions: the
    // loss, the chips, the Quib, the points and the send-backs agree.
    void rollsMatchTheGame_data() { variants_data(); }
    void rollsMatchTheGame() {
        QFETCH(bool, borderless);
        Board b;
        Rng rng(borderless ? 11 : 12);
        int sentBack = 0, hits = 0, baseLosses = 0;
        for (int n = 0; n < 150; ++n) {
            const Position p = randomPosition(rng, borderless);
            for (int way = 0; way < kRollWays; ++way) {
                // Die order (six ways), then three faces: draws at the middle of their slots.
                const int order = way / 216, f = way % 216;
                static constexpr int kFirst[6] = {1, 1, 2, 2, 3, 3},
                                     kSecond[6] = {2, 3, 1, 3, 1, 2};
                b.stelle(p, false);
                b.random.push((kFirst[order] - 0.5) / 3);
                b.random.push((kSecond[order] - 0.5) / 3);
                for (int face : {f / 36, f / 6 % 6, f % 6}) b.random.push((face + 0.5) / 6);
                b.game.rollDice();
                QCOMPARE(b.random.queued(), std::size_t(0));

                Position m = p;
                const RollOutcome ro = applyRoll(m, b.game.roll.values());
                QCOMPARE(ro.lost, b.game.gamesLost == 1);
                if (ro.lost) {
                    hits += ro.hit;
                    baseLosses += !ro.hit;
                    sentBack += ro.quibSentBack; // before the loss; the board shows a new game
                    continue;
                }
                QCOMPARE(positionOf(b.game), m);
                QCOMPARE(ro.punkte, b.game.points);
                QCOMPARE(ro.quibSentBack, p.quibR < 9 && b.game.quib.row == 9 ? 1 : 0);
                sentBack += ro.quibSentBack;
            }
        }
        // The positions reached every kind of outcome.
        QVERIFY(sentBack > 1000 && hits > 100 && baseLosses > 1000);
    }

    // A press on every cell of the board's surface, margins included, on many
    // positions: the game moves or passes exactly for the legal moves, to the
    // same position, with the same chips sent back.
    void pressesMatchTheGame_data() { variants_data(); }
    void pressesMatchTheGame() {
        QFETCH(bool, borderless);
        Board b;
        Rng rng(borderless ? 21 : 22);
        const int lo = borderless ? 0 : 1, hi = borderless ? 10 : 9;
        int moved = 0, won = 0, chips = 0;
        for (int n = 0; n < 3000; ++n) {
            const Position p = randomPosition(rng, borderless);
            std::array<Move, 9> moves;
            const int count = legalMoves(p, moves);
            for (int pc = lo; pc <= hi; ++pc)
                for (int pr = lo; pr <= hi; ++pr) {
                    b.stelle(p, true);
                    b.game.pressBoard(b.game.cellCentreX(pc), b.game.cellCentreY(pr));
                    const bool taken = !b.game.playerToMove || b.game.gamesWon == 1;
                    const Move* m = nullptr;
                    for (int i = 0; i < count; ++i)
                        if (moves[std::size_t(i)].pressC == pc &&
                            moves[std::size_t(i)].pressR == pr)
                            m = &moves[std::size_t(i)];
                    QCOMPARE(taken, m != nullptr);
                    if (!m) continue;
                    Position q = p;
                    const MoveOutcome mo = applyMove(q, *m);
                    QCOMPARE(mo.won, b.game.gamesWon == 1);
                    won += mo.won;
                    moved += m->dc != 0 || m->dr != 0;
                    if (mo.won) continue;
                    QCOMPARE(positionOf(b.game), q);
                    QCOMPARE(mo.chipsSentBack, b.game.points);
                    chips += mo.chipsSentBack;
                }
        }
        QVERIFY(moved > 10000 && won > 100 && chips > 1000);
    }

    // The dice as the rules describe them: each number comes up in a roll with
    // the chance 11/36 and twice with 1/36, never three times.
    void rollChancesFollowTheDice() {
        Board b;
        const std::vector<RollChance> rolls = rollChances(b.game);
        int total = 0;
        std::array<int, 10> comesUp{}, twice{};
        for (const RollChance& rc : rolls) {
            total += rc.weight;
            for (int z = 1; z <= 9; ++z) {
                const auto n = std::count(rc.wurf.begin(), rc.wurf.end(), z);
                QVERIFY(n < 3);
                if (n >= 1) comesUp[std::size_t(z)] += rc.weight;
                if (n == 2) twice[std::size_t(z)] += rc.weight;
            }
        }
        QCOMPARE(total, kRollWays);
        for (int z = 1; z <= 9; ++z) {
            QCOMPARE(comesUp[std::size_t(z)] * 36, 11 * kRollWays);
            QCOMPARE(twice[std::size_t(z)] * 36, kRollWays);
        }
    }

    // Each strategy, on many positions: the game takes the press it chooses.
    void strategiesPressOnlyLegalMoves_data() {
        QTest::addColumn<QString>("strategy");
        QTest::addColumn<bool>("borderless");
        for (const StrategyInfo& s : strategies())
            for (bool borderless : {false, true})
                QTest::newRow((std::string(s.name) + (borderless ? ", borderless" : "")).c_str())
                    << QString::fromUtf8(s.name.data(), qsizetype(s.name.size())) << borderless;
    }
    void strategiesPressOnlyLegalMoves() {
        QFETCH(QString, strategy);
        QFETCH(bool, borderless);
        Board b;
        if (borderless) b.game.toggleBorderless();
        PlaybookSetup setup;
        setup.rolls = rollChances(b.game);
        setup.start = positionOf(b.game);
        setup.trainGames = 20000; // enough to play with purpose, quick to learn
        const auto book = makePlaybook(strategy.toStdString(), setup);
        QVERIFY(book);
        const auto player = book->player();
        Rng rng(31), choices(32);
        for (int n = 0; n < 2000; ++n) {
            const Position p = randomPosition(rng, borderless);
            std::array<Move, 9> moves;
            const int count = legalMoves(p, moves);
            const std::size_t i =
                player->choose(p, std::span(moves.data(), std::size_t(count)), choices);
            QVERIFY(i < std::size_t(count));
            b.stelle(p, true);
            b.game.pressBoard(b.game.cellCentreX(moves[i].pressC),
                              b.game.cellCentreY(moves[i].pressR));
            QVERIFY(!b.game.playerToMove || b.game.gamesWon == 1);
        }
    }
};

QTEST_APPLESS_MAIN(TstPlay)
#include "tst_play.moc"
