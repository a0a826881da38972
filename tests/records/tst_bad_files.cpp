// Whatever lies in the working directory under the results file's name, the game starts, plays
// a few rolls and exits without a crash; a file it could not use is never lost without a copy
// beside it, and the person is told whenever the results could not be read or saved.
// Every case runs in a fresh temporary directory as the working directory.
#include "../present/recorder.h"
#include "child_process.h"
#include "records/results_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace quib;
using Kind = FileProblem::Kind;

namespace {

const QString kName = QStringLiteral("Quib_.dat");
const QByteArray kValid("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n");

QByteArray lines(const QList<QByteArray>& values, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& v : values) out += v + end;
    return out;
}

// What a directory entry is, far enough to tell one from another: a link by the path it
// holds, a directory by its entries, a file by its size and first 64 KiB.
QByteArray fingerprint(const QString& path) {
    char link[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), link, sizeof link);
    if (n >= 0) return "link:" + QByteArray(link, n);
    const QFileInfo info(path);
    if (info.isDir()) return "dir:" + QDir(path).entryList(QDir::NoDotAndDotDot).join(',').toUtf8();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "unreadable";
    return QByteArray::number(f.size()) + ":" + f.read(1 << 16);
}

// The results file and its backups, by name.
QStringList resultsEntries() {
    QStringList names{kName};
    names += QDir().entryList({kName + ".bak*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
    return names;
}

struct Started {
    test::Recorder view;
    QueuedRandom random{5};
    ResultsFile store;
    Sitting sitting;
    Presenter game{sitting, store, &view};
    Started() {
        view.presenter = &game;
        game.start();
        game.paintBoard();
    }
    // A few rolls, each answered by a step up when the Quib can take it, else a pass.
    void play(int rolls) {
        for (int n = 0; n < rolls; ++n) {
            game.roll(random);
            if (!sitting.playerToMove()) continue;
            const Position& p = sitting.position();
            const int c = p.quib.column, r = p.quib.row;
            const int up = p.chipRows(c) == r - 1 ? r : r - 1;
            game.press({c, up});
        }
    }
    QList<int> told() const {
        QList<int> kinds;
        for (const FileProblem& p : view.problems) kinds << int(p.kind);
        return kinds;
    }
};

} // namespace

class TstBadFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;

    void allowEverything() {
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& n : resultsEntries())
            if (QFileInfo(n).isFile())
                QFile::setPermissions(n, QFile::ReadOwner | QFile::WriteOwner);
    }

private slots:
    void init() {
        previous_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void cleanup() {
        allowEverything();
        QDir::setCurrent(previous_);
        dir_.reset();
    }

    void startPlayExit_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // grown to this many bytes (a sparse file) when > 0
        QTest::addColumn<bool>("used");   // the game took the values from the file
        QTest::addColumn<QList<int>>("told");

        const QList<int> nothing, unusable{int(Kind::Unusable)}, unreadable{int(Kind::Unreadable)},
            notSaved{int(Kind::NotSaved)};
        const qint64 mb100 = 100LL << 20;
        auto row = [](const char* name, const char* setup, const QByteArray& bytes, qint64 size,
                      bool used, const QList<int>& told) {
            QTest::newRow(name) << setup << bytes << size << used << told;
        };
        auto good = [&](const char* name, const QByteArray& bytes) {
            row(name, "file", bytes, 0, true, nothing);
        };
        auto bad = [&](const char* name, const QByteArray& bytes) {
            row(name, "file", bytes, 0, false, unusable);
        };

        good("seven lines", kValid + "9\r\n");
        good("LF only", lines({"3", "5", "8", "20", "4000", "-2"}, "\n"));
        good("CR only", lines({"3", "5", "8", "20", "4000", "-2"}, "\r"));
        good("blanks around numbers", lines({" 3", "5 ", "\t8\t", "  20  ", "4000", " -2"}));
        good("minus zero", lines({"-0", "-0", "-0", "-0", "5000", "-0"}));
        good("byte-order mark", "\xEF\xBB\xBF" + kValid);
        row("100 MB after six lines", "file", kValid, mb100, true, nothing);

        bad("empty", "");
        bad("five lines", lines({"3", "5", "8", "20", "4000"}));
        bad("plus sign", lines({"+5", "5", "8", "20", "4000", "-2"}));
        bad("exponent", lines({"1e3", "5", "8", "20", "4000", "-2"}));
        bad("fraction in a count", lines({"3.7", "5", "8", "20", "4000", "-2"}));
        bad("20 digits", lines({"3", "12345678901234567890", "8", "20", "4000", "-2"}));
        bad("bet beyond 32 bits", lines({"3", "5", "8", "2147483648", "4000", "-2"}));
        bad("credit beyond 32 bits", lines({"3", "5", "8", "20", "-2147483649", "-2"}));
        bad("points beyond 32 bits", lines({"3", "5", "8", "20", "4000", "99999999999"}));
        bad("binary garbage", QByteArray("\x7f\x45LF\x02\x01\x01\0\0\0\xff\xfe\r\n\x80\x81", 16));
        bad("NUL bytes", QByteArray(64, '\0'));
        row("100 MB of nothing", "file", {}, mb100, false, unusable);

        row("directory", "dir", {}, 0, false, unreadable);
        row("no read permission", "noread", kValid, 0, false, unreadable);
        // Told at the start that nothing will be saved, and again by the exit's write.
        row("read-only directory, usable file", "rodir", kValid, 0, true,
            {int(Kind::NotSaved), int(Kind::NotSaved)});
        // The unusable file can be neither renamed nor replaced: the start's write of the
        // starting values and the exit's write are both refused.
        row("read-only directory, unusable file", "rodir", "broken", 0, false,
            {int(Kind::Unusable), int(Kind::NotSaved), int(Kind::NotSaved)});
        row("read-only directory, no file", "rodir-empty", {}, 0, false,
            {int(Kind::NotSaved), int(Kind::NotSaved)});
        row("link to a usable file", "link", kValid, 0, true, nothing);
        row("link to an unusable file", "link", "broken", 0, false, unusable);
        row("link that leads nowhere", "dangling", {}, 0, false, unreadable);
        row("link to itself", "loop", {}, 0, false, unreadable);
    }

    // A hand-edited file with a negative count is read as it stands. The statistics show
    // its percent with a sign only where the rounded percent is not zero: never "-.00".
    void percentOfNegativeCount_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("percent");
        QTest::newRow("won -1 of many: rounds to zero")
            << lines({"-1", "200000", "199999", "0", "5000", "0"}) << ".00";
        QTest::newRow("won -1 of few") << lines({"-1", "3", "2", "0", "5000", "0"}) << "-50.00";
    }
    void percentOfNegativeCount() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, percent);
        QFile f(kName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        Started s;
        QVERIFY(s.view.problems.empty());
        QCOMPARE(s.sitting.results().won, -1);
        s.game.statisticsShown();
        QCOMPARE(QString::fromStdString(s.game.statisticsTexts().percent), percent);
    }

    void startPlayExit() {
        QFETCH(QString, setup);
        if (setup == "noread" || setup.startsWith("rodir"))
            test::asUnprivileged([this] { startPlayExitCase(); });
        else
            startPlayExitCase();
    }

private:
    void startPlayExitCase() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(bool, used);
        QFETCH(QList<int>, told);

        // The entry under the results file's name.
        const QString target = "elsewhere/results.dat";
        if (setup == "file" || setup == "noread" || setup == "rodir") {
            QFile f(kName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
            if (size > 0) QVERIFY(f.resize(size)); // sparse: takes no room on the disk
        } else if (setup == "dir") {
            QVERIFY(QDir().mkpath(kName + "/inside"));
        } else if (setup == "link" || setup == "dangling") {
            if (setup == "link") {
                QVERIFY(QDir().mkdir("elsewhere"));
                QFile f(target);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(bytes), bytes.size());
            }
            QVERIFY(QFile::link(target, kName));
        } else if (setup == "loop") {
            QVERIFY(::symlink("Quib_.dat", "Quib_.dat") == 0);
        }
        const bool existed = QFileInfo(kName).exists() || QFileInfo(kName).isSymLink();
        const QByteArray original = existed ? fingerprint(kName) : QByteArray();
        if (setup == "noread") QVERIFY(QFile::setPermissions(kName, {}));
        if (setup.startsWith("rodir"))
            QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));

        auto s = std::make_unique<Started>();
        s->play(8);
        const FileProblem atExit = s->game.save();
        const Results saved = s->sitting.results();
        QCOMPARE(s->told(), told);
        allowEverything();

        // The player's file: its values were taken, or it lies unchanged under its own name
        // or under a backup's name beside it.
        if (existed && !used) {
            // A link that leads back to itself is kept as a file that holds where it led.
            const QByteArray held = original.mid(5);
            const QByteArray asFile =
                setup == "loop" ? QByteArray::number(held.size()) + ":" + held : original;
            bool kept = false;
            for (const QString& n : resultsEntries()) kept = kept || fingerprint(n) == asFile;
            QVERIFY2(kept, qPrintable(resultsEntries().join(", ")));
        }
        // A link's target is the player's file too: written through when usable, else untouched.
        if (setup == "link" && used) QVERIFY(QFileInfo(kName).isSymLink());
        if (setup == "link" && !used) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        }

        // What exit wrote is what the next start reads; a refused write changed nothing.
        if (!atExit) {
            QFile f(kName);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray::fromStdString(formatResults(saved)));
            s = std::make_unique<Started>();
            QVERIFY(s->view.problems.empty());
            QCOMPARE(s->sitting.results(), saved);
        } else if (existed) {
            QCOMPARE(fingerprint(kName), original);
        } else {
            QVERIFY(!QFileInfo::exists(kName));
        }
    }
};

QTEST_GUILESS_MAIN(TstBadFiles)
#include "tst_bad_files.moc"
