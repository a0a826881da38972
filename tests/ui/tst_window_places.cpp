// Where the windows stand: the main window's outer frame at a 4.4th of the screen's width and a
// fifth of its height, and the money window, the money-rules window and the statistics window
// with their outer frames 2700 twips to the left of the main window's frame, level with its top.
// Checked on the test platform, and again under a real window manager, whose title bars make
// a frame placed by its inner area stand a title bar too low.
#include "texts/names.h"
#include "ui/main_window.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/statistics_window.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quib;

namespace {

// Set in the run under the window manager, which the test starts itself.
constexpr char kUnderWindowManager[] = "QUIB_UNDER_WINDOW_MANAGER";

// The window system has put a frame around the window.
bool framed(const QWidget& w) {
    return w.isVisible() && w.frameGeometry().top() < w.geometry().top();
}

} // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
    }
    void cleanup() {
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }

    void framesStandAtTheirPlaces() {
        MainWindow w;
        w.setFlashPause(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(framed(w));
        if (qEnvironmentVariableIsSet(kUnderWindowManager)) {
            // A real frame: a title bar above the inner area, taller than the border beside it.
            const QRect outer = w.frameGeometry(), inner = w.geometry();
            QVERIFY2(inner.top() - outer.top() > inner.left() - outer.left(),
                     qPrintable(QString("no title bar: frame %1,%2, inner area %3,%4")
                                    .arg(outer.left())
                                    .arg(outer.top())
                                    .arg(inner.left())
                                    .arg(inner.top())));
        }
        const QRect screen = w.screen()->geometry();
        const QPoint mainPlace(int(screen.width() / 4.4), screen.height() / 5);
        QTRY_COMPARE(w.frameGeometry().topLeft(), mainPlace);

        // 2700 twips are 180 pixels.
        const QPoint besidePlace = mainPlace - QPoint(180, 0);
        MoneyWindows& money = *w.moneyWindows();
        money.showModeless();
        QTRY_VERIFY(framed(money.moneyWindow()));
        QTRY_COMPARE(money.moneyWindow().frameGeometry().topLeft(), besidePlace);

        money.moneyWindow().findChild<QAction*>(names::moneyRulesAction)->trigger();
        QVERIFY(money.rulesWindow());
        QTRY_VERIFY(framed(*money.rulesWindow()));
        QTRY_COMPARE(money.rulesWindow()->frameGeometry().topLeft(), besidePlace);
        money.rulesWindow()->hide();

        // The language switch creates the statistics window, hidden; there and back again.
        w.menuAction(names::languageAction)->trigger();
        w.menuAction(names::languageAction)->trigger();
        StatisticsWindow* statistics = w.statistics();
        QVERIFY(statistics);
        statistics->show();
        QTRY_VERIFY(framed(*statistics));
        QTRY_COMPARE(statistics->frameGeometry().topLeft(), besidePlace);
        statistics->hide();
    }

    // The same places under Xvfb with openbox, the test run again there.
    void framesStandAtTheirPlacesUnderAWindowManager() {
        if (qEnvironmentVariableIsSet(kUnderWindowManager)) QSKIP("already under it");
        const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfbRun.isEmpty() || openbox.isEmpty()) QSKIP("needs xvfb-run and openbox");

        // openbox touches the file once it manages the screen; then the test runs.
        const QString script = QStringLiteral(
            R"(openbox --sm-disable --startup "touch $1" >/dev/null 2>&1 &
for i in $(seq 200); do [ -e "$1" ] && break; sleep 0.05; done
[ -e "$1" ] || { echo "openbox did not start"; exit 2; }
exec "$0" framesStandAtTheirPlaces)");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert(kUnderWindowManager, "1");
        // On xcb the system's D-Bus library keeps a buffer to the end, which the leak
        // checker of a sanitizer build would count against the test.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(xvfbRun, {"-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script,
                            QCoreApplication::applicationFilePath(), dir_->filePath("wm-ready")});
        QVERIFY(run.waitForFinished(120'000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestWindowPlaces::framesStandAtTheirPlaces()"),
                 output.constData());
    }
};

QTEST_MAIN(TestWindowPlaces)
#include "tst_window_places.moc"
