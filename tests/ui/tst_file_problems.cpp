// The person is told in a message box whenever the results could not be read or saved: at the
// start, when the statistics are cleared, and on exit, which still ends the game.
#include "texts/names.h"
#include "ui/main_window.h"
#include "ui/statistics_window.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quib;

class TestFileProblems : public QObject {
    Q_OBJECT

private slots:
    void told_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("when"); // what takes the file away, and when
        QTest::addColumn<QStringList>("messages");

        const QByteArray usable("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n");
        QTest::newRow("unusable at the start")
            << QByteArray("3\r\n5\r\n") << "" << QStringList{"Quib_.dat.bak"};
        QTest::newRow("a directory in its place on exit")
            << usable << "exit" << QStringList{"Quib_.dat"};
        QTest::newRow("a directory in its place when the statistics are cleared")
            << usable << "clear" << QStringList{"Quib_.dat", "Quib_.dat"};
    }

    void told() {
        QFETCH(QByteArray, file);
        QFETCH(QString, when);
        QFETCH(QStringList, messages);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        {
            QFile f("Quib_.dat");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }

        // Every modal window is answered: message boxes are read and accepted; the statistics
        // window is cleared when the row asks for it, else hidden.
        QStringList shown;
        bool cleared = false;
        QTimer answer;
        answer.setInterval(0);
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                shown << box->text();
                box->accept();
            } else if (auto* s = qobject_cast<StatisticsWindow*>(m)) {
                QPushButton* clearButton = s->findChild<QPushButton*>(names::clearButton);
                // Clicked from the event loop, so that this timer answers what the click opens.
                if (when == "clear" && clearButton && !cleared) {
                    cleared = true;
                    QTimer::singleShot(0, clearButton, [clearButton] {
                        QTest::mouseClick(clearButton, Qt::LeftButton);
                    });
                } else {
                    s->hide();
                }
            }
        });
        answer.start();

        auto w = std::make_unique<MainWindow>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_COMPARE(shown.size(), when.isEmpty() ? 1 : 0);

        if (!when.isEmpty()) {
            // The file cannot be replaced while a directory stands under its name.
            QVERIFY(QFile::rename("Quib_.dat", "elsewhere.dat"));
            QVERIFY(QDir().mkdir("Quib_.dat"));
        }
        if (when == "clear") {
            w->menuAction(names::statisticsAction)->trigger();
            QTRY_VERIFY(cleared && !w->statistics()->isVisible());
        }
        w->menuAction(names::exitAction)->trigger();
        QVERIFY(!w->isVisible());

        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].contains(messages[i]), qPrintable(shown[i]));
    }
};

QTEST_MAIN(TestFileProblems)
#include "tst_file_problems.moc"
