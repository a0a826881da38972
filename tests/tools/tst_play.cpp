// What the rule functions report, on many positions: every way the dice can
// fall and every press on the board's surface. The report must account for
// every change of the position, keep the rules' order, leave no chip beside
// the Quib, and the game must show exactly what it says. And the simulated
// players only ever press where the game moves the Quib or passes.
#include "../present/recorder.h"
#include "engine/advance.h"
#include "players/strategy.h"

#include <QtTest>

using namespace quib;
using Kind = Event::Kind;

namespace {

// A sitting whose position is set by hand, shown through a port that logs what it draws.
struct Board {
    test::Recorder view;
    QueuedRandom random{1};
    MemoryStore store;
    Sitting sitting;
    Presenter game{sitting, store, &view};

    Board() {
        view.presenter = &game;
        game.start();
        game.paintBoard();
    }
    // The position with no games and no points yet.
    void place(const Position& p, bool playerToMove) {
        sitting.start(kStartResults);
        sitting.place(p, playerToMove);
        view.clear();
    }
    const Results& results() const { return sitting.results(); }
};

int wrap(const Position& p, int column) {
    return p.borderless ? (column + 8) % 9 + 1 : column;
}

// Whether a chip stands on the Quib's cell, which no move and no roll that
// goes on allows.
bool chipOnQuib(const Position& p) {
    return p.chipRows(p.quib.column) == p.quib.row;
}

// A chip beside the Quib in its row, which the rules never leave standing
// once a roll or a move is over; 0 when there is none.
int chipBesideQuib(const Position& p) {
    for (int n : {wrap(p, p.quib.column - 1), wrap(p, p.quib.column + 1)})
        if (n >= 1 && n <= 9 && p.chipRows(n) == p.quib.row) return n;
    return 0;
}

// A position the game can show while the player is to move, or just after
// the move: no chip on the Quib's cell or beside it in its row.
Position randomPosition(Rng& rng, bool borderless) {
    for (;;) {
        Position p;
        p.borderless = borderless;
        p.quib.column = 1 + static_cast<int>(rng.below(9));
        p.quib.row = 2 + static_cast<int>(rng.below(8));
        for (int i = 1; i <= 9; ++i) p.chipRows(i) = 1 + static_cast<int>(rng.below(8));
        if (chipOnQuib(p) || chipBesideQuib(p)) continue;
        return p;
    }
}

// Plays the moving steps of `report` on `p`, each from where the report says
// the piece stood. Returns what does not fit, or nothing.
QString replaySteps(Position& p, const Report& report) {
    for (const Event& e : report) {
        switch (e.kind) {
        case Kind::ChipAdvanced:
        case Kind::ChipSentBack:
            if (e.toColumn != e.column || p.chipRows(e.column) != e.row)
                return QString("chip %1 not in row %2").arg(e.column).arg(e.row);
            p.chipRows(e.column) = e.toRow;
            break;
        case Kind::QuibSentBack:
        case Kind::QuibMoved:
            if (p.quib != e.from()) return QString("Quib not at (%1, %2)").arg(e.column).arg(e.row);
            p.quib = e.to();
            break;
        default:
            break;
        }
    }
    return {};
}

// What the game draws for the moving steps of `report`, as the recorder logs it.
std::vector<std::string> drawingsOf(const Report& report) {
    auto piece = [](const char* how, Cell c) {
        return std::string(how) + " " + std::to_string(c.column) + " " + std::to_string(c.row);
    };
    std::vector<std::string> out;
    for (const Event& e : report) {
        if (e.kind == Kind::ChipAdvanced || e.kind == Kind::ChipSentBack) {
            out.push_back(piece("erase", e.from()));
            out.push_back(piece("blue", e.to()));
        } else if (e.kind == Kind::QuibSentBack || e.kind == Kind::QuibMoved) {
            out.push_back(piece("erase", e.from()));
            out.push_back(piece("red", e.to()));
        }
    }
    return out;
}

// The piece drawings of the log up to the end of a game, less the 200 of the
// end's flash.
std::vector<std::string> pieceDrawings(const std::vector<std::string>& log, bool ended) {
    std::vector<std::string> out;
    for (const std::string& s : log) {
        if (s.rfind("message Sie haben", 0) == 0) break;
        const std::size_t space = s.find(' ');
        const std::string how = s.substr(0, space);
        if ((how == "erase" || how == "red" || how == "blue") && std::isdigit(s[space + 1]))
            out.push_back(s); // not the history's bars
    }
    if (ended) out.resize(out.size() < 200 ? 0 : out.size() - 200);
    return out;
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
    // report accounts for the roll's every change in the rules' order, the
    // game shows exactly it, and no chip is left beside the Quib.
    void rollReports_data() { variants_data(); }
    void rollReports() {
        QFETCH(bool, borderless);
        Board b;
        Rng rng(borderless ? 11 : 12);
        int sentBack = 0, hits = 0, baseLosses = 0, uncharged = 0;
        for (int n = 0; n < 150; ++n) {
            const Position p = randomPosition(rng, borderless);
            for (int way = 0; way < kRollWays; ++way) {
                // Die order (six ways), then three faces: draws at the middle of their slots.
                const int order = way / 216, f = way % 216;
                static constexpr int kFirst[6] = {1, 1, 2, 2, 3, 3},
                                     kSecond[6] = {2, 3, 1, 3, 1, 2};
                b.place(p, false);
                b.random.push((kFirst[order] - 0.5) / 3);
                b.random.push((kSecond[order] - 0.5) / 3);
                for (int face : {f / 36, f / 6 % 6, f % 6}) b.random.push((face + 0.5) / 6);
                b.game.roll(b.random);
                QCOMPARE(b.random.queued(), std::size_t(0));

                Position after = p;
                Report report;
                const bool lost = advanceChips(after, b.sitting.roll(), report);
                QCOMPARE(lost, b.results().lost == 1);

                // The chips of the roll's numbers advance in order until a loss,
                // each with its checks; a loss is the last step.
                int place = 0;
                const Event& last = report[report.size() - 1];
                QCOMPARE(lost, last.kind == Kind::LostAtBaseRow || last.kind == Kind::LostByHit);
                for (int i = 0; i < report.size(); ++i) {
                    const Event& e = report[i];
                    if (e.kind == Kind::ChipAdvanced)
                        QCOMPARE(int(e.column), b.sitting.roll()(++place));
                    if (e.kind == Kind::LostAtBaseRow) QCOMPARE(int(e.toRow), 9);
                    if (e.kind == Kind::QuibSentBack) {
                        QCOMPARE(e.to(), (Cell{e.column, 9}));
                        // Unless it crossed the edge, the send-back costs a point
                        // after the neighbours were looked at.
                        const bool charged = i + 2 < report.size() &&
                                             report[i + 1].kind == Kind::NeighboursChecked &&
                                             report[i + 2].kind == Kind::PointLost;
                        uncharged += !charged;
                    }
                }
                if (!lost) QCOMPARE(place, 3);
                QCOMPARE(report.count(Kind::AdvanceChecked),
                         place - (last.kind == Kind::LostAtBaseRow ? 1 : 0));

                Position replayed = p;
                const QString misfit = replaySteps(replayed, report);
                QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
                QCOMPARE(replayed, after);
                QCOMPARE(pieceDrawings(b.view.log, lost), drawingsOf(report));
                if (lost) {
                    hits += last.kind == Kind::LostByHit;
                    baseLosses += last.kind == Kind::LostAtBaseRow;
                    sentBack += report.count(Kind::QuibSentBack);
                    continue;
                }
                QCOMPARE(b.sitting.position(), after);
                QCOMPARE(b.results().points, report.points());
                QCOMPARE(after.quib.column, p.quib.column);
                // A roll sends the Quib back at most once: nothing reaches row 9.
                QCOMPARE(report.count(Kind::QuibSentBack), after.quib.row != p.quib.row ? 1 : 0);
                QVERIFY(!chipOnQuib(after));
                QCOMPARE(chipBesideQuib(after), 0);
                sentBack += report.count(Kind::QuibSentBack);
            }
        }
        // The positions reached every kind of outcome.
        QVERIFY(sentBack > 1000 && hits > 100 && baseLosses > 1000);
        // Only the send-backs across the edge cost nothing.
        if (borderless)
            QVERIFY(uncharged > 100);
        else
            QCOMPARE(uncharged, 0);
    }

    // A press on every cell of the board's surface, margins included, on many
    // positions: the game moves or passes exactly for the legal moves, as the
    // report says, and leaves no chip beside the Quib.
    void pressReports_data() { variants_data(); }
    void pressReports() {
        QFETCH(bool, borderless);
        Board b;
        Rng rng(borderless ? 21 : 22);
        const int lo = borderless ? 0 : 1, hi = borderless ? 10 : 9;
        int moved = 0, won = 0, chips = 0;
        for (int n = 0; n < 3000; ++n) {
            const Position p = randomPosition(rng, borderless);
            std::array<Move, 9> moves;
            const int count = legalMoves(p, moves);
            QCOMPARE(moves[0], (Move{0, 0, p.quib})); // the pass comes first
            for (int pc = lo; pc <= hi; ++pc)
                for (int pr = lo; pr <= hi; ++pr) {
                    b.place(p, true);
                    b.game.press({pc, pr});
                    const bool taken = !b.sitting.playerToMove() || b.results().won == 1;
                    const Move* m = nullptr;
                    for (int i = 0; i < count; ++i)
                        if (moves[std::size_t(i)].pressed == Cell{pc, pr})
                            m = &moves[std::size_t(i)];
                    QCOMPARE(taken, m != nullptr);
                    QCOMPARE(moveFor(p, {pc, pr}).has_value(), taken);
                    if (!m) {
                        QVERIFY(b.view.log.empty());
                        continue;
                    }
                    Position after = p;
                    Report report;
                    const bool win = makeMove(after, *m, report);
                    QCOMPARE(win, b.results().won == 1);
                    QCOMPARE(win, after.quib.row == 1);
                    QCOMPARE(report.count(Kind::Won), win ? 1 : 0);
                    QCOMPARE(report[0].kind, m->isPass() ? Kind::Passed : Kind::QuibMoved);
                    Position replayed = p;
                    const QString misfit = replaySteps(replayed, report);
                    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
                    QCOMPARE(replayed, after);
                    QCOMPARE(pieceDrawings(b.view.log, win), drawingsOf(report));
                    // The Quib stands on the cell pressed, wrapped onto the board.
                    QCOMPARE(after.quib, (Cell{wrap(p, pc), pr}));
                    QVERIFY(!chipOnQuib(after));
                    won += win;
                    moved += !m->isPass();
                    if (win) continue; // chips in row 1 stay beside the Quib on its goal
                    QCOMPARE(chipBesideQuib(after), 0);
                    QCOMPARE(b.sitting.position(), after);
                    QCOMPARE(b.results().points, report.points());
                    chips += report.count(Kind::ChipSentBack);
                }
        }
        QVERIFY(moved > 10000 && won > 100 && chips > 1000);
    }

    // The dice as the rules describe them: each number comes up in a roll with
    // the chance 11/36 and twice with 1/36, never three times.
    void rollChancesFollowTheDice() {
        Board b;
        const std::vector<RollChance> rolls = rollChances();
        int total = 0;
        std::array<int, 10> comesUp{}, twice{};
        for (const RollChance& rc : rolls) {
            total += rc.weight;
            for (int z = 1; z <= 9; ++z) {
                const auto n = std::count(rc.roll.values().begin(), rc.roll.values().end(), z);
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
        setup.rolls = rollChances();
        setup.start = b.sitting.position();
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
            b.place(p, true);
            b.game.press(moves[i].pressed);
            QVERIFY(!b.sitting.playerToMove() || b.results().won == 1);
        }
    }
};

QTEST_APPLESS_MAIN(TstPlay)
#include "tst_play.moc"
