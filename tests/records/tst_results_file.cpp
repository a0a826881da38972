// The results file: what is read, what is written, and that a file the game cannot use is
// never lost. Every test runs in a fresh temporary directory as the working directory.
#include "records/results_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using quib::FileProblem;
using quib::Results;
using quib::ResultsFile;
using Kind = FileProblem::Kind;

Q_DECLARE_METATYPE(quib::Results)

namespace {

const QString kName = QStringLiteral("Quib_.dat");
const QByteArray kStart("0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");

Results results(std::int64_t won, std::int64_t lost, std::int64_t total, std::int32_t bet,
                std::int32_t credit, std::int32_t points) {
    return {won, lost, total, bet, credit, points};
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// True also for a symbolic link whose target is missing.
bool entryExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::string absolute(const QString& name) {
    return QFileInfo(name).absoluteFilePath().toStdString();
}

bool permissionsIgnored() {
    return ::geteuid() == 0;
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;

private slots:
    void init() {
        previous_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void cleanup() {
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(kName, QFile::ReadOwner | QFile::WriteOwner);
        QDir::setCurrent(previous_);
        dir_.reset();
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Results>("want");
        QTest::addColumn<QString>("why");

        const Results sample = results(3, 5, 8, 20, 4000, -2);
        auto good = [](const char* name, const QByteArray& bytes, Results want) {
            QTest::newRow(name) << bytes << true << want << QString();
        };
        auto bad = [](const char* name, const QByteArray& bytes, const char* why) {
            QTest::newRow(name) << bytes << false << Results{} << QString(why);
        };

        good("CR LF", "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n", sample);
        good("LF", "3\n5\n8\n20\n4000\n-2\n", sample);
        good("CR", "3\r5\r8\r20\r4000\r-2\r", sample);
        good("mixed ends, last line open", "3\r\n5\n8\r20\r\n4000\n-2", sample);
        good("byte-order mark and blanks",
             "\xEF\xBB\xBF 3\t\r\n\t5 \r\n  8\r\n20\r\n4000\r\n-2  \r\n", sample);
        good("seventh line ignored",
             QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\nnot a number\0\r\n", 38), sample);
        good("minus zero", "-0\r\n0\r\n0\r\n-0\r\n5000\r\n-0\r\n", quib::kStartResults);
        good("limits of each line",
             "9223372036854775807\r\n-9223372036854775808\r\n0\r\n"
             "2147483647\r\n-2147483648\r\n-1\r\n",
             results(std::numeric_limits<std::int64_t>::max(),
                     std::numeric_limits<std::int64_t>::min(), 0,
                     std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::min(), -1));

        bad("empty file", "", "empty");
        bad("five lines", "0\r\n0\r\n0\r\n0\r\n5000\r\n", "line 6");
        bad("empty line among the six", "0\r\n\r\n0\r\n0\r\n5000\r\n0\r\n0\r\n", "line 2");
        bad("blank line", "0\r\n0\r\n \t\r\n0\r\n5000\r\n0\r\n", "line 3");
        bad("plus sign", "+5\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", "line 1");
        bad("exponent", "0\r\n1e3\r\n0\r\n0\r\n5000\r\n0\r\n", "line 2");
        bad("fraction in a count", "0\r\n0\r\n3.7\r\n0\r\n5000\r\n0\r\n", "line 3");
        bad("whole fraction", "0\r\n0\r\n0\r\n0\r\n5000.0\r\n0\r\n", "line 5");
        bad("digit grouping", "1 000\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", "line 1");
        bad("lone minus", "0\r\n0\r\n0\r\n-\r\n5000\r\n0\r\n", "line 4");
        bad("20 digits", "0\r\n99999999999999999999\r\n0\r\n0\r\n5000\r\n0\r\n", "line 2");
        bad("count below 64 bits", "0\r\n0\r\n-9223372036854775809\r\n0\r\n5000\r\n0\r\n",
            "line 3");
        bad("bet above 32 bits", "0\r\n0\r\n0\r\n2147483648\r\n5000\r\n0\r\n", "line 4");
        bad("credit below 32 bits", "0\r\n0\r\n0\r\n0\r\n-2147483649\r\n0\r\n", "line 5");
        bad("points above 32 bits", "0\r\n0\r\n0\r\n0\r\n5000\r\n4294967296\r\n", "line 6");
        bad("byte-order mark on line 2",
            "0\r\n\xEF\xBB\xBF"
            "0\r\n0\r\n0\r\n5000\r\n0\r\n",
            "line 2");
        bad("NUL inside a number", QByteArray("0\r\n0\0\r\n0\r\n0\r\n5000\r\n0\r\n", 22), "line 2");
        bad("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20), "line 1");
    }
    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(Results, want);
        QFETCH(QString, why);

        std::string reason;
        const auto got = quib::parseResults(std::string_view(bytes.data(), bytes.size()), &reason);
        QCOMPARE(got.has_value(), ok);
        if (ok) {
            QVERIFY(*got == want);
        } else {
            QVERIFY2(QString::fromStdString(reason).contains(why), reason.c_str());
        }
    }

    void format_data() {
        QTest::addColumn<Results>("e");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("starting values") << quib::kStartResults << kStart;
        QTest::newRow("negative and extreme")
            << results(std::numeric_limits<std::int64_t>::min(), 12, 0, -7,
                       std::numeric_limits<std::int32_t>::min(), 2147483647)
            << QByteArray("-9223372036854775808\r\n12\r\n0\r\n-7\r\n-2147483648\r\n2147483647\r\n");
    }
    void format() {
        QFETCH(Results, e);
        QFETCH(QByteArray, bytes);
        const std::string text = quib::formatResults(e);
        QCOMPARE(QByteArray::fromStdString(text), bytes);
        QVERIFY(quib::parseResults(text) == e);
    }

    // Loading, then writing as the game does after it: an unusable entry is renamed to
    // ".bak" with its content unchanged, and the write makes a fresh file beside it.
    void load_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Results>("want");

        const QByteArray sample = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
        const Results start = quib::kStartResults;
        auto row = [](const char* name, const char* setup, const QByteArray& bytes, bool found,
                      Kind kind, Results want) {
            QTest::newRow(name) << setup << bytes << found << int(kind) << want;
        };
        row("missing", "none", {}, false, Kind::None, start);
        row("valid", "file", sample, true, Kind::None, results(3, 5, 8, 20, 4000, -2));
        row("valid, then a megabyte", "file", sample + QByteArray(1 << 20, 'x'), true, Kind::None,
            results(3, 5, 8, 20, 4000, -2));
        row("text", "file", "Hello\r\n", false, Kind::Unusable, start);
        row("empty", "file", "", false, Kind::Unusable, start);
        // The sixth number starts two bytes before the read limit: not taken as "12".
        row("number cut by the read limit", "file",
            "0\r\n0\r\n0\r\n0\r\n0\r\n" + QByteArray(ResultsFile::kMaxBytes - 17, ' ') +
                "12345\r\n",
            false, Kind::Unusable, start);
        row("directory", "dir", {}, false, Kind::Unreadable, start);
        row("dangling link", "link", {}, false, Kind::Unreadable, start);
        row("no permission", "noperm", "0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", false, Kind::Unreadable,
            start);
    }
    void load() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(int, kind);
        QFETCH(Results, want);

        if (setup == "noperm" && permissionsIgnored()) QSKIP("permissions are not enforced");
        if (setup == "file" || setup == "noperm") put(kName, bytes);
        if (setup == "noperm") QVERIFY(QFile::setPermissions(kName, {}));
        if (setup == "dir") QVERIFY(QDir().mkpath(kName + "/inside"));
        if (setup == "link") QVERIFY(QFile::link("nowhere/results.dat", kName));

        ResultsFile store;
        const auto loaded = store.load();
        QCOMPARE(loaded.found, found);
        QVERIFY(loaded.results == want);
        QCOMPARE(int(loaded.problem.kind), kind);

        if (loaded.problem) {
            const QString backup = kName + ".bak";
            QCOMPARE(loaded.problem.path, absolute(kName));
            QCOMPARE(loaded.problem.backup, absolute(backup));
            QVERIFY(!loaded.problem.detail.empty());
            QVERIFY(!entryExists(kName));
            if (setup == "noperm") QFile::setPermissions(backup, QFile::ReadOwner);
            if (setup == "file" || setup == "noperm") QCOMPARE(contentOf(backup), bytes);
            if (setup == "dir") QVERIFY(QFileInfo::exists(backup + "/inside"));
            if (setup == "link") QVERIFY(QFileInfo(backup).isSymLink());
        } else if (found) {
            QCOMPARE(contentOf(kName), bytes); // reading changes nothing
        }

        QCOMPARE(int(store.write(loaded.results).kind), int(Kind::None));
        QCOMPARE(contentOf(kName), QByteArray::fromStdString(quib::formatResults(want)));
    }

    void backupsNeverOverwritten() {
        ResultsFile store;
        put(kName, "first");
        QCOMPARE(store.load().problem.backup, absolute(kName + ".bak"));
        put(kName, "second");
        QCOMPARE(store.load().problem.backup, absolute(kName + ".bak1"));
        put(kName + ".bak2", "the player's own");
        put(kName, "third");
        QCOMPARE(store.load().problem.backup, absolute(kName + ".bak3"));

        QCOMPARE(contentOf(kName + ".bak"), QByteArray("first"));
        QCOMPARE(contentOf(kName + ".bak1"), QByteArray("second"));
        QCOMPARE(contentOf(kName + ".bak2"), QByteArray("the player's own"));
        QCOMPARE(contentOf(kName + ".bak3"), QByteArray("third"));
    }

    // When an unusable file cannot be renamed, no write may replace it; once the obstacle
    // is gone the next write renames it and saves.
    void keepAsideFails_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("read-only directory") << "readonly";
        QTest::newRow("backup names used up") << "names";
    }
    void keepAsideFails() {
        QFETCH(QString, obstacle);
        if (obstacle == "readonly" && permissionsIgnored()) QSKIP("permissions are not enforced");

        const QByteArray original = "3\r\n5\r\nsieben\r\n";
        put(kName, original);
        QString freed = kName + ".bak";
        if (obstacle == "names") {
            for (int n = 0; n < ResultsFile::kMaxBackups; ++n) {
                put(kName + ".bak" + (n ? QString::number(n) : QString()), "older");
            }
            freed = kName + ".bak57";
        } else {
            QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
        }

        ResultsFile store;
        const auto loaded = store.load();
        QVERIFY(!loaded.found);
        QCOMPARE(int(loaded.problem.kind), int(Kind::Unusable));
        QVERIFY(loaded.problem.backup.empty());
        QVERIFY2(QString::fromStdString(loaded.problem.detail).contains("line 3"),
                 loaded.problem.detail.c_str());

        const Results e = results(1, 0, 1, 0, 5000, 2);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const FileProblem refused = store.write(e);
            QCOMPARE(int(refused.kind), int(Kind::NotSaved));
            QVERIFY(!refused.detail.empty());
            QCOMPARE(contentOf(kName), original);
        }

        if (obstacle == "names") {
            QVERIFY(QFile::remove(freed));
        } else {
            QVERIFY(
                QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const FileProblem saved = store.write(e);
        QCOMPARE(int(saved.kind), int(Kind::KeptAside));
        QCOMPARE(saved.backup, absolute(freed));
        QCOMPARE(contentOf(freed), original);
        QCOMPARE(contentOf(kName), QByteArray::fromStdString(quib::formatResults(e)));
        QCOMPARE(int(store.write(e).kind), int(Kind::None));
    }

    // A link named like the results file is followed for reading and writing and stays a
    // link; a link to an unusable file is itself put aside and its target left alone.
    void symlink() {
        QVERIFY(QDir().mkdir("real"));
        const QString target = "real/results.dat";
        put(target, "3\n5\n8\n20\n4000\n-2\n");
        QVERIFY(QFile::link(target, kName));

        ResultsFile store;
        const auto loaded = store.load();
        QVERIFY(loaded.found);
        QVERIFY(loaded.results == results(3, 5, 8, 20, 4000, -2));
        QCOMPARE(int(store.write(quib::kStartResults).kind), int(Kind::None));
        QVERIFY(QFileInfo(kName).isSymLink());
        QCOMPARE(contentOf(target), kStart);

        put(target, "kaputt");
        QCOMPARE(int(store.load().problem.kind), int(Kind::Unusable));
        QVERIFY(QFileInfo(kName + ".bak").isSymLink());
        QCOMPARE(contentOf(target), QByteArray("kaputt"));
        QCOMPARE(int(store.write(quib::kStartResults).kind), int(Kind::None));
        QVERIFY(!QFileInfo(kName).isSymLink());
        QCOMPARE(contentOf(kName), kStart);
    }

    void writeFailureKeepsOldContent_data() {
        QTest::addColumn<QString>("cause");
        QTest::newRow("file size limit") << "fsize";
        QTest::newRow("read-only directory") << "readonly";
    }
    void writeFailureKeepsOldContent() {
        QFETCH(QString, cause);
        if (cause == "readonly" && permissionsIgnored()) QSKIP("permissions are not enforced");

        const QByteArray old = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
        put(kName, old);
        ResultsFile store;
        QVERIFY(store.load().found);

        const Results e = results(100, 200, 300, 40, 5000, 60);
        FileProblem problem;
        if (cause == "fsize") {
            // No file may grow past 8 bytes: the write fails as on a full disk.
            const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
            rlimit small = previous;
            small.rlim_cur = 8;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            problem = store.write(e);
            ::setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousSignal);
        } else {
            QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
            problem = store.write(e);
        }

        QCOMPARE(int(problem.kind), int(Kind::NotSaved));
        QCOMPARE(problem.path, absolute(kName));
        QVERIFY(!problem.detail.empty());
        QCOMPARE(contentOf(kName), old);
        QCOMPARE(QDir().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{kName});
    }
};

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
