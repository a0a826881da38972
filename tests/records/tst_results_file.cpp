// The results file: what is read, what is written, and that a file the game cannot use is
// never lost. Every test runs in a fresh temporary directory as the working directory.
#include "child_process.h"
#include "present/window_texts.h"
#include "records/results_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

using quib::FileProblem;
using quib::Results;
using quib::ResultsFile;
using Kind = FileProblem::Kind;

// Registers Results with Qt's meta-type system; without it, QTest::addColumn<Results> and
// QFETCH(Results, ...) would not compile.
Q_DECLARE_METATYPE(quib::Results)

namespace {

// What was wrong, as an English-speaking player reads it.
std::string detail(const FileProblem& problem) {
    return quib::fileProblemDetail(problem, quib::Language::English);
}

// Every test runs with a fresh temporary directory as its working directory, so this bare name
// always refers to a file inside that directory.
const QString kName = QStringLiteral("Quib_.dat");
// The exact bytes quib::formatResults writes for quib::kStartResults, as format_data checks: six
// CR LF lines, with 5000 on the fifth line and 0 on the others.
const QByteArray kStart("0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");

// Arguments follow the field order of Results: three 64-bit counts (won, lost, total), then three
// 32-bit values (bet, credit, points).
Results results(std::int64_t won, std::int64_t lost, std::int64_t total, std::int32_t bet,
                std::int32_t credit, std::int32_t points) {
    return {won, lost, total, bet, credit, points};
}

// On a failed open it returns a marker rather than an empty array, so an unreadable file can never
// compare equal to expected content, not even to expected empty content.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

// A failed QVERIFY or QCOMPARE here leaves only this helper, but QtTest still records the failure
// for the running test.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// True also for a symbolic link whose target is missing.
bool entryExists(const QString& path) {
    // QFileInfo::exists follows symbolic links, so a dangling link reports false; isSymLink
    // catches that case. This lets a check ask whether anything at all still occupies a name.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::string absolute(const QString& name) {
    // Resolved against the temporary working directory, because ResultsFile reports path and
    // backup as absolute paths.
    return QFileInfo(name).absoluteFilePath().toStdString();
}

} // namespace

// Each test function works through ResultsFile, or through parseResults and formatResults
// directly, and checks what ends up on disk. The init and cleanup slots bracket every data row.
class TestResultsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // The working directory before init, restored in cleanup before the temporary directory is
    // deleted.
    QString previous_;

private slots:
    // Runs before each row: it makes a new directory and enters it, so files, links and
    // permissions from one row never reach the next.
    void init() {
        previous_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void cleanup() {
        // Some rows leave the folder or the results file read-only or with no permissions at all.
        // Owner rights are restored first so the temporary directory can be removed; reset() then
        // deletes it, after the working directory has been moved away.
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(kName, QFile::ReadOwner | QFile::WriteOwner);
        QDir::setCurrent(previous_);
        dir_.reset();
    }

    // Good rows carry the expected Results. Bad rows carry a fragment that the English reason text
    // must contain, mostly the number of the line found wrong.
    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Results>("want");
        QTest::addColumn<QString>("why");

        // Covers a negative value (points = -2) as well as nonzero counts.
        const Results sample = results(3, 5, 8, 20, 4000, -2);
        auto good = [](const char* name, const QByteArray& bytes, Results want) {
            QTest::newRow(name) << bytes << true << want << QString();
        };
        auto bad = [](const char* name, const QByteArray& bytes, const char* why) {
            QTest::newRow(name) << bytes << false << Results{} << QString(why);
        };

        // The same six values must parse with CR LF, LF or CR endings, or any mix of them.
        good("CR LF", "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n", sample);
        good("LF", "3\n5\n8\n20\n4000\n-2\n", sample);
        good("CR", "3\r5\r8\r20\r4000\r-2\r", sample);
        // The last line may lack a line end.
        good("mixed ends, last line open", "3\r\n5\n8\r20\r\n4000\n-2", sample);
        good("byte-order mark and blanks",
             "\xEF\xBB\xBF 3\t\r\n\t5 \r\n  8\r\n20\r\n4000\r\n-2  \r\n", sample);
        // The explicit length 38 keeps the embedded NUL, which a plain C string would cut short:
        // 23 bytes of six valid lines plus 15 bytes of junk. Only the first six lines are read.
        good("seventh line ignored",
             QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\nnot a number\0\r\n", 38), sample);
        // "-0" is read as 0, so this equals the starting values.
        good("minus zero", "-0\r\n0\r\n0\r\n-0\r\n5000\r\n-0\r\n", quib::kStartResults);
        good("limits of each line",
             "9223372036854775807\r\n-9223372036854775808\r\n0\r\n"
             "2147483647\r\n-2147483648\r\n-1\r\n",
             results(std::numeric_limits<std::int64_t>::max(),
                     std::numeric_limits<std::int64_t>::min(), 0,
                     std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::min(), -1));

        // The expected reason fragment names the first line that fails, or says "empty" for a file
        // with no bytes.
        bad("empty file", "", "empty");
        bad("five lines", "0\r\n0\r\n0\r\n0\r\n5000\r\n", "line 6");
        // An empty line is not skipped: the second number is missing, even though seven lines are
        // present.
        bad("empty line among the six", "0\r\n\r\n0\r\n0\r\n5000\r\n0\r\n0\r\n", "line 2");
        bad("empty line among LF lines", "1\n\n2\n3\n4\n5\n6\n", "line 2");
        bad("blank line", "0\r\n0\r\n \t\r\n0\r\n5000\r\n0\r\n", "line 3");
        // Only plain decimal digits with an optional minus sign are accepted. A plus sign,
        // exponent, fraction, ".0" or digit grouping makes the line fail.
        bad("plus sign", "+5\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", "line 1");
        bad("exponent", "0\r\n1e3\r\n0\r\n0\r\n5000\r\n0\r\n", "line 2");
        bad("fraction in a count", "0\r\n0\r\n3.7\r\n0\r\n5000\r\n0\r\n", "line 3");
        bad("whole fraction", "0\r\n0\r\n0\r\n0\r\n5000.0\r\n0\r\n", "line 5");
        bad("digit grouping", "1 000\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", "line 1");
        bad("lone minus", "0\r\n0\r\n0\r\n-\r\n5000\r\n0\r\n", "line 4");
        // Twenty digits exceed the range of a 64-bit count.
        bad("20 digits", "0\r\n99999999999999999999\r\n0\r\n0\r\n5000\r\n0\r\n", "line 2");
        bad("count below 64 bits", "0\r\n0\r\n-9223372036854775809\r\n0\r\n5000\r\n0\r\n",
            "line 3");
        bad("bet above 32 bits", "0\r\n0\r\n0\r\n2147483648\r\n5000\r\n0\r\n", "line 4");
        bad("credit below 32 bits", "0\r\n0\r\n0\r\n0\r\n-2147483649\r\n0\r\n", "line 5");
        bad("points above 32 bits", "0\r\n0\r\n0\r\n0\r\n5000\r\n4294967296\r\n", "line 6");
        // A byte-order mark is accepted only at the start of the file.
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

        // parseResults fills this with the reason it failed; fileReasonText turns that reason into
        // player-facing English.
        quib::FileReason why0;
        const auto got = quib::parseResults(std::string_view(bytes.data(), bytes.size()), &why0);
        const std::string reason = quib::fileReasonText(why0, quib::Language::English);
        QCOMPARE(got.has_value(), ok);
        if (ok) {
            QVERIFY(*got == want);
        } else {
            // An empty why never occurs for bad rows, so each failure reason is really matched.
            // The reason text is printed if the match fails.
            QVERIFY2(QString::fromStdString(reason).contains(why), reason.c_str());
        }
    }

    void format_data() {
        QTest::addColumn<Results>("e");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("starting values") << quib::kStartResults << kStart;
        // Checks that the sign and the full width of each type survive formatting, with CR LF
        // after every line, including the last.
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
        // Round trip: parsing the formatted text must give back the same Results.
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
        // Defaults to "" in the row helper, and QString::contains("") is true, so rows without a
        // fragment accept any detail text.
        QTest::addColumn<QString>("why"); // a part of what the person is told

        const QByteArray sample = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
        const Results start = quib::kStartResults;
        auto row = [](const char* name, const char* setup, const QByteArray& bytes, bool found,
                      Kind kind, Results want, const char* why = "") {
            QTest::newRow(name) << setup << bytes << found << int(kind) << want << QString(why);
        };
        // A missing file is not a problem: the starting values come back and nothing is reported.
        row("missing", "none", {}, false, Kind::None, start);
        row("valid", "file", sample, true, Kind::None, results(3, 5, 8, 20, 4000, -2));
        // Bytes after the sixth line are never needed, so a file far larger than the read limit
        // still loads when its six numbers come first.
        row("valid, then a megabyte", "file", sample + QByteArray(1 << 20, 'x'), true, Kind::None,
            results(3, 5, 8, 20, 4000, -2));
        // Unusable content yields the starting values, and the file is renamed aside.
        row("text", "file", "Hello\r\n", false, Kind::Unusable, start);
        row("empty", "file", "", false, Kind::Unusable, start);
        // The sixth number starts two bytes before the read limit: not taken as "12".
        row("number cut by the read limit", "file",
            "0\r\n0\r\n0\r\n0\r\n0\r\n" + QByteArray(ResultsFile::kMaxBytes - 17, ' ') +
                "12345\r\n",
            false, Kind::Unusable, start);
        // The last number ends exactly at the read limit of 4 KiB, without a line end, or one
        // byte past it. The limit is part of what the game promises about the file.
        const QByteArray fiveLines = "0\r\n0\r\n0\r\n0\r\n0\r\n";
        // Written out here rather than taken from ResultsFile::kMaxBytes, so changing that
        // constant makes these rows fail.
        const qsizetype limit = 4096;
        // 15 bytes of five lines, plus 4096 - 15 - 5 = 4076 spaces, plus five digits: the file is
        // exactly 4096 bytes and loads as 12345.
        row("last number ends at the read limit", "file",
            fiveLines + QByteArray(limit - fiveLines.size() - 5, ' ') + "12345", true, Kind::None,
            results(0, 0, 0, 0, 0, 12345));
        // Here there are 4077 spaces, so the file is 4097 bytes and its last digit falls past the
        // limit; the whole file is treated as unusable.
        row("last number ends one byte past the read limit", "file",
            fiveLines + QByteArray(limit - fiveLines.size() - 4, ' ') + "12345", false,
            Kind::Unusable, start);
        // An entry that cannot be read as a file is Unreadable, not Unusable, but it is still
        // moved aside.
        row("directory", "dir", {}, false, Kind::Unreadable, start);
        row("dangling link", "link", {}, false, Kind::Unreadable, start, "cannot be found");
        // A link that leads back to itself is kept as a file of where it led: renamed, it
        // would lead to the new file under its old name. A loop elsewhere is kept as a link.
        row("link that loops", "loop", "Quib_.dat", false, Kind::Unreadable, start,
            "link that loops");
        // For both loop rows the bytes are the text the link points to, which the kept-aside
        // regular file must contain.
        row("link that loops through another", "loop2", "other", false, Kind::Unreadable, start,
            "link that loops");
        row("link into a loop elsewhere", "loop3", {}, false, Kind::Unreadable, start,
            "link that loops");
        // The content is valid, but with every permission bit cleared it cannot be read.
        row("no permission", "noperm", "0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n", false, Kind::Unreadable,
            start);
    }
    void load() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(int, kind);
        QFETCH(Results, want);
        QFETCH(QString, why);

        // A lambda so the "noperm" row can hand the whole setup and check to
        // quib::test::asUnprivileged. A failed check returns from the lambda only.
        const auto run = [&] {
            if (setup == "file" || setup == "noperm") put(kName, bytes);
            // An empty permission set clears every bit, including the owner's read bit.
            if (setup == "noperm") QVERIFY(QFile::setPermissions(kName, {}));
            if (setup == "dir") QVERIFY(QDir().mkpath(kName + "/inside"));
            if (setup == "link") QVERIFY(QFile::link("nowhere/results.dat", kName));
            // A link named after itself: any attempt to follow it loops at once.
            if (setup == "loop") QVERIFY(::symlink("Quib_.dat", "Quib_.dat") == 0);
            if (setup == "loop2") {
                QVERIFY(::symlink("Quib_.dat", "other") == 0);
                QVERIFY(::symlink("other", "Quib_.dat") == 0);
            }
            if (setup == "loop3") {
                QVERIFY(::symlink("b", "a") == 0);
                QVERIFY(::symlink("a", "b") == 0);
                QVERIFY(::symlink("a", "Quib_.dat") == 0);
            }

            ResultsFile store;
            const auto loaded = store.load();
            QCOMPARE(loaded.found, found);
            QVERIFY(loaded.results == want);
            QCOMPARE(int(loaded.problem.kind), kind);

            // Any problem means the entry was moved aside: the name is free, and the backup keeps
            // whatever was there.
            if (loaded.problem) {
                const QString backup = kName + ".bak";
                QCOMPARE(loaded.problem.path, absolute(kName));
                QCOMPARE(loaded.problem.backup, absolute(backup));
                QVERIFY(!detail(loaded.problem).empty());
                QVERIFY2(QString::fromStdString(detail(loaded.problem)).contains(why),
                         detail(loaded.problem).c_str());
                QVERIFY(!entryExists(kName));
                // The backup keeps the cleared permissions, so read access is restored only to
                // compare its bytes.
                if (setup == "noperm") QFile::setPermissions(backup, QFile::ReadOwner);
                if (setup == "file" || setup == "noperm") QCOMPARE(contentOf(backup), bytes);
                if (setup == "dir") QVERIFY(QFileInfo::exists(backup + "/inside"));
                // These backups are still links: a dangling one, and one whose loop runs through
                // other names, so renaming it does not change where it leads.
                if (setup == "link" || setup == "loop3") QVERIFY(QFileInfo(backup).isSymLink());
                // A link that loops through the results name would, once renamed, lead to the new
                // file; it is kept as a regular file holding its target text instead.
                if (setup == "loop" || setup == "loop2") {
                    QVERIFY(!QFileInfo(backup).isSymLink());
                    QCOMPARE(contentOf(backup), bytes);
                }
            } else if (found) {
                // A successful load must leave the file byte for byte as it was.
                QCOMPARE(contentOf(kName), bytes); // reading changes nothing
            }

            // After any load result, a write succeeds and creates a fresh file with the values
            // load returned, which are the starting values whenever there was a problem.
            QCOMPARE(int(store.write(loaded.results).kind), int(Kind::None));
            QCOMPARE(contentOf(kName), QByteArray::fromStdString(quib::formatResults(want)));
            // What was kept aside does not lead to the new file.
            const QFileInfo kept(kName + ".bak");
            // canonicalFilePath resolves links, so this catches a backup that would lead to the
            // newly written file.
            if (loaded.problem && kept.exists())
                QVERIFY(kept.canonicalFilePath() != QFileInfo(kName).canonicalFilePath());
        };
        if (setup == "noperm")
            quib::test::asUnprivileged(run);
        else
            run();
    }

    // A usable file where a write would be refused is read, and the reason is told at once;
    // asking leaves the file and its folder as they were.
    void unwritableToldAtLoad_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("why"); // empty: no problem
        const QList<QStringList> rows{{"writable", "file", ""},
                                      {"read-only file", "rofile", "read-only"},
                                      {"read-only folder", "rodir", "folder"},
                                      {"link to a read-only file", "rolink", "read-only"},
                                      {"link into a read-only folder", "rolinkdir", "folder"}};
        // Column 0 is the row name; columns 1 and 2 fill setup and why.
        for (const QStringList& row : rows) QTest::newRow(qPrintable(row[0])) << row[1] << row[2];
    }
    void unwritableToldAtLoad() {
        QFETCH(QString, setup);
        QFETCH(QString, why);
        const auto run = [&] {
            const QByteArray sample = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
            QString file = kName;
            // Both "rolink" setups put the real file in a subfolder and make the results name a
            // link to it.
            if (setup.startsWith("rolink")) {
                QVERIFY(QDir().mkdir("real"));
                file = "real/results.dat";
                QVERIFY(QFile::link(file, kName));
            }
            put(file, sample);
            // An hour ago: a change of the time by the load would show.
            const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
            {
                // The modification time is set an hour back, so any write during load would show
                // as a changed time.
                QFile f(file);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
            }
            // Only the owner's read bit is left, so writing the file would be refused.
            if (setup == "rofile" || setup == "rolink")
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
            // For "rolinkdir" the read-only folder is the one holding the link's target, while the
            // working directory stays writable.
            const QString folder = setup == "rolinkdir" ? "real" : ".";
            if (setup == "rodir" || setup == "rolinkdir")
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // A snapshot of the folder before load, including hidden names, so any probe or
            // temporary file that load leaves behind is caught.
            const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

            ResultsFile store;
            const auto loaded = store.load();
            QVERIFY(loaded.found);
            QVERIFY(loaded.results == results(3, 5, 8, 20, 4000, -2));
            // An empty why marks the writable row, where no problem may be reported.
            if (why.isEmpty()) {
                QCOMPARE(int(loaded.problem.kind), int(Kind::None));
            } else {
                QCOMPARE(int(loaded.problem.kind), int(Kind::NotSaved));
                QCOMPARE(loaded.problem.path, absolute(kName));
                QVERIFY2(QString::fromStdString(detail(loaded.problem)).contains(why),
                         detail(loaded.problem).c_str());
                // What was told at the start is what a write finds.
                QCOMPARE(int(store.write(loaded.results).kind), int(Kind::NotSaved));
            }
            // Reading must leave the content, the modification time and the folder listing exactly
            // as they were.
            QCOMPARE(contentOf(file), sample);
            QCOMPARE(QFileInfo(file).lastModified(), old);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), entries);
            // Needed for "rolinkdir", since cleanup restores only the working directory and the
            // results file, not "real".
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        quib::test::asUnprivileged(run);
    }

    void backupsNeverOverwritten() {
        // One store across three loads, each of unusable content, so each load moves the file
        // aside to the next free backup name.
        ResultsFile store;
        put(kName, "first");
        QCOMPARE(store.load().problem.backup, absolute(kName + ".bak"));
        put(kName, "second");
        QCOMPARE(store.load().problem.backup, absolute(kName + ".bak1"));
        // .bak2 is taken by a file the load did not make; the third backup skips it and becomes
        // .bak3 instead of overwriting it.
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
        const auto run = [&] {
            const QByteArray original = "3\r\n5\r\nseven\r\n";
            put(kName, original);
            QString freed = kName + ".bak";
            if (obstacle == "names") {
                // Fills .bak, .bak1 and onward up to kMaxBackups names, so no backup name is free.
                for (int n = 0; n < ResultsFile::kMaxBackups; ++n) {
                    put(kName + ".bak" + (n ? QString::number(n) : QString()), "older");
                }
                // Removing one name from the middle later leaves it as the only free backup name,
                // so the next write has to use exactly that one.
                freed = kName + ".bak57";
            } else {
                // Without write permission on the folder, the rename cannot happen.
                QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
            }

            ResultsFile store;
            const auto loaded = store.load();
            QVERIFY(!loaded.found);
            QCOMPARE(int(loaded.problem.kind), int(Kind::Unusable));
            // The entry could not be moved aside, so no backup path is reported.
            QVERIFY(loaded.problem.backup.empty());
            QVERIFY2(QString::fromStdString(detail(loaded.problem)).contains("line 3"),
                     detail(loaded.problem).c_str());

            const Results e = results(1, 0, 1, 0, 5000, 2);
            // Writing twice shows that the refusal repeats and each attempt still leaves the
            // unusable file untouched.
            for (int attempt = 0; attempt < 2; ++attempt) {
                const FileProblem refused = store.write(e);
                QCOMPARE(int(refused.kind), int(Kind::NotSaved));
                QVERIFY(!detail(refused).empty());
                QCOMPARE(contentOf(kName), original);
            }

            if (obstacle == "names") {
                QVERIFY(QFile::remove(freed));
            } else {
                QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner));
            }
            // With the obstacle gone, this write first moves the old file to the freed name and
            // then saves; it reports KeptAside with that backup.
            const FileProblem saved = store.write(e);
            QCOMPARE(int(saved.kind), int(Kind::KeptAside));
            QCOMPARE(saved.backup, absolute(freed));
            QCOMPARE(contentOf(freed), original);
            QCOMPARE(contentOf(kName), QByteArray::fromStdString(quib::formatResults(e)));
            // Nothing is left to move aside, so the next write is a plain save.
            QCOMPARE(int(store.write(e).kind), int(Kind::None));
        };
        if (obstacle == "readonly")
            quib::test::asUnprivileged(run);
        else
            run();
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
        // Writing goes through the link: the link stays, and the target receives the new bytes.
        QCOMPARE(int(store.write(quib::kStartResults).kind), int(Kind::None));
        QVERIFY(QFileInfo(kName).isSymLink());
        QCOMPARE(contentOf(target), kStart);

        put(target, "broken");
        // Unusable content behind a link: the link itself is renamed to .bak and the target file
        // stays as it was.
        QCOMPARE(int(store.load().problem.kind), int(Kind::Unusable));
        QVERIFY(QFileInfo(kName + ".bak").isSymLink());
        QCOMPARE(contentOf(target), QByteArray("broken"));
        // The next write makes a regular file at the results name; it does not write through to
        // the old target.
        QCOMPARE(int(store.write(quib::kStartResults).kind), int(Kind::None));
        QVERIFY(!QFileInfo(kName).isSymLink());
        QCOMPARE(contentOf(kName), kStart);
    }

    // A write keeps the permissions the player gave the file, and never replaces a file the
    // player made read-only.
    void writeKeepsPermissions() {
        put(kName, kStart);
        QVERIFY(
            QFile::setPermissions(kName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const Results e = results(1, 0, 1, 0, 5000, 2);
        ResultsFile store;
        QCOMPARE(int(store.write(e).kind), int(Kind::None));
        struct stat st;
        QVERIFY(::stat("Quib_.dat", &st) == 0);
        // The new content has replaced the old, but the mode bits the player set are unchanged.
        QCOMPARE(st.st_mode & 0777, mode_t(0640));
        QCOMPARE(contentOf(kName), QByteArray::fromStdString(quib::formatResults(e)));
    }

    // A failed write leaves what was there before, and where there was no file yet, none.
    void writeFailureKeepsOldContent_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("existed");
        QTest::newRow("file size limit") << "fsize" << true;
        QTest::newRow("file size limit, no file yet") << "fsize" << false;
        QTest::newRow("read-only directory") << "readonly" << true;
        QTest::newRow("read-only file") << "readonly file" << true;
    }
    void writeFailureKeepsOldContent() {
        QFETCH(QString, cause);
        QFETCH(bool, existed);
        const auto run = [&] {
            const QByteArray old = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
            if (existed) put(kName, old);
            ResultsFile store;
            QCOMPARE(store.load().found, existed);

            const Results e = results(100, 200, 300, 40, 5000, 60);
            FileProblem problem;
            if (cause == "fsize") {
                // No file may grow past 8 bytes: the write fails as on a full disk.
                const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
                rlimit previous{};
                QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
                rlimit small = previous;
                // The formatted values are far longer than 8 bytes, so any file the write creates
                // cannot take them.
                small.rlim_cur = 8;
                QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
                problem = store.write(e);
                ::setrlimit(RLIMIT_FSIZE, &previous);
                std::signal(SIGXFSZ, previousSignal);
            } else if (cause == "readonly") {
                QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
                problem = store.write(e);
            } else {
                // The folder stays writable here; only the file itself is read-only.
                QVERIFY(QFile::setPermissions(kName, QFile::ReadOwner | QFile::ReadGroup));
                problem = store.write(e);
            }

            QCOMPARE(int(problem.kind), int(Kind::NotSaved));
            QCOMPARE(problem.path, absolute(kName));
            QVERIFY(!detail(problem).empty());
            if (existed) QCOMPARE(contentOf(kName), old);
            // Nothing but the results file, or nothing at all when none existed, may remain after
            // the failure.
            QCOMPARE(QDir().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     existed ? QStringList{kName} : QStringList{});
        };
        if (cause.startsWith("readonly"))
            quib::test::asUnprivileged(run);
        else
            run();
    }

    // A disk that fails to make the new content durable: the file keeps its earlier content
    // and nothing is left beside it. Once the new content has taken the file's name, a
    // failure to sync the directory no longer undoes the save. Without a way to give an
    // unnamed file a name (no /proc), the write takes a named new file.
    void failingDisk_data() {
        // Each row names system calls and an errno value for quib::test::withFailingCalls,
        // together with whether the save must still succeed.
        QTest::addColumn<QList<long>>("calls");
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("saved");
        QTest::newRow("file sync") << QList<long>{SYS_fdatasync} << EIO << false;
        // Every rename call number the platform defines is listed, so the row covers whichever of
        // them the write uses.
        QList<long> renames{SYS_renameat2};
#ifdef SYS_rename
        renames << SYS_rename;
#endif
#ifdef SYS_renameat
        renames << SYS_renameat;
#endif
        QTest::newRow("rename") << renames << EIO << false;
        // A failing fsync is expected only after the new file already has the name, so the save
        // stands.
        QTest::newRow("directory sync") << QList<long>{SYS_fsync} << EIO << true;
        // With linkat failing with ENOENT, the write takes a named new file and still saves.
        QTest::newRow("no name for an unnamed file") << QList<long>{SYS_linkat} << ENOENT << true;
    }
    void failingDisk() {
        QFETCH(QList<long>, calls);
        QFETCH(int, err);
        QFETCH(bool, saved);
        const QByteArray old = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
        put(kName, old);
        const Results e = results(100, 200, 300, 40, 5000, 60);
        const QByteArray written = QByteArray::fromStdString(quib::formatResults(e));
        quib::test::withFailingCalls(calls, err, [&] {
            ResultsFile store;
            const FileProblem problem = store.write(e);
            QCOMPARE(int(problem.kind), int(saved ? Kind::None : Kind::NotSaved));
            // The detail is exactly the system's message for the errno value, for example the
            // standard text for EIO.
            if (!saved) QCOMPARE(detail(problem), std::generic_category().message(err));
            QCOMPARE(contentOf(kName), saved ? written : old);
            QCOMPARE(QDir().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList{kName});
        });
    }

    // What a killed write left beside the file goes at the next start, and only that: not a
    // file of the player's with a name or content like it, nor the new file of a game that is
    // writing right now (locked).
    void leftovers_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("removed");
        // The exact bytes a write produces, with a 64-bit minimum on the first line, so a leftover
        // can look like a complete file.
        const QByteArray whole = QByteArray::fromStdString(quib::formatResults(
            results(std::numeric_limits<std::int64_t>::min(), 5, 8, -20, 4000, -2)));
        auto row = [](const char* name, const char* setup, const char* file,
                      const QByteArray& bytes,
                      bool removed) { QTest::newRow(name) << setup << file << bytes << removed; };
        // A leftover name is the results name, ".saving-" and exactly six letters or digits; the
        // rows with five or seven are kept.
        row("whole", "file", "Quib_.dat.saving-a1B2c3", whole, true);
        row("cut off in a line end", "file", "Quib_.dat.saving-Zz0099", whole.left(17), true);
        row("cut off in a number", "file", "Quib_.dat.saving-000000", "3\r\n5\r\n-1", true);
        row("empty", "file", "Quib_.dat.saving-abcdef", "", true);
        // Leftovers sit beside the file the link leads to, not beside the link.
        row("beside a link's target", "link", "real/results.dat.saving-QwErTy", whole, true);
        // A leftover under an exclusive flock belongs to a write in progress and is kept.
        row("being written", "locked", "Quib_.dat.saving-a1B2c3", whole, false);
        row("five random letters", "file", "Quib_.dat.saving-a1B2c", whole, false);
        row("seven random letters", "file", "Quib_.dat.saving-a1B2c3d", whole, false);
        row("another infix", "file", "Quib_.dat.backup", whole, false);
        // Content that formatResults could not have produced is kept: a seventh line, LF endings,
        // twenty digits, or free text.
        row("seventh line", "file", "Quib_.dat.saving-a1B2c3", whole + "0\r\n", false);
        row("LF ends", "file", "Quib_.dat.saving-a1B2c3", "3\n5\n", false);
        row("20 digits", "file", "Quib_.dat.saving-a1B2c3", "12345678901234567890\r\n", false);
        row("the player's notes", "file", "Quib_.dat.saving-notes1", "won on Sunday\n", false);
        // A file with a second name, or a symbolic link to one, is not removed, even though both
        // its name and content match.
        row("second name of a file", "hardlink", "Quib_.dat.saving-a1B2c3", whole, false);
        row("link to a leftover", "symlink", "Quib_.dat.saving-a1B2c3", whole, false);
    }
    void leftovers() {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, removed);

        // The path of the real results file; in the "link" row this is the link's target.
        QString results = kName;
        if (setup == "link") {
            QVERIFY(QDir().mkdir("real"));
            QVERIFY(QFile::link("real/results.dat", kName));
            results = "real/results.dat";
        }
        put(results, kStart);
        QString file = name;
        // For these rows the content goes to "elsewhere", and the leftover name is created as a
        // hard link or a symbolic link to it.
        if (setup == "hardlink" || setup == "symlink") file = "elsewhere";
        put(file, bytes);
        if (setup == "hardlink") QVERIFY(::link("elsewhere", QFile::encodeName(name)) == 0);
        if (setup == "symlink") QVERIFY(QFile::link("elsewhere", name));
        // Declared outside the if so the lock is still held during load; it is released when the
        // file object is destroyed at the end of the function.
        QFile locked(name);
        if (setup == "locked") {
            QVERIFY(locked.open(QIODevice::ReadOnly));
            QVERIFY(::flock(locked.handle(), LOCK_EX) == 0);
        }

        ResultsFile store;
        const auto loaded = store.load();
        QVERIFY(loaded.found);
        QVERIFY(!loaded.problem);
        // The entry must be gone exactly when the row expects removal, and otherwise untouched.
        QCOMPARE(entryExists(name), !removed);
        if (!removed) QCOMPARE(contentOf(name), bytes);
        // Clearing leftovers never changes the results file itself.
        QCOMPARE(contentOf(results), kStart);
    }
};

// Builds a main that runs every private slot with no GUI application object.
QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_results_file.moc"
