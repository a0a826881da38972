// Start-up, set-up, new game, the option toggles and the board's paint.
#include "recorder.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

namespace {
std::vector<int> chipRows(const Sitting& s) {
    std::vector<int> r;
    for (int i = 1; i <= 9; ++i) r.push_back(s.position().chipRows(i));
    return r;
}
const std::vector<int> kY{1, 2, 3, 4, 5, 4, 3, 2, 1};
const std::vector<int> kT(9, 1);
} // namespace

class TstGame : public QObject {
    Q_OBJECT
private slots:
    void firstStartWithoutResults() {
        Fixture f;
        const Sitting& g = f.sitting;
        QCOMPARE(g.position().quib.column, 5);
        QCOMPARE(g.position().quib.row, 9);
        QCOMPARE(chipRows(g), kY);
        QVERIFY(!g.position().borderless && g.setup() == Setup::Y &&
                g.language() == Language::German && !g.playerToMove());
        QVERIFY(!f.port.borderlessCheck);
        QCOMPARE(f.port.setupCaption, std::string("&T-Aufstellung"));
        QCOMPARE(g.results().credit, 5000);
        QCOMPARE(g.results().bet, 0);
        QCOMPARE(g.results().points, 0);
        QCOMPARE(g.results().won + g.results().lost + g.results().total, 0);
        QCOMPARE(f.presenter.message(), std::string("Würfeln Sie endlich"));
        // The starting values were written once.
        QCOMPARE(f.store.writes, 1);
        QCOMPARE(f.store.saved, kStartResults);
    }

    void startWithResultsTakesThemAsTheyAre() {
        const Results e{2, 3, 10, 20, 4000, -2};
        Fixture f(&e);
        QCOMPARE(f.results(), e);
        QCOMPARE(f.store.writes, 0);
    }

    void loadStepOrder() {
        Recorder v;
        MemoryStore s;
        Sitting sitting;
        Presenter p(sitting, s, &v);
        v.presenter = &p;
        p.start();
        const std::vector<std::string> want{"clear window", "message ", "check off",
                                            "message Würfeln Sie endlich"};
        QCOMPARE(v.log, want);
    }

    void setupToggle_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("toggles");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QString>("caption");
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
        if (english) f.presenter.toggleLanguage();
        for (int i = 0; i < toggles; ++i) f.presenter.toggleSetup();
        QCOMPARE(chipRows(f.sitting), rows);
        QCOMPARE(QString::fromStdString(f.port.setupCaption), caption);
        QCOMPARE(f.presenter.message(), std::string(english ? "Play dice" : "Würfeln Sie endlich"));
    }

    void borderlessToggleTwiceStartsTwoGames() {
        const Results e{4, 5, 9, 10, 300, 7};
        Fixture f(&e);
        f.presenter.toggleBorderless();
        QVERIFY(f.position().borderless && f.port.borderlessCheck);
        QCOMPARE(f.port.log.front(), std::string("check on"));
        f.presenter.toggleBorderless();
        QVERIFY(!f.position().borderless && !f.port.borderlessCheck);
        QCOMPARE(f.count("grid borderless"), 1);
        QCOMPARE(f.count("grid"), 1);
        QCOMPARE(f.results(), e);
    }

    void newGameInTheMiddle() {
        const Results e{1, 1, 2, 30, 900, 3};
        Fixture f(&e);
        f.queueRoll(4, 4, 7);
        f.roll();
        f.press(5, 8);
        QCOMPARE(f.position().quib.row, 8);
        f.port.clear();
        f.presenter.newGame();
        QCOMPARE(f.position().quib.column, 5);
        QCOMPARE(f.position().quib.row, 9);
        QCOMPARE(chipRows(f.sitting), kY);
        for (int i = 1; i <= 9; ++i)
            QVERIFY(f.sitting.rollCounts()(i) == 0 && f.sitting.pairCounts()(i) == 0);
        QCOMPARE(Recorder::tri(f.sitting.roll()), std::string("4,4,7"));
        QCOMPARE(Recorder::tri(f.presenter.shownDice()), std::string("1,3,2"));
        QCOMPARE(f.results(), e);
        QVERIFY(!f.sitting.playerToMove());
        QCOMPARE(f.port.messageLine, std::string("Würfeln Sie endlich"));
        QCOMPARE(f.port.log.front(), std::string("clear window"));
    }

    // A new game's board: grid, the Quib red, the chips blue over it, the
    // prompt, the column numbers, with the turn handed to the dice.
    void newGameBoardDuringPlayersTurn() {
        Fixture f;
        f.presenter.toggleLanguage();
        f.presenter.toggleBorderless();
        f.place(3, 4, {1, 2, 3, 4, 5, 4, 3, 2, 1}, true);
        f.port.clear();
        f.presenter.newGame();
        std::vector<std::string> want{"clear window", "message ", "grid borderless", "red 5 9"};
        for (int i = 1; i <= 9; ++i)
            want.push_back("blue " + std::to_string(i) + " " + std::to_string(kY[i - 1]));
        want.insert(want.end(), {"message Play dice", "numbers"});
        QCOMPARE(f.port.log, want);
        QVERIFY(!f.sitting.playerToMove());
        QCOMPARE(f.presenter.geometry().extent(), 5500);
    }

    // A repaint (the window system's, or after a window that covered the
    // board) draws the board as it stands and changes nothing: the player who
    // is to move stays to move, and the message stays.
    void repaintChangesNothing() {
        Fixture f;
        f.queueRoll(4, 4, 7);
        f.roll();
        f.port.clear();
        const std::string message = f.presenter.message();
        f.presenter.paintBoard();
        std::vector<std::string> want{"grid", "red 5 9"};
        for (int i = 1; i <= 9; ++i)
            want.push_back("blue " + std::to_string(i) + " " +
                           std::to_string(f.position().chipRows(i)));
        want.push_back("numbers");
        QCOMPARE(f.port.log, want);
        QVERIFY(f.sitting.playerToMove());
        QCOMPARE(f.presenter.message(), message);
        f.press(5, 8);
        QCOMPARE(f.position().quib.row, 8);
    }

    // The one geometry: cell centres and boxes, the cell of a point (none on
    // a grid line or off the board), and which cells a press can name.
    void boardGeometry() {
        const BoardGeometry bordered(false), borderless(true);
        QCOMPARE(bordered.centreX(1), 250.0);
        QCOMPARE(borderless.centreX(1), 750.0);
        QCOMPARE(borderless.centreX(0), 250.0);
        QCOMPARE(bordered.box({2, 3}).left, 500.0);
        QCOMPARE(borderless.box({2, 3}).bottom, 2000.0);
        QVERIFY(bordered.cellAt(250, 4250) == (Cell{1, 9}));
        QVERIFY(borderless.cellAt(250, 5250) == (Cell{0, 10}));
        QVERIFY(!bordered.cellAt(500, 250)); // on a grid line
        QVERIFY(!bordered.cellAt(-1, 250));  // off the board
        QVERIFY(!bordered.cellAt(4501, 250));
        QVERIFY(bordered.contains({9, 9}) && !bordered.contains({0, 5}));
        QVERIFY(borderless.contains({10, 0}) && !borderless.contains({11, 5}));
    }
};

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
