// Start-up, set-up, new game, the option toggles and the board's paint.
#include "recording_view.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

namespace {
// Copies the nine chip rows out of a game in column order, for whole-vector compares.
std::vector<int> chipRows(const Game& g) {
    std::vector<int> r;
    for (int i = 1; i <= 9; ++i) r.push_back(g.position.chipRows(i));
    return r;
}
// kY is the chip layout a fresh game starts with; kT is the other setup, with every chip in row 1.
const std::vector<int> kY{1, 2, 3, 4, 5, 4, 3, 2, 1};
const std::vector<int> kT(9, 1);
} // namespace

class TstGame : public QObject {
    Q_OBJECT
private slots:
    void firstStartWithoutResults() {
        Fixture f;
        const Game& g = f.game;
        QCOMPARE(g.position.quib.column, 5);
        QCOMPARE(g.position.quib.row, 9);
        QCOMPARE(chipRows(g), kY);
        QVERIFY(!g.position.borderless && g.setup == Setup::Y && g.language == Language::German &&
                !g.playerToMove);
        QVERIFY(!f.view.borderlessCheck);
        // The caption names the setup a toggle would switch to: it reads T while the board stands
        // in Y.
        QCOMPARE(f.view.setupCaption, std::string("&T-Aufstellung"));
        QCOMPARE(g.credit, 5000);
        QCOMPARE(g.bet, 0);
        QCOMPARE(g.points, 0);
        QCOMPARE(g.gamesWon + g.gamesLost + g.gamesTotal, 0);
        QCOMPARE(g.message, std::string("Würfeln Sie endlich"));
        // The starting values were written once.
        QCOMPARE(f.store.writes, 1);
        QCOMPARE(f.store.saved, kStartResults);
        // The dice table.
        const int faceNumbers[3][6] = {{1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}};
        for (int d = 1; d <= 3; ++d)
            for (int face = 1; face <= 6; ++face)
                QCOMPARE(g.face(d, face), faceNumbers[d - 1][face - 1]);
    }

    // Loaded results are used unchanged, and nothing is written back.
    void startWithResultsTakesThemAsTheyAre() {
        const Results e{2, 3, 10, 20, 4000, -2};
        Fixture f(&e);
        QCOMPARE(f.game.currentResults(), e);
        QCOMPARE(f.store.writes, 0);
    }

    // Game is built by hand here because the fixture paints and clears the log. The view's game
    // pointer is set before start, since a repaint request calls back into the game.
    void loadStepOrder() {
        RecordingView v;
        QueuedRandom z(1);
        MemoryStore s;
        Game g(v, z, s);
        v.game = &g;
        g.start();
        // An empty message comes first, before the prompt is set.
        const std::vector<std::string> want{"clear window", "message ", "check off",
                                            "message Würfeln Sie endlich"};
        QCOMPARE(v.log, want);
    }

    void setupToggle_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("toggles");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QString>("caption");
        // Two toggles bring back the Y rows. The language only changes the caption's wording and
        // the prompt.
        QTest::newRow("German, once") << false << 1 << kT << "&Y-Aufstellung";
        QTest::newRow("German, twice") << false << 2 << kY << "&T-Aufstellung";
        QTest::newRow("English, once") << true << 1 << kT << "&Y-Setting up";
        QTest::newRow("English, none") << true << 0 << kY << "&T-Setting up";
    }
    void setupToggle() {
        QFETCH(bool, english);
        QFETCH(int, toggles);
        QFETCH(std::vector<int>, rows);
        QFETCH(QString, caption);
        Fixture f;
        if (english) f.game.toggleLanguage();
        for (int i = 0; i < toggles; ++i) f.game.toggleSetup();
        QCOMPARE(chipRows(f.game), rows);
        QCOMPARE(QString::fromStdString(f.view.setupCaption), caption);
        QCOMPARE(f.game.message, std::string(english ? "Play dice" : "Würfeln Sie endlich"));
    }

    void borderlessToggleTwiceStartsTwoGames() {
        const Results e{4, 5, 9, 10, 300, 7};
        Fixture f(&e);
        f.game.toggleBorderless();
        QVERIFY(f.game.position.borderless && f.view.borderlessCheck);
        // The fixture cleared the log, so the first entry after the toggle is the check mark.
        QCOMPARE(f.view.log.front(), std::string("check on"));
        f.game.toggleBorderless();
        QVERIFY(!f.game.position.borderless && !f.view.borderlessCheck);
        QCOMPARE(f.count("grid borderless"), 1);
        // count matches whole entries, so "grid" does not include the "grid borderless" entry. One
        // paint per toggle means each toggle drew the board once.
        QCOMPARE(f.count("grid"), 1);
        QCOMPARE(f.game.currentResults(), e);
    }

    // A new game in the middle resets the position and the history counts. It keeps the last roll,
    // the previous roll and the results.
    void newGameInTheMiddle() {
        const Results e{1, 1, 2, 30, 900, 3};
        Fixture f(&e);
        f.queueRoll(4, 4, 7);
        f.game.rollDice();
        // After the roll 4, 4, 7, pressing (5, 8) moves the Quib up one row from 9.
        f.press(5, 8);
        QCOMPARE(f.game.position.quib.row, 8);
        f.view.clear();
        f.game.newGame();
        QCOMPARE(f.game.position.quib.column, 5);
        QCOMPARE(f.game.position.quib.row, 9);
        QCOMPARE(chipRows(f.game), kY);
        for (int i = 1; i <= 9; ++i)
            QVERIFY(f.game.rollCounts(i) == 0 && f.game.pairCounts(i) == 0);
        QCOMPARE(RecordingView::tri(f.game.roll), std::string("4,4,7"));
        // previousRoll keeps the value it had before the 4, 4, 7 roll.
        QCOMPARE(RecordingView::tri(f.game.previousRoll), std::string("1,3,2"));
        QCOMPARE(f.game.currentResults(), e);
        QVERIFY(!f.game.playerToMove);
        QCOMPARE(f.view.messageLine, std::string("Würfeln Sie endlich"));
        QCOMPARE(f.view.log.front(), std::string("clear window"));
    }

    // The board paint: grid, the Quib red, the chips blue over it, the prompt,
    // the column numbers; and it always hands the turn to the dice.
    void boardPaintDuringPlayersTurn() {
        // The player is to move before the paint, but the paint hands the turn to the dice anyway.
        Fixture f;
        f.game.toggleLanguage();
        f.place(3, 4, {1, 2, 3, 4, 5, 4, 3, 2, 1}, true);
        f.view.clear();
        f.game.position.borderless = true;
        f.game.paintBoard();
        // Expected order: the grid, the Quib in red, each chip in blue over it, the prompt in
        // English, then the column numbers.
        std::vector<std::string> want{"grid borderless", "red 3 4"};
        for (int i = 1; i <= 9; ++i)
            want.push_back("blue " + std::to_string(i) + " " +
                           std::to_string(f.game.position.chipRows(i)));
        want.insert(want.end(), {"message Play dice", "numbers"});
        QCOMPARE(f.view.log, want);
        QVERIFY(!f.game.playerToMove);
        // On the borderless board the scale is 5500 units, which is 11 cells of 500: the nine
        // columns plus a one-cell margin on each side.
        QCOMPARE(f.game.scaleWidth, 5500);
        QCOMPARE(f.game.scaleHeight, 5500);
    }

    // The bordered column 1 centre is 0 + 250. Borderless, the margin shifts it to 500 + 250 =
    // 750, and the wrap column 0 takes 250.
    void cellCentres() {
        Fixture f;
        QCOMPARE(f.game.cellCentreX(1), 250.0f);
        f.game.toggleBorderless();
        QCOMPARE(f.game.cellCentreX(1), 750.0f);
        QCOMPARE(f.game.cellCentreX(0), 250.0f);
    }
};

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
