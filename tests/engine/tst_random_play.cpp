// Thousands of random games through the engine: rolls, presses anywhere on and off the board,
// the toggles, the language, the bet and the statistics, in any order. After every step the
// state must be one the rules allow, and every game end counts exactly one game.
#include "../present/recorder.h"
#include "texts/texts.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <random>

using namespace quib;

Q_DECLARE_METATYPE(quib::Results)

namespace {

// The recorder without its log; it notes each end of a game as the statistics window opens.
class QuietPort : public test::Recorder {
public:
    int ends = 0;
    std::int64_t wonAtEnd = 0, lostAtEnd = 0;
    std::string messageAtEnd;

    QuietPort() { keepsLog = false; }
    void showStatistics() override {
        ++ends;
        wonAtEnd = presenter->sitting().results().won;
        lostAtEnd = presenter->sitting().results().lost;
        messageAtEnd = presenter->message();
        Recorder::showStatistics();
        presenter->chartValues();
    }
};

enum class Step {
    Roll,
    PressNear,  // the centre of the Quib's cell or of one of its eight neighbours
    PressAny,   // anywhere on the board, its margins and beyond its surface
    PressFloat, // corners and grid lines: exact multiples of half a cell
    Repaint,
    NewGame,
    Borderless,
    Setup,
    Language,
    Raise,
    Lower,
    ClearBet,
    MoneyOk,
    Statistics,
    ClearStatistics,
};

struct Weighted {
    Step step;
    int weight;
};
// Mostly rolls and moves, so that games end often, in both ways.
constexpr Weighted kSteps[] = {
    {Step::Roll, 40},    {Step::PressNear, 40}, {Step::PressAny, 8},        {Step::PressFloat, 4},
    {Step::Repaint, 1},  {Step::NewGame, 1},    {Step::Borderless, 1},      {Step::Setup, 1},
    {Step::Language, 1}, {Step::Raise, 2},      {Step::Lower, 2},           {Step::ClearBet, 1},
    {Step::MoneyOk, 1},  {Step::Statistics, 1}, {Step::ClearStatistics, 1},
};

// A step with where it presses, when it presses: drawn once, so that two games can take it alike.
struct Action {
    Step step = Step::Roll;
    float x = 0, y = 0;
};

class Player {
public:
    // `shown`: through a port, as a window shows the game, or headless.
    Player(std::uint64_t seed, const Results& start, bool shown = true)
        : rng_(seed), random_(seed + 1), presenter_(sitting_, store_, shown ? &port_ : nullptr) {
        store_.present = true;
        store_.saved = start;
        port_.presenter = &presenter_;
        presenter_.start();
        presenter_.paintBoard();
        int total = 0;
        for (const Weighted& w : kSteps) total += w.weight;
        pick_ = std::uniform_int_distribution<int>(0, total - 1);
    }

    const Sitting& sitting() const { return sitting_; }
    const Presenter& presenter() const { return presenter_; }
    QuietPort& view() { return port_; }
    MemoryStore& store() { return store_; }

    // The next step, chosen for this player's game.
    Action next() {
        Action a{Step::Roll};
        int n = pick_(rng_);
        for (const Weighted& w : kSteps) {
            if (n < w.weight) {
                a.step = w.step;
                break;
            }
            n -= w.weight;
        }
        const Position& position = sitting_.position();
        const BoardGeometry board = presenter_.geometry();
        switch (a.step) {
        case Step::PressNear: {
            int dc = std::uniform_int_distribution<int>(-1, 1)(rng_);
            int dr = std::uniform_int_distribution<int>(-1, 1)(rng_);
            // Mostly a careful step, so that the Quib reaches row 1 now and then.
            if (std::uniform_int_distribution<int>(0, 3)(rng_) > 0) careful(dc, dr);
            a.x = static_cast<float>(board.centreX(position.quib.column + dc));
            a.y = static_cast<float>(board.centreY(position.quib.row + dr));
            break;
        }
        case Step::PressAny: {
            const float extent = static_cast<float>(board.extent());
            std::uniform_real_distribution<float> where(-0.2f * extent, 1.2f * extent);
            a.x = where(rng_);
            a.y = where(rng_);
            break;
        }
        case Step::PressFloat: {
            const int halves = 2 * board.extent() / BoardGeometry::kCell;
            std::uniform_int_distribution<int> k(-1, halves + 1);
            const float half = BoardGeometry::kCell / 2.0f;
            a.x = half * static_cast<float>(k(rng_));
            a.y = half * static_cast<float>(k(rng_));
            break;
        }
        default:
            break;
        }
        return a;
    }

    void play(const Action& a) {
        Presenter& g = presenter_;
        switch (a.step) {
        case Step::Roll:
            g.roll(random_);
            break;
        case Step::PressNear:
        case Step::PressAny:
        case Step::PressFloat: // as the window turns a click into a cell
            if (const std::optional<Cell> cell = g.geometry().cellAt(a.x, a.y)) g.press(*cell);
            break;
        case Step::Repaint:
            g.paintBoard();
            break;
        case Step::NewGame:
            g.newGame();
            break;
        case Step::Borderless:
            g.toggleBorderless();
            break;
        case Step::Setup:
            g.toggleSetup();
            break;
        case Step::Language:
            g.toggleLanguage();
            break;
        case Step::Raise:
            g.raiseBet();
            break;
        case Step::Lower:
            g.lowerBet();
            break;
        case Step::ClearBet:
            g.clearBet();
            break;
        case Step::MoneyOk:
            g.confirmBet();
            break;
        // The statistics window from the menu shows as it does at the end of a game.
        case Step::Statistics:
            g.statisticsShown();
            g.statisticsTexts();
            g.chartValues();
            break;
        case Step::ClearStatistics:
            g.clearStatistics();
            g.statisticsTexts();
            g.chartValues();
            break;
        }
    }

private:
    // A step up or sideways onto a free cell where few chips are one roll away from sending
    // the Quib back; up is preferred.
    void careful(int& dc, int& dr) {
        const Position& p = sitting_.position();
        const int qc = p.quib.column, qr = p.quib.row;
        auto column = [&](int c) { return p.borderless ? (c + 8) % 9 + 1 : c; };
        int best = 1000;
        for (int r : {-1, 0})
            for (int c = -1; c <= 1; ++c) {
                const int tc = column(qc + c), tr = qr + r;
                if ((c == 0 && r == 0) || tc < 1 || tc > 9 || p.chipRows(tc) == tr) continue;
                int danger = 0;
                for (int n : {tc - 1, tc, tc + 1})
                    if (column(n) >= 1 && column(n) <= 9 && p.chipRows(column(n)) == tr - 1)
                        ++danger;
                const int score =
                    10 * danger + (r == 0 ? 5 : 0) + std::uniform_int_distribution<int>(0, 3)(rng_);
                if (score < best) best = score, dc = c, dr = r;
            }
    }

    std::mt19937_64 rng_;
    std::uniform_int_distribution<int> pick_;
    QuietPort port_;
    QueuedRandom random_;
    MemoryStore store_;
    Sitting sitting_;
    Presenter presenter_;
};

// The state between two steps, as the rules allow it. Returns what is wrong, or nothing.
QString brokenInvariant(const Sitting& g) {
    const Position& position = g.position();
    const int qc = position.quib.column, qr = position.quib.row;
    if (qc < 1 || qc > 9 || qr < 2 || qr > 9) return QString("Quib at (%1, %2)").arg(qc).arg(qr);
    for (int i = 1; i <= 9; ++i) {
        const int r = position.chipRows(i);
        if (r < 1 || r > 8) return QString("chip %1 in row %2").arg(i).arg(r);
        if (g.rollCounts()(i) < 0 || g.rollCounts()(i) > 10)
            return QString("rollCounts(%1) = %2").arg(i).arg(g.rollCounts()(i));
        if (g.pairCounts()(i) < 0 || g.pairCounts()(i) > 10)
            return QString("pairCounts(%1) = %2").arg(i).arg(g.pairCounts()(i));
    }
    if (g.playerToMove()) {
        for (int n : {qc - 1, qc + 1}) {
            if (position.borderless) n = (n + 8) % 9 + 1; // 0 is column 9, 10 is column 1
            if (n >= 1 && n <= 9 && position.chipRows(n) == qr)
                return QString("chip %1 beside the Quib at (%2, %3)").arg(n).arg(qc).arg(qr);
        }
    }
    return {};
}

// Where two games differ that were played alike, or nothing.
QString difference(const Presenter& pa, const Presenter& pb) {
    const Sitting &a = pa.sitting(), &b = pb.sitting();
    if (a.results() != b.results()) return "results";
    if (a.position() != b.position()) return "position";
    if (a.rollCounts() != b.rollCounts() || a.pairCounts() != b.pairCounts()) return "history";
    if (a.roll() != b.roll() || pa.shownDice() != pb.shownDice()) return "roll";
    if (a.playerToMove() != b.playerToMove() || a.setup() != b.setup() ||
        a.language() != b.language() || pa.message() != pb.message() ||
        pa.pointsLabel() != pb.pointsLabel() || pa.moneyMessage() != pb.moneyMessage())
        return "turn, options or texts";
    return {};
}

const char* stepName(Step s) {
    static const char* names[] = {"roll",     "press near", "press anywhere",  "press on a line",
                                  "repaint",  "new game",   "borderless",      "setup",
                                  "language", "raise",      "lower",           "clear bet",
                                  "money OK", "statistics", "clear statistics"};
    return names[static_cast<int>(s)];
}

} // namespace

class TstRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void randomGames_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<Results>("start");
        QTest::addColumn<int>("games");

        constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
        constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
        constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
        QTest::newRow("first start") << quint64(1) << kStartResults << 3000;
        QTest::newRow("another seed") << quint64(20240601) << kStartResults << 1500;
        // Settling a win at the top of the 32-bit range; points near either end of it.
        QTest::newRow("rich") << quint64(7) << Results{1, 1, 2, i32max - 5, i32max, i32max - 3}
                              << 300;
        QTest::newRow("no credit") << quint64(8) << Results{5, 7, 12, 0, 0, i32min + 2} << 300;
        // Counts near the top, a total that is not won + lost, a negative bet.
        QTest::newRow("odd counts")
            << quint64(9) << Results{i64max / 2, i64max / 2 - 9, -1, -50, 0, 0} << 300;
    }

    void randomGames() {
        QFETCH(quint64, seed);
        QFETCH(Results, start);
        QFETCH(int, games);

        Player p(seed, start);
        // The same steps without a port, as the replay tool plays them: what is shown must
        // never change the game.
        Player twin(seed, start, false);
        const Sitting& g = p.sitting();
        QuietPort& v = p.view();
        QVERIFY2(brokenInvariant(g).isEmpty(), qPrintable(brokenInvariant(g)));

        int wins = 0, losses = 0, resets = 0;
        // A bound on the steps, so that a fault that stops games from ending cannot hang.
        long step = 0;
        for (; v.ends < games && step < 400L * games; ++step) {
            const Action a = p.next();
            const Step s = a.step;
            const std::int64_t won = g.results().won, lost = g.results().lost;
            const std::int32_t creditBefore = g.results().credit, bet = g.results().bet;
            const int ends = v.ends;
            const int writes = p.store().writes;

            p.play(a);
            twin.play(a); // the same step, pressed at the same place

            const QString where =
                QString("seed %1, step %2 (%3)").arg(seed).arg(step).arg(stepName(s));
            const QString broken = brokenInvariant(g);
            QVERIFY2(broken.isEmpty(), qPrintable(where + ": " + broken));
            QVERIFY2(v.ends - ends <= 1, qPrintable(where + ": more than one end"));
            QVERIFY(v.problems.empty());
            const QString apart = difference(p.presenter(), twin.presenter());
            QVERIFY2(apart.isEmpty(), qPrintable(where + ": the twin differs in " + apart));

            if (v.ends > ends) {
                // Exactly one count grew by one when the end was shown, and the message said which.
                const bool won1 = v.wonAtEnd == won + 1 && v.lostAtEnd == lost;
                const bool lost1 = v.lostAtEnd == lost + 1 && v.wonAtEnd == won;
                QVERIFY2(won1 != lost1, qPrintable(where + ": counts at the end"));
                const auto& text = won1 ? texts::youWin : texts::youLost;
                QVERIFY2(v.messageAtEnd == text.de || v.messageAtEnd == text.en,
                         qPrintable(where + ": message " + QString::fromStdString(v.messageAtEnd)));
                (won1 ? wins : losses) += 1;
                // A new game follows at once: the Quib on its start cell, the dice to roll.
                QCOMPARE(g.position().quib.column, 5);
                QCOMPARE(g.position().quib.row, 9);
                QVERIFY(!g.playerToMove());
                // Each finished game is written once, as it was settled.
                QCOMPARE(p.store().writes, writes + 1);
                QCOMPARE(p.store().saved, g.results());
                // A win with a bet that takes the credit past the limit starts afresh.
                const bool reset = won1 && bet > 0 && std::int64_t{creditBefore} + bet > 5'000'000;
                if (reset) {
                    QCOMPARE(g.results(), kStartResults);
                    ++resets;
                } else {
                    QCOMPARE(g.results().won, v.wonAtEnd);
                    QCOMPARE(g.results().lost, v.lostAtEnd);
                }
            } else if (s == Step::ClearStatistics) {
                QCOMPARE(g.results().won + g.results().lost, std::int64_t(0));
            } else {
                QCOMPARE(g.results().won, won);
                QCOMPARE(g.results().lost, lost);
                QCOMPARE(p.store().writes, writes); // nothing else writes in the middle of play
            }
            // A loss never takes a credit of 0 or more below 0; a win that takes the credit above
            // 5,000,000 starts afresh (a credit from the file may be above it until then).
            const std::int32_t credit = g.results().credit;
            if (creditBefore >= 0) QVERIFY2(credit >= 0, qPrintable(where + ": credit below 0"));
            if (credit > 5'000'000)
                QVERIFY2(credit <= creditBefore, qPrintable(where + ": credit above the limit"));
        }
        QCOMPARE(v.ends, games);
        // Both ways of ending must have been played for the run to mean anything.
        QVERIFY(wins > 0);
        QVERIFY(losses > 0);
        qInfo("%d games in %ld steps: %d won, %d lost, %d resets above the credit limit", v.ends,
              step, wins, losses, resets);
    }
};

QTEST_GUILESS_MAIN(TstRandomPlay)
#include "tst_random_play.moc"
