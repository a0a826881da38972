// Thousands of random clicks on the real windows: the board (on and beside the pieces), the roll
// button, the free area, the message line, every menu entry, and the buttons of whatever window
// is open. Modal windows are answered at random: a button inside, OK, hide, or the close box.
// The game must neither crash nor hang, keep a state the rules allow, and leave a valid results
// file on exit.
#include "records/results_file.h"
#include "texts/names.h"
#include "ui/main_window.h"
#include "ui/surface.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

using namespace quib;

namespace {

// Answers every modal window while it runs its own event loop.
class Answerer : public QObject {
public:
    explicit Answerer(std::mt19937& rng) : rng_(rng) {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &Answerer::tick);
        timer_.start();
    }
    int answered = 0;
    int messages = 0;

private:
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void tick() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        if (m != current_) current_ = m, actions_ = 0;
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            ++messages;
            ++answered;
            box->accept();
            return;
        }
        // A few presses inside the window first: raise or lower the bet, clear, OK, rules.
        if (actions_ < 6 && roll(3) != 0) {
            ++actions_;
            pressSomething(m);
            return;
        }
        ++answered;
        switch (roll(3)) {
        case 0:
            m->hide();
            break;
        case 1:
            m->close();
            break; // the close box
        default:
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            m->hide();
            break;
        }
    }

    void pressSomething(QWidget* w) {
        QList<QAction*> menu;
        if (auto* bar = w->findChild<QMenuBar*>())
            for (QAction* a : bar->actions())
                if (a->isEnabled() && !a->menu()) menu << a;
        QList<QPushButton*> buttons;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) buttons << b;
        const int n = int(buttons.size() + menu.size());
        if (n == 0) return;
        // Pressed from the event loop, not from this tick: a window the press opens modally
        // must be answered by the next ticks.
        const int k = roll(n);
        if (k < buttons.size()) {
            const Qt::MouseButton which = roll(4) == 0 ? Qt::RightButton : Qt::LeftButton;
            QPushButton* b = buttons[k];
            QTimer::singleShot(0, b, [b, which] { QTest::mouseClick(b, which); });
        } else {
            QAction* a = menu[k - buttons.size()];
            QTimer::singleShot(0, a, [a] { a->trigger(); });
        }
    }

    std::mt19937& rng_;
    QTimer timer_;
    QWidget* current_ = nullptr;
    int actions_ = 0;
};

QString brokenState(const Sitting& g) {
    const Position& position = g.position();
    const int qc = position.quib.column, qr = position.quib.row;
    if (qc < 1 || qc > 9 || qr < 1 || qr > 9) return QString("Quib at (%1, %2)").arg(qc).arg(qr);
    for (int i = 1; i <= 9; ++i) {
        if (position.chipRows(i) < 1 || position.chipRows(i) > 8)
            return QString("chip %1 at (%1, %2)").arg(i).arg(position.chipRows(i));
        if (g.rollCounts()(i) < 0 || g.rollCounts()(i) > 10 || g.pairCounts()(i) < 0 ||
            g.pairCounts()(i) > 10)
            return QString("history of %1").arg(i);
    }
    return {};
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomClicks_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("clicks");
        QTest::newRow("first start") << QByteArray() << quint32(1) << 2000;
        QTest::newRow("with a bet")
            << QByteArray("4\r\n9\r\n13\r\n50\r\n5000\r\n3\r\n") << quint32(2) << 2000;
        // The start tells of the unusable file in a message box.
        QTest::newRow("unusable file") << QByteArray("kaputt") << quint32(3) << 1000;
    }

    void randomClicks() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, seed);
        QFETCH(int, clicks);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        if (!file.isNull()) {
            QFile f("Quib_.dat");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }

        std::mt19937 rng(seed);
        auto roll = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Answerer answerer(rng);

        auto w = std::make_unique<MainWindow>();
        w->setFlashPause(0);
        w->random().seed(seed); // the same dice every run
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const Sitting& g = w->sitting();

        const QStringList entries{names::newGameAction, names::borderlessAction,
                                  names::setupAction,   names::statisticsAction,
                                  names::rulesAction,   names::diceAction,
                                  names::moneyAction,   names::languageAction};
        auto randomPoint = [&](const QWidget* on) {
            return QPoint(roll(on->width()), roll(on->height()));
        };
        int ends = 0;
        for (int click = 0; click < clicks; ++click) {
            const std::int64_t games = g.results().won + g.results().lost;
            const int what = roll(100);
            if (what < 40) {
                QTest::mouseClick(w->rollButton(), Qt::LeftButton);
            } else if (what < 85) {
                // The Quib's cell or a neighbour, up more often, as a player would press.
                const int c = g.position().quib.column + roll(3) - 1;
                const int r = g.position().quib.row - roll(3) + (roll(3) == 0 ? 1 : 0);
                const QPointF at = w->board()->toPixels(w->presenter().geometry().centreX(c),
                                                        w->presenter().geometry().centreY(r));
                QTest::mouseClick(w->board(), Qt::LeftButton, {}, at.toPoint());
            } else if (what < 91) {
                const Qt::MouseButton b = roll(5) == 0 ? Qt::RightButton : Qt::LeftButton;
                QTest::mouseClick(w->board(), b, {}, randomPoint(w->board()));
            } else if (what < 94) {
                w->menuAction(entries[roll(int(entries.size()))])->trigger();
            } else if (what < 96) {
                QTest::mouseClick(w->area(), Qt::LeftButton, {}, randomPoint(w->area()));
            } else if (what < 97) {
                QTest::mouseClick(w->messageLabel(), Qt::LeftButton);
            } else {
                // A button of a window open beside the game: the money window after a
                // settlement or a refused roll, or its rules.
                QList<QPushButton*> buttons;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t != w.get() && t->isVisible())
                        for (QPushButton* b : t->findChildren<QPushButton*>())
                            if (b->isVisible() && b->isEnabled()) buttons << b;
                if (!buttons.isEmpty())
                    QTest::mouseClick(buttons[roll(int(buttons.size()))], Qt::LeftButton);
            }
            // A game's end shows its statistics window without waiting for it; the answerer
            // closes it from the event loop, and the game goes on then.
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() && !w->playing() &&
                                         !w->presenter().awaitsStatistics(),
                                     10'000);
            ends += g.results().won + g.results().lost == games + 1;
            const QString broken = brokenState(g);
            QVERIFY2(broken.isEmpty(), qPrintable(QString("click %1: %2").arg(click).arg(broken)));
            QVERIFY2(!QApplication::activeModalWidget(),
                     qPrintable(QString("click %1: a modal window is still open").arg(click)));
        }

        w->menuAction(names::exitAction)->trigger();
        QVERIFY(!w->isVisible());
        QFile f("Quib_.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const auto saved = parseResults(std::string_view(bytes.data(), bytes.size()));
        QVERIFY2(saved, bytes.constData());
        QVERIFY(*saved == g.results());
        QCOMPARE(bytes, QByteArray::fromStdString(formatResults(*saved)));
        qInfo("%d clicks, %d games ended, %d modal windows answered (%d messages)", clicks, ends,
              answerer.answered, answerer.messages);
        w.reset();
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
