// Start-up, set-up, new game, the option toggles and the board's paint.
#include "recording_view.h"

#include <QtTest>

using namespace quib;
using namespace quib::test;

namespace {
std::vector<int> reihen(const Game& g) {
    std::vector<int> r;
    for (int i = 1; i <= 9; ++i) r.push_back(g.Steine(2, i));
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
        const Game& g = f.game;
        QCOMPARE(g.Quib_Pos(1), 5);
        QCOMPARE(g.Quib_Pos(2), 9);
        QCOMPARE(reihen(g), kY);
        for (int i = 1; i <= 9; ++i) QCOMPARE(g.Steine(1, i), i);
        QVERIFY(!g.Randlos && g.Y_Aufstellung && g.Tysk && !g.Spieler);
        QVERIFY(!f.view.borderlessCheck);
        QCOMPARE(f.view.setupCaption, std::string("&T-Aufstellung"));
        QCOMPARE(g.Kredit, 5000);
        QCOMPARE(g.Einsatz, 0);
        QCOMPARE(g.Punkte, 0);
        QCOMPARE(g.gewonnene_partien + g.verlorene_partien + g.gesamte_partien, 0);
        QCOMPARE(g.Meldung, std::string("Würfeln Sie endlich"));
        // The starting values were written once.
        QCOMPARE(f.store.writes, 1);
        QCOMPARE(f.store.saved, kStartwerte);
        // The dice table.
        const int augen[3][6] = {{1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}};
        for (int d = 1; d <= 3; ++d)
            for (int face = 1; face <= 6; ++face)
                QCOMPARE(g.Augenzahl(d, face), augen[d - 1][face - 1]);
    }

    void startWithResultsTakesThemAsTheyAre() {
        const Ergebnisse e{2, 3, 10, 20, 4000, -2};
        Fixture f(&e);
        QCOMPARE(f.game.aktuelle_Ergebnisse(), e);
        QCOMPARE(f.store.writes, 0);
    }

    void loadStepOrder() {
        RecordingView v;
        QueuedRandom z(1);
        MemoryStore s;
        Game g(v, z, s);
        v.game = &g;
        g.Form_Load();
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
        if (english) f.game.Sprache_umschalten();
        for (int i = 0; i < toggles; ++i) f.game.Aufstellung_umschalten();
        QCOMPARE(reihen(f.game), rows);
        QCOMPARE(QString::fromStdString(f.view.setupCaption), caption);
        QCOMPARE(f.game.Meldung, std::string(english ? "Play dice" : "Würfeln Sie endlich"));
    }

    void borderlessToggleTwiceStartsTwoGames() {
        const Ergebnisse e{4, 5, 9, 10, 300, 7};
        Fixture f(&e);
        f.game.Randlos_umschalten();
        QVERIFY(f.game.Randlos && f.view.borderlessCheck);
        QCOMPARE(f.view.log.front(), std::string("check on"));
        f.game.Randlos_umschalten();
        QVERIFY(!f.game.Randlos && !f.view.borderlessCheck);
        QCOMPARE(f.count("grid borderless"), 1);
        QCOMPARE(f.count("grid"), 1);
        QCOMPARE(f.game.aktuelle_Ergebnisse(), e);
    }

    void newGameInTheMiddle() {
        const Ergebnisse e{1, 1, 2, 30, 900, 3};
        Fixture f(&e);
        f.wurf(4, 4, 7);
        f.game.cmd_Wuerfeln_Click();
        f.press(5, 8);
        QCOMPARE(f.game.Quib_Pos(2), 8);
        f.view.clear();
        f.game.neues_Spiel();
        QCOMPARE(f.game.Quib_Pos(1), 5);
        QCOMPARE(f.game.Quib_Pos(2), 9);
        QCOMPARE(reihen(f.game), kY);
        for (int i = 1; i <= 9; ++i)
            QVERIFY(f.game.Haeufigkeit(i) == 0 && f.game.Pasch_Zahl(i) == 0);
        QCOMPARE(RecordingView::tri(f.game.Wurf), std::string("4,4,7"));
        QCOMPARE(RecordingView::tri(f.game.alter_Wurf), std::string("1,3,2"));
        QCOMPARE(f.game.aktuelle_Ergebnisse(), e);
        QVERIFY(!f.game.Spieler);
        QCOMPARE(f.view.meldung, std::string("Würfeln Sie endlich"));
        QCOMPARE(f.view.log.front(), std::string("clear window"));
    }

    // The board paint: grid, the Quib red, the chips blue over it, the prompt,
    // the column numbers; and it always hands the turn to the dice.
    void boardPaintDuringPlayersTurn() {
        Fixture f;
        f.game.Sprache_umschalten();
        f.stelle(3, 4, {1, 2, 3, 4, 5, 4, 3, 2, 1}, true);
        f.view.clear();
        f.game.Randlos = true;
        f.game.Bild_Paint();
        std::vector<std::string> want{"grid borderless", "red 3 4"};
        for (int i = 1; i <= 9; ++i)
            want.push_back("blue " + std::to_string(i) + " " + std::to_string(f.game.Steine(2, i)));
        want.insert(want.end(), {"message Play dice", "numbers"});
        QCOMPARE(f.view.log, want);
        QVERIFY(!f.game.Spieler);
        QCOMPARE(f.game.Skala_Breite, 5500);
        QCOMPARE(f.game.Skala_Hoehe, 5500);
    }

    void cellCentres() {
        Fixture f;
        QCOMPARE(f.game.cellCentreX(1), 250.0f);
        f.game.Randlos_umschalten();
        QCOMPARE(f.game.cellCentreX(1), 750.0f);
        QCOMPARE(f.game.cellCentreX(0), 250.0f);
    }
};

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
