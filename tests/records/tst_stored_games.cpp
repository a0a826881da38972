// The kept games as an item of the browser's storage: each settled game goes in as the
// presenter played it, the item keeps the last fifty and gives them back exactly, and an item
// that cannot be used is kept aside and told, never written over while it could not be.
#include "memory_items.h"
#include "present/presenter.h"
#include "present/window_texts.h"
#include "records/games_text.h"
#include "records/replay_script.h"
#include "records/stored_games.h"

#include <QtTest>

#include <map>
#include <set>
#include <string>

using namespace quib;
using Kind = FileProblem::Kind;

namespace {

using Items = test::MemoryItems;

const std::string kKey = "Quib_games.txt";
const std::string kHeader(kGamesHeader);

// Plays `games` whole games through the presenter, the player pressing the first cell around
// the Quib that the game takes; the keeper gets each game as it is settled. What the keeper
// told, the last problem first.
std::vector<FileProblem> play(GamesKeeper& keeper, int games, std::uint64_t seed,
                              bool borderless = false) {
    struct Telling : GamesKeeper {
        GamesKeeper& inner;
        std::vector<FileProblem> told;
        explicit Telling(GamesKeeper& k) : inner(k) {}
        const std::vector<GameRecord>& games() const override { return inner.games(); }
        FileProblem keep(const GameRecord& g) override {
            FileProblem p = inner.keep(g);
            if (p) told.insert(told.begin(), p);
            return p;
        }
    } telling(keeper);
    MemoryStore store;
    Sitting sitting;
    Presenter p(sitting, store);
    p.keepGamesIn(&telling);
    p.start();
    if (borderless) p.toggleBorderless();
    QueuedRandom random(seed);
    int finished = 0;
    for (int turn = 0; finished < games && turn < 100000; ++turn) {
        const std::int64_t played = sitting.results().won + sitting.results().lost;
        p.roll(random);
        for (int dc = -1; dc <= 1 && sitting.playerToMove(); ++dc)
            for (int dr = -1; dr <= 1 && sitting.playerToMove(); ++dr)
                p.press({sitting.position().quib.column + dc, sitting.position().quib.row + dr});
        finished += int(sitting.results().won + sitting.results().lost - played);
    }
    return telling.told;
}

QString told(const FileProblem& p, Language language = Language::English) {
    return QString::fromStdString(fileProblemText(p, language));
}

// What the person is told of the store's error `name`.
QString reason(const std::string& name) {
    return QString::fromStdString(fileReasonText(storedItemReason(name), Language::English));
}

} // namespace

class TstStoredGames : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("kept");
        QTest::newRow("one game") << 1 << false << 1;
        QTest::newRow("borderless") << 3 << true << 3;
        QTest::newRow("past the fifty") << 53 << false << 50;
    }
    // A new page reads what was kept, draw for draw, in the kept games' file's own text; past
    // fifty the oldest go.
    void roundTrip() {
        QFETCH(int, games);
        QFETCH(bool, borderless);
        QFETCH(int, kept);
        Items items;
        ItemGames store(items, kKey);
        QVERIFY(!store.load());
        MemoryGames all;
        struct Both : GamesKeeper {
            ItemGames& store;
            MemoryGames& all;
            Both(ItemGames& s, MemoryGames& a) : store(s), all(a) {}
            const std::vector<GameRecord>& games() const override { return store.games(); }
            FileProblem keep(const GameRecord& g) override {
                all.keep(g);
                return store.keep(g);
            }
        } both(store, all);
        QVERIFY(play(both, games, 11, borderless).empty());
        QCOMPARE(int(store.games().size()), kept);
        QCOMPARE(items.kept[kKey], gamesText(store.games()));

        ItemGames again(items, kKey);
        QVERIFY(!again.load());
        QVERIFY(again.games() == all.games());
        QCOMPARE(again.games().front().borderless, borderless);
        QVERIFY(again.games().back().end != GameEnd::None);
        // The item is one script of all its games.
        const auto whole = gamesOfScript(items.kept[kKey], nullptr);
        QVERIFY(whole && *whole == again.games());
        QCOMPARE(items.kept.size(), std::size_t(1));
    }

    void keptAside_data() {
        QTest::addColumn<std::string>("content");
        QTest::addColumn<bool>("bakTaken");
        QTest::newRow("the results' lines")
            << std::string("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n") << false;
        QTest::newRow("a bad command, .bak taken") << kHeader + "\nfly 3\n" << true;
        QTest::newRow("a game not ended")
            << kHeader + "\ndraws 0.5 0.5 0.9 0 0.99 0.5\nroll\ncell 5 8\n"
            << false;
    }
    // An item that cannot be understood goes, unchanged, to the first free backup name, the
    // person is told in both languages, and the next game is kept afresh under the key.
    void keptAside() {
        QFETCH(std::string, content);
        QFETCH(bool, bakTaken);
        Items items;
        items.kept[kKey] = content;
        if (bakTaken) items.kept[kKey + ".bak"] = "the player's own";
        ItemGames store(items, kKey);
        const FileProblem p = store.load();
        QCOMPARE(int(p.kind), int(Kind::Unusable));
        QVERIFY(p.of == FileProblem::Of::Games);
        QVERIFY(store.games().empty());
        const std::string backup = kKey + (bakTaken ? ".bak1" : ".bak");
        QCOMPARE(p.backup, backup);
        QCOMPARE(items.kept[backup], content);
        if (bakTaken) QCOMPARE(items.kept[kKey + ".bak"], std::string("the player's own"));
        const QString de = told(p, Language::German), en = told(p);
        QVERIFY2(de.contains("Partien") && de.contains(QString::fromStdString(backup)),
                 qPrintable(de));
        QVERIFY2(en.contains("games kept") && en.contains(QString::fromStdString(backup)),
                 qPrintable(en));

        QVERIFY(play(store, 1, 3).empty());
        ItemGames again(items, kKey);
        QVERIFY(!again.load());
        QCOMPARE(again.games().size(), std::size_t(1));
    }

    // An item that could not be kept aside stays as it is: each game kept is refused and told
    // until it can be kept aside, then the games go under the key again.
    void notKeptAside() {
        Items items;
        const std::string bad = kHeader + "\nfly 3\n";
        items.kept[kKey] = bad;
        items.refused = {kKey + ".bak"};
        ItemGames store(items, kKey);
        FileProblem p = store.load();
        QCOMPARE(int(p.kind), int(Kind::Unusable));
        QVERIFY(p.backup.empty() && p.notAside);
        QVERIFY2(told(p).contains(reason("QuotaExceededError")), qPrintable(told(p)));

        items.refused = {kKey + ".bak", kKey};
        auto problems = play(store, 2, 5);
        QCOMPARE(problems.size(), std::size_t(2));
        QCOMPARE(int(problems.front().kind), int(Kind::NotSaved));
        QVERIFY(problems.front().of == FileProblem::Of::Games);
        QCOMPARE(items.kept[kKey], bad);
        QCOMPARE(store.games().size(), std::size_t(2)); // kept for the review, in memory

        items.refused.clear();
        problems = play(store, 1, 7);
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(int(problems.front().kind), int(Kind::KeptAside));
        QCOMPARE(problems.front().backup, kKey + ".bak");
        QCOMPARE(items.kept[kKey + ".bak"], bad);
        ItemGames again(items, kKey);
        QVERIFY(!again.load());
        QCOMPARE(again.games().size(), std::size_t(3));
    }

    // A store that cannot be read is told and never written over; a refused write is told
    // with the store's reason.
    void storeErrors() {
        Items items;
        items.kept[kKey] = gamesText({});
        items.readError = "SecurityError";
        ItemGames store(items, kKey);
        FileProblem p = store.load();
        QCOMPARE(int(p.kind), int(Kind::Unreadable));
        QVERIFY2(told(p).contains(reason("SecurityError")), qPrintable(told(p)));
        auto problems = play(store, 1, 3);
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(int(problems.front().kind), int(Kind::NotSaved));
        QCOMPARE(items.kept[kKey], gamesText({}));

        Items full;
        full.refused = {"*"};
        ItemGames refused(full, kKey);
        QVERIFY(!refused.load());
        problems = play(refused, 1, 3);
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(int(problems.front().kind), int(Kind::NotSaved));
        QVERIFY2(told(problems.front()).contains(reason("QuotaExceededError")),
                 qPrintable(told(problems.front())));
    }
};

QTEST_GUILESS_MAIN(TstStoredGames)
#include "tst_stored_games.moc"
