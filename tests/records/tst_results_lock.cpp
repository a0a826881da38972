// The lock on the results file: one game at a time, whether the other game is this process
// or another one; a lock left by a killed game is taken over; no lock where none can be made.
#include "records/results_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quib::ResultsLock;
using State = ResultsLock::State;

namespace {

// Starts a lock holder on `results` and returns once it has told the state of its lock.
std::unique_ptr<QProcess> holder(const QString& results, QByteArray* state) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(LOCK_HOLDER), {results});
    if (p->waitForStarted() && p->waitForReadyRead(10000)) *state = p->readLine().trimmed();
    return p;
}

} // namespace

class TstResultsLock : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString results() const { return dir_.filePath(QStringLiteral("Quib_.dat")); }

private slots:
    void oneGameInThisProcess() {
        QVERIFY(dir_.isValid());
        {
            ResultsLock first(results());
            QCOMPARE(first.state(), State::Held);
            QCOMPARE(first.lockPath(), results() + ".lock");
            QVERIFY(QFile::exists(first.lockPath()));
            ResultsLock second(results());
            QCOMPARE(second.state(), State::InUse);
            // The results file itself is neither made nor touched by the lock.
            QVERIFY(!QFile::exists(results()));
        }
        QVERIFY(!QFile::exists(results() + ".lock"));
        QCOMPARE(ResultsLock(results()).state(), State::Held);
    }

    // Another game holds the lock while it runs; when it ends, normally or killed, the lock
    // is free again (a killed game leaves its lock file behind, which is taken over).
    void anotherGame_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("ends") << false;
        QTest::newRow("killed") << true;
    }

    void anotherGame() {
        QFETCH(bool, killed);
        QByteArray state;
        auto other = holder(results(), &state);
        QCOMPARE(state, QByteArray("held"));
        QCOMPARE(ResultsLock(results()).state(), State::InUse);

        if (killed) {
            other->kill();
        } else {
            other->closeWriteChannel();
        }
        QVERIFY(other->waitForFinished());
        QCOMPARE(QFile::exists(results() + ".lock"), killed);

        ResultsLock again(results());
        QCOMPARE(again.state(), State::Held);
        auto third = holder(results(), &state);
        QCOMPARE(state, QByteArray("in-use"));
        third->closeWriteChannel();
        QVERIFY(third->waitForFinished());
    }

    void noLockWhereNoneCanBeMade() {
        const QString missing = dir_.filePath(QStringLiteral("no such folder/Quib_.dat"));
        QCOMPARE(ResultsLock(missing).state(), State::Unavailable);
    }
};

QTEST_GUILESS_MAIN(TstResultsLock)
#include "tst_results_lock.moc"
