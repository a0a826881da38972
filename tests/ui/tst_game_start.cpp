// Two games on one results file: the first plays on the file; the second tells the person
// that the results are in use and plays on results in memory, leaving the file to the first,
// in a window that does not hide the first one.
#include "texts/names.h"
#include "ui/game_start.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quib;

namespace {

// The results with `won` games won, as a sitting holds them after those games.
quib::Results withWon(quib::Results r, std::int64_t won) {
    r.won = won;
    return r;
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read>");
}

void quit(StartedGame& g) {
    g.window->menuAction(names::exitAction)->trigger();
    QVERIFY(!g.window->isVisible());
}

} // namespace

class TstGameStart : public QObject {
    Q_OBJECT

    QStringList shown_; // the texts of the message boxes, each answered at once
    QTimer answer_;

private slots:
    void init() {
        shown_.clear();
        answer_.setInterval(0);
        connect(&answer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_ << box->text();
                box->accept();
            }
        });
        answer_.start();
    }
    void cleanup() { answer_.disconnect(); }

    void twoGamesOnOneFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Quib_.dat");
        const QByteArray saved("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(saved);
        }

        StartedGame first = startGame(path);
        first.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.window.get()));
        QCOMPARE(first.window->sitting().results().won, 3);
        QVERIFY(shown_.isEmpty());

        StartedGame second = startGame(path);
        QCOMPARE(shown_.size(), 1);
        // It names the results file, and no lock to delete: a lock left by a game that was
        // killed is taken over anyway.
        QVERIFY2(shown_[0].contains(QDir::toNativeSeparators(path)), qPrintable(shown_[0]));
        QVERIFY2(!shown_[0].contains(".lock") && !shown_[0].contains("lösch"),
                 qPrintable(shown_[0]));
        // Not read: the second game starts from the starting values.
        QCOMPARE(second.window->sitting().results().won, 0);
        QCOMPARE(second.window->sitting().results().credit, 5000);
        QCOMPARE(contentOf(path), saved);

        // Not written at its end either.
        second.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.window.get()));
        // Its window opens below and to the right of the first one, further than a title
        // bar's height, so that the first one's title bar and left edge stay in sight.
        const QPoint place = first.window->pos();
        const QPoint offset = second.window->pos() - place;
        const int titleBar = second.window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(offset.x() > titleBar && offset.y() > titleBar,
                 qPrintable(QString("%1, %2").arg(offset.x()).arg(offset.y())));
        second.window->sitting().start(withWon(second.window->sitting().results(), 40));
        quit(second);
        QCOMPARE(contentOf(path), saved);
        second = {};

        first.window->sitting().start(withWon(first.window->sitting().results(), 4));
        quit(first);
        QCOMPARE(contentOf(path), QByteArray("4\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n"));
        first = {};
        QVERIFY(!QFile::exists(path + ".lock"));

        // With the first game over, the next one has the file again.
        StartedGame third = startGame(path);
        QCOMPARE(third.window->sitting().results().won, 4);
        QCOMPARE(shown_.size(), 1);
        third.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(third.window.get()));
        QCOMPARE(third.window->pos(), place); // the game's own place
    }

    // Where no lock can be made, nothing can be saved either: the game plays on the file as
    // ever and says so when saving fails, not that the results were in use.
    void noLockPossible() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        StartedGame g = startGame(dir.filePath("no such folder/Quib_.dat"));
        g.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
        QTRY_COMPARE(shown_.size(), 1);
        QVERIFY2(shown_[0].contains("no such folder"), qPrintable(shown_[0]));
        QVERIFY2(!shown_[0].contains(".lock"), qPrintable(shown_[0]));
    }
};

QTEST_MAIN(TstGameStart)
#include "tst_game_start.moc"
