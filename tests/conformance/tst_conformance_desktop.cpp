// The conformance table played on the desktop's window: each case starts the game on its
// results file, queues its rolls, and plays its keys, clicks, menu commands and answers to the
// windows; at each of its looks the labels, the hint entry, the windows that opened since the
// last look (in their order), the open statistics or money window and the results file must be
// what the table says. The page plays the same table (conformance_page.mjs).
#include "../present/recorder.h"
#include "case_table.h"
#include "texts/names.h"
#include "ui/dice_window.h"
#include "ui/main_window.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/rules_window.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quib;
using quib::test::fileLines;
using quib::test::loadCases;
using quib::test::resultsBytes;

namespace {

// The windows of the game as the table names them: the statistics, the money window, the
// three rules windows and a message box ("problem").
QString windowName(QObject* o) {
    if (qobject_cast<StatisticsWindow*>(o)) return "statistics";
    if (qobject_cast<MoneyWindow*>(o)) return "money";
    if (qobject_cast<QMessageBox*>(o)) return "problem";
    if (qobject_cast<MoneyRulesWindow*>(o)) return "moneyRules";
    if (qobject_cast<RulesWindow*>(o)) return "rules";
    if (qobject_cast<DiceWindow*>(o)) return "dice";
    return {};
}

// Keeps, in their order, the windows that open; a message box is answered at once, as the
// person reading it would: with OK, or with the key the case names.
class WindowLog : public QObject {
public:
    QJsonArray opened;
    QString folder;           // the results file's folder, with its slash
    QString boxAnswer = "OK"; // or "Esc", "Enter"
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow()) {
            const QString name = windowName(o);
            if (name == "problem") {
                auto* box = static_cast<QMessageBox*>(o);
                // The file's folder is the test's own: the page names the file alone.
                opened.append(QJsonObject{{"problem", box->text().remove(folder)}});
                const QString how = boxAnswer;
                QTimer::singleShot(0, box, [box, how] {
                    if (how == "OK")
                        box->accept();
                    else
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                                    : box,
                                        how == "Esc" ? Qt::Key_Escape : Qt::Key_Return);
                });
            } else if (!name.isEmpty()) {
                opened.append(name);
            }
        }
        return false;
    }
};

} // namespace

class TstConformanceDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;
    WindowLog log_;
    QMap<QString, QString> problems_; // by "step what"
    QJsonArray steps_;
    bool finished_ = false;
    QStringList waiting_; // the windows, opened from the menu, whose wait the steps play inside
    QJsonArray printed_;

    MoneyWindow* money() {
        return w_->moneyWindows()->moneyWindowExists() ? &w_->moneyWindows()->moneyWindow()
                                                       : nullptr;
    }
    StatisticsWindow* statistics() { return w_->statistics(); }
    QWidget* window(const QString& name) {
        if (name == "statistics") return statistics();
        if (name == "money") return money();
        if (name == "moneyRules") return w_->moneyWindows()->rulesWindow();
        if (name == "rules") return w_->findChild<RulesWindow*>();
        if (name == "dice") return w_->findChild<DiceWindow*>();
        return nullptr;
    }
    bool shown(QWidget* window) { return window && window->isVisible(); }

    // Waits until the game has shown what it composed, or a window waits for the person.
    void settle() {
        (void)QTest::qWaitFor([&] {
            return !w_->playing() && (!w_->presenter().awaitsStatistics() || shown(statistics()));
        });
    }

    QJsonObject observe() {
        QJsonObject o;
        o["message"] = w_->messageLabel()->text();
        o["points"] = w_->pointsLabel()->text();
        o["hint"] = w_->menuAction(names::hintAction)->isEnabled();
        QJsonArray windows;
        for (const char* name : {"statistics", "money", "moneyRules", "rules", "dice"})
            if (shown(window(name))) windows.append(name);
        o["windows"] = windows;
        o["opened"] = log_.opened;
        if (shown(statistics())) {
            QJsonArray values;
            for (int i = 0; i < 5; ++i) values.append(statistics()->value(i));
            o["statistics"] = values;
        }
        if (MoneyWindow* m = money()) {
            auto box = [m](const char* name) { return m->findChild<QLineEdit*>(name)->text(); };
            o["money"] =
                QJsonObject{{"message", m->findChild<QLabel*>(names::moneyMessageLabel)->text()},
                            {"bet", box(names::betBox)},
                            {"credit", box(names::creditBox)}};
        }
        o["stored"] = fileLines("Quib_.dat");
        o["kept"] = fileLines("Quib_.dat.bak");
        return o;
    }

    // Compares what the table names; a mismatch is kept under "step what" (e.g. "18 points"),
    // the key of a known difference.
    void look(const QJsonObject& want, int at) {
        const QJsonObject got = observe();
        log_.opened = {};
        if (qEnvironmentVariableIsSet("QUIB_CONFORMANCE_PRINT")) printed_.append(got);
        auto json = [](const QJsonValue& v) {
            return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
        };
        for (auto it = want.begin(); it != want.end(); ++it)
            if (got.value(it.key()) != it.value())
                problems_[QStringLiteral("%1 %2").arg(at).arg(it.key())] =
                    QStringLiteral("step %1: %2 is %3, expected %4")
                        .arg(at)
                        .arg(it.key(), json(got.value(it.key())), json(it.value()));
    }

    void key(const QString& name) {
        static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {"Return", {Qt::Key_Return, Qt::NoModifier}},
            {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
            {"Numpad5", {Qt::Key_5, Qt::KeypadModifier}},
            {"w", {Qt::Key_W, Qt::NoModifier}},
            {"q", {Qt::Key_Q, Qt::NoModifier}},
            {"e", {Qt::Key_E, Qt::NoModifier}},
            {"s", {Qt::Key_S, Qt::NoModifier}},
        };
        const auto k = keys.value(name);
        QTest::keyClick(w_->rollButton(), k.first, k.second);
    }

    void menu(const QString& command) {
        static const QHash<QString, const char*> actions{
            {"newGame", names::newGameAction}, {"statistics", names::statisticsAction},
            {"money", names::moneyAction},     {"language", names::languageAction},
            {"hint", names::hintAction},       {"rules", names::rulesAction},
            {"dice", names::diceAction}};
        w_->menuAction(actions.value(command))->trigger();
    }

    void answer(const QString& what) {
        const QStringList parts = what.split(' ');
        QWidget* window = this->window(parts[0]);
        if (!shown(window)) {
            problems_["answer"] = QStringLiteral("no %1 window to answer").arg(parts[0]);
            return;
        }
        if (parts[1] == "OK")
            QTest::mouseClick(window->findChild<QPushButton*>(names::okButton), Qt::LeftButton);
        else if (parts[1] == "Clear")
            QTest::mouseClick(window->findChild<QPushButton*>(names::clearButton), Qt::LeftButton);
        else if (parts[1] == "Raise")
            QTest::mouseClick(window->findChild<QPushButton*>(names::betButton), Qt::LeftButton);
        else if (parts[1] == "Close")
            window->close();
        else if (parts[1] == "Rules")
            window->findChild<QAction*>(names::moneyRulesAction)->trigger();
        else {
            // A key, with Shift+ or Ctrl+ before it where the case holds one.
            QWidget* to = QApplication::focusWidget();
            if (!to || to->window() != window) to = window;
            Qt::KeyboardModifiers held;
            if (parts[1].startsWith("Shift+")) held = Qt::ShiftModifier;
            if (parts[1].startsWith("Ctrl+")) held = Qt::ControlModifier;
            QTest::keyClick(to, parts[1].endsWith("Esc") ? Qt::Key_Escape : Qt::Key_Return, held);
        }
    }

    // Plays the steps from `from` on. The money window from the menu is modal and returns
    // only when it is hidden: the steps after it play inside its wait.
    void play(int from) {
        for (int i = from; i < steps_.size(); ++i) {
            const QJsonObject step = steps_[i].toObject();
            if (step.contains("rolls")) {
                for (const QJsonValue r : step["rolls"].toArray()) {
                    const QJsonArray n = r.toArray();
                    test::queueRoll(w_->random(), n[0].toInt(), n[1].toInt(), n[2].toInt());
                }
            } else if (step.contains("key")) {
                key(step["key"].toString());
            } else if (step.contains("click")) {
                // "cell COLUMN ROW": a click at the centre of that cell of the board
                const QStringList cell = step["click"].toString().split(' ');
                const BoardGeometry board = w_->presenter().geometry();
                const QPointF at = w_->board()->toPixels(board.centreX(cell[1].toInt()),
                                                         board.centreY(cell[2].toInt()));
                QTest::mouseClick(w_->board(), Qt::LeftButton, {}, at.toPoint());
            } else if (step.contains("menu")) {
                // These windows wait until they are closed: the steps after play inside.
                const QString name = step["menu"].toString();
                if (name == "money" || name == "rules" || name == "dice") {
                    QTimer::singleShot(0, this, [this, i] { play(i + 1); });
                    waiting_.append(name);
                    menu(name);
                    waiting_.removeLast();
                    return;
                }
                menu(step["menu"].toString());
            } else if (step.contains("answer")) {
                answer(step["answer"].toString());
            } else if (step.contains("storeFails")) {
                // The file's name taken by a folder: no write can replace it, whoever runs.
                QVERIFY(QFile::remove("Quib_.dat") && QDir().mkdir("Quib_.dat"));
            } else if (step.contains("wait")) {
                // the page's hint tables: nothing to wait for here
            } else if (step.contains("expect")) {
                look(step["expect"].toObject(), i);
            }
            settle();
            // A window from the menu has closed: the rest plays once its wait ended.
            if (!waiting_.isEmpty() && !shown(window(waiting_.last()))) {
                QTimer::singleShot(0, this, [this, i] { play(i + 1); });
                return;
            }
        }
        finished_ = true;
    }

private slots:
    void cases_data() {
        QTest::addColumn<QJsonObject>("game");
        for (const QJsonValue c : loadCases())
            QTest::newRow(qPrintable(c["name"].toString())) << c.toObject();
    }
    void cases() {
        QFETCH(QJsonObject, game);
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        if (!game["results"].isNull()) {
            QFile f("Quib_.dat");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(resultsBytes(game["results"]));
        }
        log_.opened = {};
        log_.folder = QDir::currentPath() + '/';
        log_.boxAnswer = game["boxAnswer"].toString("OK");
        problems_.clear();
        finished_ = false;
        printed_ = {};
        qApp->installEventFilter(&log_);
        w_ = std::make_unique<MainWindow>();
        w_->setFlashPause(0);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        settle();
        steps_ = game["steps"].toArray();
        play(0);
        QTRY_VERIFY(finished_);
        qApp->removeEventFilter(&log_);
        if (qEnvironmentVariableIsSet("QUIB_CONFORMANCE_PRINT"))
            qInfo().noquote() << QJsonDocument(printed_).toJson(QJsonDocument::Compact);
        // The differences from the page that are known: the table's expectation is kept, and
        // these looks must still fail.
        const QJsonObject known = game["desktopDiffers"].toObject();
        QStringList differing;
        for (auto it = known.begin(); it != known.end(); ++it)
            if (problems_.contains(it.key())) differing << problems_.take(it.key());
        QVERIFY2(problems_.isEmpty(), qPrintable(QStringList(problems_.values()).join("\n")));
        if (!known.isEmpty()) {
            QEXPECT_FAIL("", qPrintable(known.begin().value().toString()), Continue);
            QVERIFY2(differing.isEmpty(), qPrintable(differing.join("\n")));
        }
    }
    void cleanup() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w_.get() && t->isVisible()) t->hide();
        w_.reset();
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }
};

QTEST_MAIN(TstConformanceDesktop)
#include "tst_conformance_desktop.moc"
