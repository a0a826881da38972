// A finished game is in the results file as soon as it is settled: a game killed after it
// (kill -9, a crash, a power cut) keeps it. The game runs in a child process, started on its
// results file as the program starts it, finishes a game, and is killed without saving.
#include "../present/recorder.h"
#include "answer_statistics.h"
#include "records/results_text.h"
#include "ui/game_start.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using namespace quib;
using quib::test::answerStatistics;

Q_DECLARE_METATYPE(quib::Results)

namespace {

const char kChildOption[] = "--finish-a-game";

// The child: the game on `path` finishes one game ("won" or "lost"), prints its results as
// they then stand in one line, and waits to be killed.
int finishAGame(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool win = qstrcmp(argv[3], "won") == 0;
    const StartedGame game = startGame(path);
    MainWindow& w = *game.window;
    w.setFlashPause(0);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return 3;
    answerStatistics();
    Position p = w.sitting().position();
    if (win) {
        // The Quib one step below its goal: the press on the goal wins.
        p.quib = {5, 2};
        w.sitting().place(p, true);
        const BoardGeometry board = w.presenter().geometry();
        const QPointF goal = w.board()->toPixels(board.centreX(5), board.centreY(1));
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, goal.toPoint());
    } else {
        // The chip of column 5 one row above the base row: a roll with a 5 takes it there.
        p.chipRows(5) = 8;
        w.sitting().place(p, false);
        test::queueRoll(w.random(), 5, 2, 8);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
    }
    // The game is settled once its statistics window has been closed.
    if (!QTest::qWaitFor([&] { return !w.playing() && !w.presenter().awaitsStatistics(); }))
        return 4;
    const Results& r = w.sitting().results();
    std::printf("%lld %lld %lld %d %d %d\n", static_cast<long long>(r.won),
                static_cast<long long>(r.lost), static_cast<long long>(r.total), r.bet, r.credit,
                r.points);
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TstGameEndKept : public QObject {
    Q_OBJECT

private slots:
    void keptWhenKilled_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Results>("counts"); // won, lost, total, bet and credit after the game
        QTest::newRow("lost, no bet") << "lost" << QByteArray("3\r\n5\r\n8\r\n0\r\n4000\r\n-2\r\n")
                                      << Results{3, 6, 9, 0, 4000, 0};
        QTest::newRow("won with a bet")
            << "won" << QByteArray("3\r\n5\r\n8\r\n100\r\n4000\r\n-2\r\n")
            << Results{4, 5, 9, 100, 4100, 0};
        // Past 5,000,000 the results start afresh, and the file with them.
        QTest::newRow("won past the credit limit")
            << "won" << QByteArray("3\r\n5\r\n8\r\n1000\r\n4999500\r\n-2\r\n") << kStartResults;
    }
    void keptWhenKilled() {
        QFETCH(QString, end);
        QFETCH(QByteArray, before);
        QFETCH(Results, counts);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Quib_.dat");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(before), before.size());
        }

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kChildOption, path, end});
        QVERIFY(child.waitForStarted());
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(100);
        const QList<QByteArray> shown = child.readLine().trimmed().split(' ');
        child.kill(); // SIGKILL: nothing runs in the game after its end was shown
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(shown.size(), 6);

        const Results played{shown[0].toLongLong(), shown[1].toLongLong(), shown[2].toLongLong(),
                             shown[3].toInt(),      shown[4].toInt(),      shown[5].toInt()};
        Results expected = counts;
        expected.points = played.points; // whatever the game's last steps scored
        QCOMPARE(played, expected);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray::fromStdString(formatResults(played)));
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], kChildOption) == 0) return finishAGame(argc, argv);
    QApplication app(argc, argv);
    TstGameEndKept test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_game_end_kept.moc"
