// The player's turn: presses on the board, blocking, wrap, the pass, the
// chips sent back beside the Quib, and the win.
#include "../present/recorder.h"
#include "engine/moves.h"
#include "steps_text.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

using Rows = std::vector<int>;

// Covers the player's side: board presses through the fixture, the move rule alone, the legal-move
// list, neighbour send-backs and a win.
class TstMoves : public QObject {
    Q_OBJECT
private slots:
    // A press in board units with the Quib at (qc, qr) and the chips in `rows`.
    void press_data() {
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("qc");
        QTest::addColumn<int>("qr");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("toC");
        QTest::addColumn<int>("toR");
        QTest::addColumn<bool>("stillToMove");
        const Rows low{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // With the border a cell (c, r) covers ((c-1)*500, c*500) x ((r-1)*500, r*500).
        QTest::newRow("up") << false << 5 << 5 << low << 2250.f << 1750.f << 5 << 4 << false;
        QTest::newRow("down-right")
            << false << 5 << 5 << low << 2750.f << 2750.f << 6 << 6 << false;
        QTest::newRow("left") << false << 5 << 5 << low << 1750.f << 2250.f << 4 << 5 << false;
        // x 2000 lies exactly on the line between columns 4 and 5. The press is ignored and the
        // player stays to move.
        QTest::newRow("on a grid line")
            << false << 5 << 5 << low << 2000.f << 2250.f << 5 << 5 << true;
        QTest::newRow("on a corner")
            << false << 5 << 5 << low << 2500.f << 2000.f << 5 << 5 << true;
        QTest::newRow("two cells away")
            << false << 5 << 5 << low << 3750.f << 2250.f << 5 << 5 << true;
        // Column 5's chip stands at row 4, so the cell above the Quib is blocked.
        QTest::newRow("up onto own chip") << false << 5 << 5 << Rows{1, 1, 1, 1, 4, 1, 1, 1, 1}
                                          << 2250.f << 1750.f << 5 << 5 << true;
        QTest::newRow("own chip two above") << false << 5 << 5 << Rows{1, 1, 1, 1, 3, 1, 1, 1, 1}
                                            << 2250.f << 1750.f << 5 << 4 << false;
        // Column 4's chip at row 4 blocks the diagonal, while the cell (4, 5) beneath it is free.
        QTest::newRow("up-left onto chip") << false << 5 << 5 << Rows{1, 1, 1, 4, 1, 1, 1, 1, 1}
                                           << 1750.f << 1750.f << 5 << 5 << true;
        QTest::newRow("left under that chip") << false << 5 << 5 << Rows{1, 1, 1, 4, 1, 1, 1, 1, 1}
                                              << 1750.f << 2250.f << 4 << 5 << false;
        QTest::newRow("down onto own chip") << false << 5 << 5 << Rows{1, 1, 1, 1, 6, 1, 1, 1, 1}
                                            << 2250.f << 2750.f << 5 << 5 << true;
        QTest::newRow("down-left onto chip") << false << 5 << 5 << Rows{1, 1, 1, 6, 1, 1, 1, 1, 1}
                                             << 1750.f << 2750.f << 5 << 5 << true;
        // A negative x is outside every cell of the bordered board.
        QTest::newRow("off the board")
            << false << 1 << 5 << low << -250.f << 2250.f << 1 << 5 << true;
        // Borderless: the margin is one cell; cell (c, r) covers (c*500, (c+1)*500).
        QTest::newRow("wrap left") << true << 1 << 5 << low << 250.f << 2750.f << 9 << 5 << false;
        // x 5250 is column 10, which wraps to column 1, and y 2250 is row 4.
        QTest::newRow("wrap right up")
            << true << 9 << 5 << low << 5250.f << 2250.f << 1 << 4 << false;
        // Column 9 is only reached from column 1 through column 0. A press on column 9 itself is
        // too far.
        QTest::newRow("column 9 from 1")
            << true << 1 << 5 << low << 4750.f << 2750.f << 1 << 5 << true;
        QTest::newRow("wrap up-right onto chip 1")
            << true << 9 << 5 << Rows{4, 1, 1, 1, 1, 1, 1, 1, 1} << 5250.f << 2250.f << 9 << 5
            << true;
        QTest::newRow("wrap up-left onto chip 9")
            << true << 1 << 5 << Rows{1, 1, 1, 1, 1, 1, 1, 1, 4} << 250.f << 2250.f << 1 << 5
            << true;
        // y 5250 is row 10, below the base row. No move goes there even on the borderless board.
        QTest::newRow("below base row")
            << true << 5 << 9 << low << 2750.f << 5250.f << 5 << 9 << true;
        QTest::newRow("diagonal below base")
            << true << 5 << 9 << low << 3250.f << 5250.f << 5 << 9 << true;
    }
    void press() {
        QFETCH(bool, borderless);
        QFETCH(int, qc);
        QFETCH(int, qr);
        QFETCH(Rows, rows);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, toC);
        QFETCH(int, toR);
        QFETCH(bool, stillToMove);
        Fixture f;
        if (borderless) f.presenter.toggleBorderless();
        f.place(qc, qr, rows, true);
        // The log is cleared after placing, so an empty log proves an ignored press drew nothing.
        f.port.clear();
        f.pressAt(x, y);
        QCOMPARE(f.position().quib.column, toC);
        QCOMPARE(f.position().quib.row, toR);
        QCOMPARE(f.sitting.playerToMove(), stillToMove);
        if (stillToMove)
            QVERIFY(f.port.log.empty());
        else
            QCOMPARE(f.port.messageLine, std::string("Würfeln Sie endlich"));
    }

    // A press on a cell, by the rule alone: the steps it reports, nothing
    // for a press that does not move or pass.
    void steps_data() {
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("qc");
        QTest::addColumn<int>("qr");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("pressedColumn");
        QTest::addColumn<int>("pressedRow");
        QTest::addColumn<QString>("steps");
        const Rows low{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // Pressing the Quib's own cell is the pass.
        QTest::newRow("pass") << false << 5 << 7 << low << 5 << 7 << "pass";
        // The Quib moves up to row 5. Both side chips at row 5 go back to row 1, left before
        // right.
        QTest::newRow("between two chips")
            << false << 5 << 6 << Rows{1, 1, 1, 5, 1, 5, 1, 1, 1} << 5 << 5
            << "Quib 5 6>5 5, chip back 4 5>1, chip back 6 5>1, neighbours";
        // With the border, column 9 has only column 8 beside it. The chip in column 1 at row 4
        // stays.
        QTest::newRow("border: column 9 has no right neighbour")
            << false << 9 << 5 << Rows{4, 1, 1, 1, 1, 1, 1, 4, 1} << 9 << 4
            << "Quib 9 5>9 4, chip back 8 4>1, neighbours";
        // Borderless, column 1's neighbours are columns 9 and 2, and both chips are sent back.
        QTest::newRow("borderless: neighbours across the edge")
            << true << 1 << 5 << Rows{1, 4, 1, 1, 1, 1, 1, 1, 4} << 1 << 4
            << "Quib 1 5>1 4, chip back 9 4>1, chip back 2 4>1, neighbours";
        QTest::newRow("wrap left") << true << 1 << 5 << low << 0 << 5 << "Quib 1 5>9 5, neighbours";
        QTest::newRow("wrap up-right")
            << true << 9 << 5 << low << 10 << 4 << "Quib 9 5>1 4, neighbours";
        QTest::newRow("wrap up-right onto chip 1")
            << true << 9 << 5 << Rows{4, 1, 1, 1, 1, 1, 1, 1, 1} << 10 << 4 << "";
        QTest::newRow("up onto own chip")
            << false << 5 << 5 << Rows{1, 1, 1, 1, 4, 1, 1, 1, 1} << 5 << 4 << "";
        QTest::newRow("two cells away") << false << 5 << 5 << low << 7 << 5 << "";
        QTest::newRow("column 9 from 1") << true << 1 << 5 << low << 9 << 5 << "";
        // Row 10 below the base row gives no move and an empty report.
        QTest::newRow("down from the base row") << true << 5 << 9 << low << 6 << 10 << "";
        // Reaching row 1 wins. The side chips already in row 1 are still reported as sent back
        // "1>1".
        QTest::newRow("win beside chips in row 1")
            << false << 5 << 2 << Rows{1, 1, 1, 3, 1, 1, 1, 1, 1} << 4 << 1
            << "Quib 5 2>4 1, chip back 3 1>1, chip back 5 1>1, neighbours, won";
    }
    void steps() {
        QFETCH(bool, borderless);
        QFETCH(int, qc);
        QFETCH(int, qr);
        QFETCH(Rows, rows);
        QFETCH(int, pressedColumn);
        QFETCH(int, pressedRow);
        QFETCH(QString, steps);
        Position p;
        p.borderless = borderless;
        p.quib = {qc, qr};
        for (int i = 1; i <= 9; ++i) p.chipRows(i) = rows[std::size_t(i - 1)];
        const Position before = p;
        Report report;
        // moveFor turns a pressed cell into a move or nothing. makeMove returns true only for the
        // winning move.
        if (const std::optional<Move> m = moveFor(p, {pressedColumn, pressedRow})) {
            QCOMPARE(makeMove(p, *m, report), steps.endsWith("won"));
        } else {
            // A press with no move must leave the position untouched, and the report stays empty.
            QCOMPARE(p, before);
        }
        QCOMPARE(QString::fromStdString(stepsText(report)), steps);
        // The same press is among the legal moves exactly when it moves or passes.
        std::array<Move, 9> moves;
        // legalMoves fills the array from the front and returns how many entries are valid.
        const int n = legalMoves(before, moves);
        const bool listed = std::any_of(moves.begin(), moves.begin() + n, [&](const Move& m) {
            return m.pressed == Cell{pressedColumn, pressedRow};
        });
        QCOMPARE(listed, !steps.isEmpty());
    }

    // The player's list of moves is exactly the presses that move or pass, in
    // the order of the board's tests, on every cell of both boards with chips
    // in every row around the Quib (a fixed pseudo-random spread).
    void legalMovesAreThePressesThatMove() {
        // The board's test order: the Quib's own cell (the pass), then left, right, up, down, then
        // the four diagonals.
        const std::pair<int, int> order[9] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                              {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        std::uint64_t seed = 1;
        int positions = 0;
        for (bool borderless : {false, true})
            for (int qc = 1; qc <= 9; ++qc)
                for (int qr = 1; qr <= 9; ++qr)
                    for (int spread = 0; spread < 12; ++spread) {
                        Position p;
                        p.borderless = borderless;
                        p.quib = {qc, qr};
                        for (int i = 1; i <= 9; ++i) {
                            // A 64-bit linear congruential step gives a fixed, repeatable spread
                            // of chip rows.
                            seed = seed * 6364136223846793005u + 1442695040888963407u;
                            // The high bits reduced modulo 9 give a row in 1..9.
                            p.chipRows(i) = 1 + static_cast<int>((seed >> 33) % 9);
                        }
                        std::vector<Move> want;
                        // Borderless, the pressed cell may be in column or row 0 or 10. moveFor
                        // decides whether it maps to a move.
                        const int lo = borderless ? 0 : 1, hi = borderless ? 10 : 9;
                        for (auto [dc, dr] : order) {
                            const Cell cell{qc + dc, qr + dr};
                            if (cell.column < lo || cell.column > hi || cell.row < lo ||
                                cell.row > hi)
                                continue;
                            if (const std::optional<Move> m = moveFor(p, cell)) want.push_back(*m);
                        }
                        std::array<Move, 9> moves;
                        const int n = legalMoves(p, moves);
                        // The vectors must match in order as well as content, so the list keeps
                        // the board's test order.
                        QCOMPARE(std::vector<Move>(moves.begin(), moves.begin() + n), want);
                        ++positions;
                    }
        // 2 boards × 81 Quib cells × 12 spreads = 1944 positions checked.
        QCOMPARE(positions, 2 * 81 * 12);
    }

    // A started fixture has the dice to roll, so a press changes nothing and draws nothing.
    void pressWhileDiceAreToRollIsIgnored() {
        Fixture f;
        f.press(5, 8);
        QCOMPARE(f.position().quib.row, 9);
        QVERIFY(f.port.log.empty());
    }

    // Which neighbours are looked at: with the border column 9 has no right
    // neighbour; borderless columns 1 and 9 are neighbours.
    void neighbours_data() {
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("qc");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Rows>("after");
        QTest::newRow("border, column 9")
            << false << 9 << Rows{4, 1, 1, 1, 1, 1, 1, 4, 1} << Rows{4, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("borderless, column 9")
            << true << 9 << Rows{4, 1, 1, 1, 1, 1, 1, 4, 1} << Rows{1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("borderless, column 1")
            << true << 1 << Rows{1, 4, 1, 1, 1, 1, 1, 1, 4} << Rows{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // With the Quib in column 5, only column 6's chip at row 4 sits beside the new cell, so
        // the left side stays as it was.
        QTest::newRow("only the right-hand neighbour")
            << false << 5 << Rows{1, 1, 1, 1, 1, 4, 1, 1, 1} << Rows{1, 1, 1, 1, 1, 1, 1, 1, 1};
    }
    void neighbours() {
        QFETCH(bool, borderless);
        QFETCH(int, qc);
        QFETCH(Rows, rows);
        QFETCH(Rows, after);
        Fixture f;
        if (borderless) f.presenter.toggleBorderless();
        f.place(qc, 5, rows, true);
        // press goes through cellCentreX and cellCentreY, so the same cell hits correctly on
        // either board.
        f.press(qc, 4); // up into row 4
        Rows now;
        for (int i = 1; i <= 9; ++i) now.push_back(f.position().chipRows(i));
        QCOMPARE(now, after);
        // In each row the points equal the number of chips sent back: two borderless, one with the
        // border.
        QCOMPARE(f.results().points, borderless ? 2 : 1);
    }

    // With the starting bet of 0, the win settles nothing: the money window stays closed and the
    // credit stays 5000.
    void winWithoutBetSettlesNothing() {
        Fixture f;
        f.place(5, 2, Rows{1, 1, 1, 3, 1, 1, 1, 1, 1}, true);
        f.press(4, 1);
        QCOMPARE(f.results().won, 1);
        QCOMPARE(f.count("money window"), 0);
        QCOMPARE(f.results().credit, 5000);
    }
};

QTEST_APPLESS_MAIN(TstMoves)
#include "tst_moves.moc"
