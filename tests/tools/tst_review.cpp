// The review of a game: each decision weighed with the hint's player and chances, a known
// costly move found, its texts in both languages, and quib-sim review's JSON lines of a
// replay script and of the same game kept.
#include "players/game_review.h"
#include "players/hint.h"
#include "present/presenter.h"
#include "present/review.h"
#include "records/games_keeper.h"
#include "records/games_text.h"
#include "records/replay_script.h"
#include "replay.h"
#include "review.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sstream>

using namespace quib;

namespace {

// Rolls of 1, 1, 2 on the default board: each pass on the base row then costs several points.
// The first roll's best move is up and to the right; after a second such roll, up and to the
// left.
constexpr std::string_view kRolls = "draws 0.1 0.4 0.01 0.01 0.01\n";

// A costly pass, then the best move.
std::string passThenBest() {
    const std::string r(kRolls);
    return r + "roll\ncell 5 9\n" + r + "roll\ncell 4 8\n";
}

GameRecord firstGame(std::string_view script) {
    std::string why;
    const auto games = gamesOfScript(script, &why);
    if (!games || games->empty()) qFatal("the script holds no game: %s", why.c_str());
    return games->front();
}

std::string t0(const GameReview& review, int language) {
    return reviewTexts(review, 0, Language(language)).chart;
}

QList<QJsonObject> linesOf(const std::string& text) {
    QList<QJsonObject> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines << QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    return lines;
}

} // namespace

class TstReview : public QObject {
    Q_OBJECT

private slots:
    void decisions_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("costly"); // 1-based
        QTest::addColumn<int>("decisions");
        QTest::addColumn<int>("end");
        const std::string r(kRolls);
        QTest::newRow("three passes, lost at the base row")
            << QString::fromStdString(r + "roll\ncell 5 9\n" + r + "roll\ncell 5 9\n" + r +
                                      "roll\ncell 5 9\n" + r + "roll\n")
            << QList<int>{1, 2, 3} << 3 << int(GameEnd::LostAtBaseRow);
        QTest::newRow("a pass, then the best move, not finished")
            << QString::fromStdString(passThenBest()) << QList<int>{1} << 2 << int(GameEnd::None);
        QTest::newRow("the best move at once") << QString::fromStdString(r + "roll\ncell 4 8\n")
                                               << QList<int>{} << 1 << int(GameEnd::None);
    }
    // The best move keeps at least the chance of the move made, the move made costs what it
    // lost, a known costly move is marked, a best move costs nothing.
    void decisions() {
        QFETCH(QString, script);
        QFETCH(QList<int>, costly);
        QFETCH(int, decisions);
        QFETCH(int, end);
        const std::optional<GameReview> r = reviewGame(firstGame(script.toStdString()));
        QVERIFY(r);
        QCOMPARE(int(r->decisions.size()), decisions);
        QCOMPARE(int(r->end), end);
        for (std::size_t i = 0; i < r->decisions.size(); ++i) {
            const ReviewedDecision& d = r->decisions[i];
            QVERIFY(d.chanceBefore >= d.chanceMade);
            QVERIFY(d.chanceBefore > 0 && d.chanceBefore < 1);
            QCOMPARE(d.cost(), (d.chanceBefore - d.chanceMade) * 100);
            if (d.made == d.best) QCOMPARE(d.cost(), 0.0);
            QCOMPARE(d.costly(), costly.contains(int(i) + 1));
            QCOMPARE(d.roll.values(), (std::array<int, 3>{1, 1, 2}));
        }
        if (!costly.isEmpty()) {
            const ReviewedDecision& d = r->decisions[std::size_t(costly.front()) - 1];
            QCOMPARE(d.made, (Cell{5, 9}));
            QCOMPARE(d.best, (Cell{6, 8}));
            QVERIFY(d.cost() >= kCostlyPoints);
        }
    }

    // The texts of the costly pass, as the window and a screen reader get them.
    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German") << int(Language::German)
                                << QStringList{
                                       "Zug 1 von 2",          "Wurf: 1, 1, 2",
                                       "Gezogen: ausgelassen", "Bester Zug: nach Spalte 6, Reihe 8",
                                       "Ein teurer Zug.",      "teure Züge: 1"};
        QTest::newRow("English") << int(Language::English)
                                 << QStringList{"move 1 of 2",    "throw: 1, 1, 2",
                                                "made: passed",   "best move: to column 6, row 8",
                                                "A costly move.", "costly moves: 1"};
    }
    void texts() {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        const auto review = reviewGame(firstGame(passThenBest()));
        QVERIFY(review);
        QVERIFY(
            QString::fromStdString(t0(*review, language))
                .endsWith(language == int(Language::German) ? "teure Züge: 1" : "costly moves: 1"));
        const ReviewTexts t = reviewTexts(*review, 0, Language(language));
        const QString all =
            QString::fromStdString(t.step + "|" + t.roll + "|" + t.made + "|" + t.best + "|" +
                                   t.chance + "|" + t.kept + "|" + t.chart);
        for (const QString& e : expected) QVERIFY2(all.contains(e), qPrintable(all));
        const QString kept = QString::fromStdString(t.kept);
        QVERIFY(kept.contains(QString::number(reviewPercent(review->decisions[0].chanceMade))));
        QVERIFY(QString::fromStdString(t.board).contains(
            QString::fromStdString(t.made))); // the board read with the moves
    }

    // Games played through the presenter and kept replay in quib-sim to the same ends: each
    // alone wins or loses as it did, and the whole kept text to the same results and points.
    void keptGamesReplayToTheirEnds_data() {
        QTest::addColumn<bool>("borderless");
        QTest::newRow("bordered") << false;
        QTest::newRow("borderless") << true;
    }
    void keptGamesReplayToTheirEnds() {
        QFETCH(bool, borderless);
        MemoryStore store;
        Sitting sitting;
        Presenter p(sitting, store);
        MemoryGames kept;
        p.keepGamesIn(&kept);
        p.start();
        if (borderless) p.toggleBorderless();
        QueuedRandom random(29);
        // The hint's player plays: it wins now and then.
        while (kept.games().size() < 20) {
            p.roll(random);
            if (sitting.playerToMove()) p.press(hintFor(sitting)->press);
        }
        const Results& played = sitting.results();
        QVERIFY(played.won > 0 && played.lost > 0);
        auto finalState = [](const std::string& script) {
            std::istringstream in(script + "state\n");
            std::ostringstream out, err;
            if (replay(in, out, err) != 0) qWarning("%s", err.str().c_str());
            return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        };
        for (const GameRecord& g : kept.games()) {
            const QJsonObject s = finalState(scriptOf(g));
            QCOMPARE(s["gamesWon"].toInt(), g.end == GameEnd::Won ? 1 : 0);
            QCOMPARE(s["gamesLost"].toInt(), g.end == GameEnd::Won ? 0 : 1);
            QCOMPARE(s["borderless"].toBool(), false); // set back after the game
        }
        const QJsonObject all = finalState(gamesText(kept.games()));
        QCOMPARE(all["gamesWon"].toInteger(), played.won);
        QCOMPARE(all["gamesLost"].toInteger(), played.lost);
        QCOMPARE(all["points"].toInt(), played.points);
    }

    // quib-sim review: a line for each decision and one for the game, the same for the
    // script and for the game kept in a games file.
    void jsonLines_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("replay script") << false;
        QTest::newRow("kept games file") << true;
    }
    void jsonLines() {
        QFETCH(bool, kept);
        const std::string r(kRolls);
        const std::string script =
            r + "roll\ncell 5 9\n" + r + "roll\ncell 5 9\n" + r + "roll\ncell 5 9\n" + r + "roll\n";
        const std::string text = kept ? gamesText({firstGame(script), firstGame(script)}) : script;
        std::ostringstream out, err;
        QCOMPARE(review(text, 0, out, err), 0);
        const QList<QJsonObject> lines = linesOf(out.str());
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0]["move"].toInt(), 1);
        QCOMPARE(lines[0]["made"].toArray(), (QJsonArray{5, 9}));
        QCOMPARE(lines[0]["best"].toArray(), (QJsonArray{6, 8}));
        QCOMPARE(lines[0]["roll"].toArray(), (QJsonArray{1, 1, 2}));
        QVERIFY(lines[0]["costly"].toBool());
        QVERIFY(lines[0]["chanceBefore"].toDouble() > lines[0]["chanceMade"].toDouble());
        QCOMPARE(lines[3]["end"].toString(), QStringLiteral("lost at the base row"));
        QCOMPARE(lines[3]["moves"].toInt(), 3);
        QCOMPARE(lines[3]["game"].toInt(), kept ? 2 : 1);
        QCOMPARE(lines[3]["games"].toInt(), kept ? 2 : 1);
        // A game that is not there is told, not reviewed.
        std::ostringstream none, why;
        QCOMPARE(review(text, 3, none, why), 2);
        QVERIFY(none.str().empty());
        QVERIFY(!why.str().empty());
    }
};

QTEST_GUILESS_MAIN(TstReview)
#include "tst_review.moc"
