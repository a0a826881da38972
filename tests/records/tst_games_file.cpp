// The kept games beside the results: each settled game goes in as the presenter played it, the
// file keeps the last fifty and gives them back exactly, and a file that cannot be used is kept
// aside and told, never lost. Each case runs in a fresh temporary directory.
#include "present/presenter.h"
#include "present/window_texts.h"
#include "records/games_file.h"
#include "records/games_text.h"
#include "records/replay_script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quib;
using Kind = FileProblem::Kind;

namespace {

const QString kName = QStringLiteral("Quib_games.txt");

// Plays `games` whole games through the presenter on a board of the given options, the
// player pressing the first of the cells around the Quib that the game takes; the keeper gets
// each game as it is settled.
void play(GamesKeeper& keeper, int games, std::uint64_t seed, bool borderless = false,
          bool tSetup = false, bool english = false) {
    MemoryStore store;
    Sitting sitting;
    Presenter p(sitting, store);
    p.keepGamesIn(&keeper);
    p.start();
    if (english) p.toggleLanguage();
    if (borderless) p.toggleBorderless();
    if (tSetup) p.toggleSetup();
    QueuedRandom random(seed);
    const std::size_t before = keeper.games().size();
    int finished = 0;
    for (int turn = 0; finished < games && turn < 100000; ++turn) {
        const std::int64_t played = sitting.results().won + sitting.results().lost;
        p.roll(random);
        for (int dc = -1; dc <= 1 && sitting.playerToMove(); ++dc)
            for (int dr = -1; dr <= 1 && sitting.playerToMove(); ++dr)
                p.press({sitting.position().quib.column + dc, sitting.position().quib.row + dr});
        finished += int(sitting.results().won + sitting.results().lost - played);
    }
    QVERIFY(keeper.games().size() >= std::min<std::size_t>(before + games, GamesKeeper::kMaxKept));
}

void write(const QByteArray& bytes) {
    QFile f(kName);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace

class TstGamesFile : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(dir_->path()));
    }

    void roundTrip_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<bool>("tSetup");
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("kept");
        QTest::newRow("one game") << 1 << false << false << false << 1;
        QTest::newRow("borderless T, in English") << 3 << true << true << true << 3;
        QTest::newRow("past the fifty") << 53 << false << true << false << 50;
    }
    // What a new game reads is what was kept, draw for draw; each kept game's script played
    // again ends as the game did, on the same board.
    void roundTrip() {
        QFETCH(int, games);
        QFETCH(bool, borderless);
        QFETCH(bool, tSetup);
        QFETCH(bool, english);
        QFETCH(int, kept);
        GamesFile file(kName.toStdString());
        QVERIFY(!file.load());
        MemoryGames all;
        struct Both : GamesKeeper {
            GamesFile& file;
            MemoryGames& all;
            Both(GamesFile& f, MemoryGames& a) : file(f), all(a) {}
            const std::vector<GameRecord>& games() const override { return file.games(); }
            FileProblem keep(const GameRecord& g) override {
                all.keep(g);
                return file.keep(g);
            }
        } both(file, all);
        play(both, games, 11, borderless, tSetup, english);
        QCOMPARE(int(file.games().size()), kept);

        GamesFile again(kName.toStdString());
        QVERIFY(!again.load());
        QCOMPARE(int(again.games().size()), kept);
        QVERIFY(again.games() == file.games());
        // The oldest went: the last one played is the last one kept.
        QVERIFY(again.games().back() == all.games().back());
        for (const GameRecord& g : again.games()) {
            QVERIFY(g.end != GameEnd::None);
            QCOMPARE(g.borderless, borderless);
            QCOMPARE(g.setup == Setup::T, tSetup);
            std::string why;
            const auto replayed = gamesOfScript(scriptOf(g), &why);
            QVERIFY2(replayed && replayed->size() == 1, why.c_str());
            QVERIFY(replayed->front() == g);
        }
        // The whole file is one script of all its games.
        const auto whole = gamesOfScript(read(kName).toStdString(), nullptr);
        QVERIFY(whole && *whole == again.games());
    }

    void unusableKeptAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::newRow("not kept games") << QByteArray("3\r\n5\r\n") << int(Kind::Unusable);
        QTest::newRow("a bad command")
            << QByteArray(kGamesHeader.data(), qsizetype(kGamesHeader.size())) + "\nfly 3\n"
            << int(Kind::Unusable);
        QTest::newRow("a game not ended")
            << QByteArray(kGamesHeader.data(), qsizetype(kGamesHeader.size())) +
                   "\ndraws 0.5 0.5 0.9 0 0.99 0.5\nroll\ncell 5 8\n"
            << int(Kind::Unusable);
        QTest::newRow("a directory") << QByteArray() << int(Kind::Unreadable);
    }
    // The file is renamed, unchanged, the person is told in both languages, and the next game
    // is kept in a new file.
    void unusableKeptAside() {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        if (content.isEmpty())
            QVERIFY(QDir().mkdir(kName));
        else
            write(content);
        GamesFile file(kName.toStdString());
        const FileProblem p = file.load();
        QCOMPARE(int(p.kind), kind);
        QVERIFY(p.of == FileProblem::Of::Games);
        QVERIFY(file.games().empty());
        const QString backup = QString::fromStdString(p.backup);
        QCOMPARE(backup, QDir().absoluteFilePath(kName + ".bak"));
        if (!content.isEmpty()) QCOMPARE(read(backup), content);
        const QString de = QString::fromStdString(fileProblemText(p, Language::German));
        const QString en = QString::fromStdString(fileProblemText(p, Language::English));
        QVERIFY2(de.contains("Partien") && de.contains(backup), qPrintable(de));
        QVERIFY2(en.contains("games kept") && en.contains(backup), qPrintable(en));

        play(file, 1, 3);
        QVERIFY(read(kName).startsWith(QByteArray(kGamesHeader.data())));
        GamesFile again(kName.toStdString());
        QVERIFY(!again.load());
        QCOMPARE(again.games().size(), std::size_t(1));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TstGamesFile)
#include "tst_games_file.moc"
