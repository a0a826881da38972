// A game killed while it writes the results file leaves the file whole: the old six lines or
// the new six lines, never a mixture, a cut-off file or no file at all. Beside it the kill may
// leave the write's new file under its temporary name, which the next start removes.
#include "records/results_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quib;

namespace {

const QString kName = QStringLiteral("Quib_.dat");

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray bytesOf(const Results& results) {
    return QByteArray::fromStdString(formatResults(results));
}

// Every entry of the working directory but the results file.
QStringList besideIt() {
    QStringList names =
        QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.removeOne(kName);
    return names;
}

// Writes the results file again and again, alternating two sets of values and counting the
// writes that returned, until it is killed. Never returns.
[[noreturn]] void writeForever(const Results& a, const Results& b, std::atomic<long>* written,
                               int ready) {
    ResultsFile store;
    const char go = 'g';
    if (::write(ready, &go, 1) != 1) ::_exit(3);
    ::close(ready);
    for (long n = 1;; ++n) {
        if (store.write(n % 2 ? b : a)) ::_exit(4);
        written->store(n);
    }
}

} // namespace

class TstInterruptedWrite : public QObject {
    Q_OBJECT

private slots:
    void killedWhileWriting() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&] { QDir::setCurrent(previous); });

        // Two sets of values whose lines differ in length, so that a mixture shows.
        const Results a{3, 5, 8, 20, 4000, -2};
        const Results b{1234567, 7654321, 8888888, 100000, 4999990, -123456};
        {
            QFile f(kName);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytesOf(a)), bytesOf(a).size());
        }

        // Shared with each writer: how many of its writes had returned when it was killed.
        void* shared = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        QVERIFY(shared != MAP_FAILED);
        auto unmap = qScopeGuard([&] { ::munmap(shared, sizeof(std::atomic<long>)); });
        auto* written = new (shared) std::atomic<long>(0);

        // The kills fall anywhere in the first two or three writes: before, inside and after
        // the moment the new content takes the file's name.
        QElapsedTimer clock;
        clock.start();
        {
            ResultsFile store;
            for (int n = 0; n < 5; ++n) QVERIFY(!store.write(a));
        }
        const int perWrite = static_cast<int>(clock.nsecsElapsed() / 5000);
        const QRegularExpression savingName("^Quib_\\.dat\\.saving-[A-Za-z0-9]{6}$");
        std::mt19937 rng(20240611);
        std::uniform_int_distribution<int> micros(0, 3 * perWrite + 200);
        constexpr int kRounds = 200;
        int beforeFirst = 0; // rounds killed before their first write returned
        long writes = 0;
        for (int round = 0; round < kRounds; ++round) {
            written->store(0);
            int ready[2];
            QVERIFY(::pipe(ready) == 0);
            const pid_t pid = ::fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                ::close(ready[0]);
                writeForever(a, b, written, ready[1]);
            }
            ::close(ready[1]);
            char go = 0;
            const bool started = ::read(ready[0], &go, 1) == 1;
            ::close(ready[0]);
            if (started) ::usleep(static_cast<useconds_t>(micros(rng)));
            ::kill(pid, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            QVERIFY2(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QString("round %1: the writer stopped by itself, status %2")
                                    .arg(round)
                                    .arg(status)));

            const QByteArray now = contentOf(kName);
            QVERIFY2(now == bytesOf(a) || now == bytesOf(b),
                     qPrintable(QString("round %1: %2").arg(round).arg(QString(now.toHex(' ')))));
            beforeFirst += written->load() == 0;
            writes += written->load();
            // All that may lie beside it is a write's new file, whole or the start of it.
            for (const QString& name : besideIt()) {
                const QByteArray left = contentOf(name);
                QVERIFY2(savingName.match(name).hasMatch() &&
                             (bytesOf(a).startsWith(left) || bytesOf(b).startsWith(left)),
                         qPrintable(QString("round %1: %2 holds %3")
                                        .arg(round)
                                        .arg(name, QString(left.toHex(' ')))));
            }
        }
        const qsizetype leftBehind = besideIt().size();

        // The next start reads the file as it should, puts nothing aside and removes what the
        // kills left beside it.
        ResultsFile store;
        const auto loaded = store.load();
        QVERIFY(loaded.found);
        QVERIFY(!loaded.problem);
        QCOMPARE(besideIt(), QStringList());
        qInfo("%d kills, %d before the first write returned, %ld writes in all, %d us a write, "
              "%lld new files left beside it by kills and removed at the next start",
              kRounds, beforeFirst, writes, perWrite, qint64(leftBehind));
    }
};

QTEST_GUILESS_MAIN(TstInterruptedWrite)
#include "tst_interrupted_write.moc"
