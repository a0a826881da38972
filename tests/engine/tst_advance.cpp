// The dice's turn: the stake check, each rolled chip's advance with its
// send-back checks, and the two ways of losing.
#include "../present/recorder.h"
#include "engine/advance.h"
#include "steps_text.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

using Rows = std::vector<int>;

// Each advance case runs twice: once through advanceChips alone, comparing the reported steps,
// then through a started fixture with queued dice, comparing where the game leaves the Quib, the
// points, the chips and the messages.
class TstAdvance : public QObject {
    Q_OBJECT
private slots:
    // One roll from a given position: the steps the rule reports, and where
    // the game leaves the Quib, the points and the chips, or whether it lost.
    void advance_data() {
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("qc");
        QTest::addColumn<int>("qr");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Rows>("roll");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("toR");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<Rows>("after"); // chip rows after the roll (when not lost)
        const Rows base{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // Trace: the Quib stands at (5, 4) and column 6's chip at row 3. The roll's first number 6
        // brings that chip to row 4 beside the Quib, so the Quib goes back to row 9 and a point is
        // lost. The numbers 1 and 2 then still advance their chips from row 1 to 2.
        QTest::newRow("right neighbour arrives")
            << false << 5 << 4 << Rows{1, 1, 1, 1, 1, 3, 1, 1, 1} << Rows{6, 1, 2}
            << "chip 6 3>4, Quib back 5 4>9, neighbours, -1, checked, chip 1 1>2, checked, "
               "chip 2 1>2, checked"
            << 9 << -1 << false << Rows{2, 2, 1, 1, 1, 4, 1, 1, 1};
        QTest::newRow("left neighbour arrives")
            << false << 5 << 4 << Rows{1, 1, 1, 3, 1, 1, 1, 1, 1} << Rows{4, 1, 2}
            << "chip 4 3>4, Quib back 5 4>9, neighbours, -1, checked, chip 1 1>2, checked, "
               "chip 2 1>2, checked"
            << 9 << -1 << false << Rows{2, 2, 1, 4, 1, 1, 1, 1, 1};
        // In the borderless rows, column 9 counts as beside column 1 and the Quib is sent back.
        // The expected steps carry no -1 here and the points stay 0, unlike the bordered neighbour
        // rows.
        QTest::newRow("borderless: 9 beside column 1")
            << true << 1 << 4 << Rows{1, 1, 1, 1, 1, 1, 1, 1, 3} << Rows{9, 4, 6}
            << "chip 9 3>4, Quib back 1 4>9, neighbours, checked, chip 4 1>2, checked, "
               "chip 6 1>2, checked"
            << 9 << 0 << false << Rows{1, 1, 1, 2, 1, 2, 1, 1, 4};
        // With the border, the same position and roll leave the Quib at row 4. Each chip only
        // advances.
        QTest::newRow("border: 9 not beside column 1")
            << false << 1 << 4 << Rows{1, 1, 1, 1, 1, 1, 1, 1, 3} << Rows{9, 4, 6}
            << "chip 9 3>4, checked, chip 4 1>2, checked, chip 6 1>2, checked" << 4 << 0 << false
            << Rows{1, 1, 1, 2, 1, 2, 1, 1, 4};
        QTest::newRow("borderless: 1 beside column 9")
            << true << 9 << 4 << Rows{3, 1, 1, 1, 1, 1, 1, 1, 1} << Rows{1, 8, 6}
            << "chip 1 3>4, Quib back 9 4>9, neighbours, checked, chip 8 1>2, checked, "
               "chip 6 1>2, checked"
            << 9 << 0 << false << Rows{4, 1, 1, 1, 1, 2, 1, 2, 1};
        QTest::newRow("border: 1 not beside column 9")
            << false << 9 << 4 << Rows{3, 1, 1, 1, 1, 1, 1, 1, 1} << Rows{1, 8, 6}
            << "chip 1 3>4, checked, chip 8 1>2, checked, chip 6 1>2, checked" << 4 << 0 << false
            << Rows{4, 1, 1, 1, 1, 2, 1, 2, 1};
        // Column 3's own chip starts below the Quib at row 6 and moves to 7. The expected steps
        // still send the Quib back and cost a point.
        QTest::newRow("own chip passes below")
            << false << 3 << 4 << Rows{1, 1, 6, 1, 1, 1, 1, 1, 1} << Rows{3, 1, 6}
            << "chip 3 6>7, Quib back 3 4>9, neighbours, -1, checked, chip 1 1>2, checked, "
               "chip 6 1>2, checked"
            << 9 << -1 << false << Rows{2, 1, 7, 1, 1, 2, 1, 1, 1};
        // A chip stepping onto the Quib's cell ends the roll with a hit. The numbers 1 and 6 are
        // never advanced, so the steps stop there.
        QTest::newRow("own chip hits")
            << false << 3 << 4 << Rows{1, 1, 3, 1, 1, 1, 1, 1, 1} << Rows{3, 1, 6}
            << "chip 3 3>4, checked, hit 3 4" << 4 << 0 << true << Rows{};
        // A pair moves the same chip twice: 2>3 on the first 3, then 3>4 onto the Quib on the
        // second 3.
        QTest::newRow("pair walks into the Quib")
            << false << 3 << 4 << Rows{1, 1, 2, 1, 1, 1, 1, 1, 1} << Rows{3, 7, 3}
            << "chip 3 2>3, checked, chip 7 1>2, checked, chip 3 3>4, checked, hit 3 4" << 4 << 0
            << true << Rows{};
        // Reaching row 9 loses at once. The remaining numbers 2 and 8 are not processed.
        QTest::newRow("base row at the start")
            << false << 5 << 9 << Rows{1, 1, 1, 1, 8, 1, 1, 1, 1} << Rows{5, 2, 8}
            << "chip 5 8>9, base row 5" << 9 << 0 << true << Rows{};
        // A send-back does not end the roll. The later chip 8 still reaches the base row and
        // loses.
        QTest::newRow("after a send-back a chip still reaches the base")
            << false << 5 << 4 << Rows{1, 1, 1, 1, 1, 3, 1, 8, 1} << Rows{6, 8, 2}
            << "chip 6 3>4, Quib back 5 4>9, neighbours, -1, checked, chip 8 8>9, base row 8" << 9
            << -1 << true << Rows{};
        QTest::newRow("quiet roll")
            << false << 5 << 9 << base << Rows{1, 8, 6}
            << "chip 1 1>2, checked, chip 8 1>2, checked, chip 6 1>2, checked" << 9 << 0 << false
            << Rows{2, 1, 1, 1, 1, 2, 1, 2, 1};
    }
    void advance() {
        QFETCH(bool, borderless);
        QFETCH(int, qc);
        QFETCH(int, qr);
        QFETCH(Rows, rows);
        QFETCH(Rows, roll);
        QFETCH(QString, steps);
        QFETCH(int, toR);
        QFETCH(int, points);
        QFETCH(bool, lost);
        QFETCH(Rows, after);
        Position p;
        p.borderless = borderless;
        p.quib = {qc, qr};
        Roll numbers;
        for (int i = 1; i <= 9; ++i) p.chipRows(i) = rows[std::size_t(i - 1)];
        for (int k = 1; k <= 3; ++k) numbers(k) = roll[std::size_t(k - 1)];
        Report report;
        // advanceChips reports true for a lost game.
        QCOMPARE(advanceChips(p, numbers, report), lost);
        QCOMPARE(QString::fromStdString(stepsText(report)), steps);

        Fixture f;
        // The toggle comes before place, so the placed position is the one the roll starts from.
        if (borderless) f.presenter.toggleBorderless();
        // false hands the turn to the dice, so the roll is not refused for the player's turn.
        f.place(qc, qr, rows, false);
        f.queueRoll(roll[0], roll[1], roll[2]);
        f.roll();
        QCOMPARE(f.results().lost, lost ? 1 : 0);
        // On a loss the test only checks the message, that a fresh Quib stands on row 9 and that
        // the dice are to roll again.
        if (lost) {
            QVERIFY(f.find("message Sie haben verloren !") >= 0);
            QCOMPARE(f.position().quib.row, 9); // a new game stands on the board
            QVERIFY(!f.sitting.playerToMove());
            return;
        }
        QCOMPARE(f.position().quib.column, qc);
        QCOMPARE(f.position().quib.row, toR);
        QCOMPARE(f.results().points, points);
        // After a roll that does not lose, the turn passes to the player, with the matching prompt
        // below.
        QVERIFY(f.sitting.playerToMove());
        Rows now;
        for (int i = 1; i <= 9; ++i) now.push_back(f.position().chipRows(i));
        QCOMPARE(now, after);
        QCOMPARE(f.port.messageLine, std::string("Sie müssen ziehen"));
    }

    // The stake check comes before the turn check.
    void stakeCheck_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("credit");
        QTest::addColumn<bool>("playerToMove");
        QTest::addColumn<bool>("rolls");
        // The second row gives a bet above credit with the player to move. It expects only the
        // money window, which shows the stake check runs first.
        QTest::newRow("bet above credit") << 110 << 100 << false << false;
        QTest::newRow("bet above credit, player to move") << 5010 << 5000 << true << false;
        QTest::newRow("bet equal to credit") << 100 << 100 << false << true;
        QTest::newRow("player to move") << 0 << 5000 << true << false;
    }
    void stakeCheck() {
        QFETCH(int, bet);
        QFETCH(int, credit);
        QFETCH(bool, playerToMove);
        QFETCH(bool, rolls);
        // The fourth and fifth fields of Results carry the bet and the credit. The rest start at
        // zero.
        const Results start{0, 0, 0, bet, credit, 0};
        Fixture f(&start);
        f.sitting.place(f.position(), playerToMove);
        f.roll();
        QCOMPARE(f.find("money window") >= 0, bet > credit);
        QCOMPARE(f.port.moneyMessage, std::string(bet > credit ? "Einsatz zu hoch!!!" : ""));
        QCOMPARE(f.find("message Sie müssen ziehen") >= 0, rolls);
        // When no roll happens, the log holds exactly two entries for a too-high bet and one
        // otherwise, so nothing else ran.
        if (!rolls) QCOMPARE(f.port.log.size(), std::size_t(bet > credit ? 2 : 1));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TstAdvance)
#include "tst_advance.moc"
