// The conformance table played on the window's model itself, with a shell that keeps what it is
// shown and answers the windows as the person would: a case that breaks fails here in a
// second, before the desktop's window or the page start. Its windows do what the model's keys
// and the presenter's commands make them do; the shells show these windows, and play the same
// table (tst_conformance_desktop, conformance_page.mjs).
#include "../present/recorder.h"
#include "../present/step_painter.h"
#include "case_table.h"
#include "present/looks.h"
#include "records/games_file.h"
#include "records/results_file.h"
#include "texts/names.h"
#include "window/window_model.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

using namespace quib;
using quib::test::fileLines;
using quib::test::loadCases;
using quib::test::resultsBytes;

namespace {

// A key as the table names it, as the page names keys.
KeyPress keyPress(const QString& name) {
    if (name == "Return") return {"Enter", "Enter"};
    if (name == "Escape") return {"Escape", "Escape"};
    if (name == "Numpad5") return {"Numpad5", "5"};
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const std::size_t at = letters.find(name.toStdString());
    return {"", std::string_view(letters).substr(at == std::string::npos ? 0 : at, 1)};
}

// The shell: the main window's texts and hint entry, the windows open and in which order they
// opened, the money window's boxes. The pictures are drawn, but nobody looks at them here.
class TableShell : public WindowShell {
public:
    QJsonArray opened;
    QString message, points, moneyMessage, bet, credit;
    bool hint = false;
    QStringList open;        // the windows shown now
    bool moneyAsked = false; // the money window was asked for: it shows the stake as it shows

    Canvas& areaCanvas() override { return area_; }
    Canvas& boardCanvas() override { return board_; }
    void showText(TextField field, const std::string& text) override {
        const QString t = QString::fromStdString(text);
        switch (field) {
        case TextField::Message:
            message = t;
            break;
        case TextField::Points:
            points = t;
            break;
        case TextField::MoneyMessage:
            moneyMessage = t;
            break;
        case TextField::Bet:
            bet = t;
            break;
        case TextField::Credit:
            credit = t;
            break;
        case TextField::SetupCaption:
            break;
        }
    }
    void checkBorderless(bool) override {}
    void changeLanguage(Language) override {}
    void describe(Described, const std::string&) override {}
    void showNight() override {}
    void enableHint(bool on) override { hint = on; }
    void showHint(const HintView&) override {}
    void hideHint() override {}
    void showStatistics() override { show("statistics"); }
    void showMoneyWindow() override {
        show("money");
        moneyAsked = true;
    }
    // The windows of the menu bar; the money window shows the stake as it shows.
    void openWindow(ShellWindow window) override {
        if (window == ShellWindow::Money) {
            show("money");
            moneyAsked = true;
        } else if (window != ShellWindow::Review) {
            show(window == ShellWindow::Rules ? "rules" : "dice");
        }
    }
    void leave() override {}
    void tellFileProblem(const std::string&, const std::string& text) override {
        opened.append(QJsonObject{{"problem", QString::fromStdString(text).remove(folder)}});
    }
    void show(const QString& window) {
        if (!open.contains(window)) open.append(window);
        opened.append(window);
    }
    QString folder; // the results file's folder, with its slash

private:
    test::StepPainter areaPainter_{495, 400}, boardPainter_{297, 297};
    Canvas area_{areaPainter_, {}};
    Canvas board_{boardPainter_, {}};
};

} // namespace

class TstConformanceModel : public QObject {
    Q_OBJECT

    std::unique_ptr<TableShell> shellKept_;
    TableShell* shell = nullptr;
    std::unique_ptr<WindowModel> model_;
    QMap<QString, QString> problems_;

    void play() {
        while (model_->play()) {
        }
        if (std::exchange(shell->moneyAsked, false)) {
            moneyExists_ = true;
            model_->presenter().showStake();
            play();
        }
    }

    QJsonObject observe() {
        QJsonObject o;
        o["message"] = shell->message;
        o["points"] = shell->points;
        o["hint"] = shell->hint;
        QJsonArray windows;
        for (const char* name : {"statistics", "money", "moneyRules", "rules", "dice"})
            if (shell->open.contains(name)) windows.append(name);
        o["windows"] = windows;
        o["opened"] = shell->opened;
        if (shell->open.contains("statistics")) {
            QJsonArray values;
            const StatisticsTexts texts = model_->presenter().statisticsTexts();
            for (const auto& [label, text] : texts.byLabel())
                values.append(QString::fromStdString(*text));
            o["statistics"] = values;
        }
        if (moneyExists_)
            o["money"] = QJsonObject{
                {"message", shell->moneyMessage}, {"bet", shell->bet}, {"credit", shell->credit}};
        o["stored"] = fileLines("Quib_.dat");
        o["kept"] = fileLines("Quib_.dat.bak");
        return o;
    }

    void look(const QJsonObject& want, int at) {
        const QJsonObject got = observe();
        shell->opened = {};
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
        const KeyPress press = keyPress(name);
        const KeyCommand command = keyCommand(press);
        if (command.kind == KeyCommand::Kind::Step) model_->pressStep(command.step);
        if (command.kind == KeyCommand::Kind::Roll) model_->roll();
    }

    // The money window shows the bet and the credit each time it shows.
    void showMoney() {
        moneyExists_ = true;
        shell->show("money");
        model_->presenter().showStake();
    }
    void close(const QString& window) {
        shell->open.removeAll(window);
        if (window == "statistics") model_->statisticsClosed();
    }
    void confirmBet() {
        if (model_->presenter().confirmBet()) close("money");
    }

    void menu(const QString& command) {
        static const QHash<QString, const char*> entries{
            {"newGame", names::newGameAction}, {"statistics", names::statisticsAction},
            {"money", names::moneyAction},     {"language", names::languageAction},
            {"hint", names::hintAction},       {"rules", names::rulesAction},
            {"dice", names::diceAction}};
        model_->command(entries.value(command));
    }

    void answer(const QString& what) {
        const QStringList parts = what.split(' ');
        const QString window = parts[0], how = parts[1];
        if (!shell->open.contains(window)) {
            problems_["answer"] = QStringLiteral("no %1 window to answer").arg(window);
            return;
        }
        // A key, with Shift+ or Ctrl+ before it where the case holds one.
        const QString bare = how.section('+', -1);
        const bool keyed = bare == "Esc" || bare == "Enter";
        KeyPress press{bare == "Enter" ? "Enter" : "Escape", bare == "Enter" ? "Enter" : "Escape",
                       how.startsWith("Shift+"), how.startsWith("Ctrl+")};
        if (window == "money") {
            if (how == "OK" ||
                (keyed && dialogKey(KeyedWindow::Money, press) == DialogKey::Confirm))
                confirmBet();
            else if (how == "Clear")
                model_->presenter().clearBet();
            else if (how == "Raise")
                model_->presenter().raiseBet();
            else if (how == "Close") {
                close("money");
                moneyExists_ = false;
            } else if (how == "Rules") {
                close("money");
                shell->show("moneyRules");
            }
        } else if (window == "moneyRules") {
            if (how == "OK" ||
                (keyed && dialogKey(KeyedWindow::MoneyRules, press) == DialogKey::Confirm)) {
                close("moneyRules");
                showMoney();
            } else if (how == "Close") {
                close("moneyRules");
            }
        } else if (window == "statistics" && how == "Clear") {
            model_->presenter().clearStatistics();
        } else if (how == "OK" || how == "Close" || how == "Esc" ||
                   (how == "Enter" && window == "statistics")) {
            close(window); // the rules and the dice window are read: Enter closes nothing
        }
    }

    bool moneyExists_ = false;

private slots:
    void cases_data() {
        QTest::addColumn<QJsonObject>("game");
        for (const QJsonValue c : loadCases())
            QTest::newRow(qPrintable(c["name"].toString())) << c.toObject();
    }
    void cases() {
        QFETCH(QJsonObject, game);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        if (!game["results"].isNull()) {
            QFile f("Quib_.dat");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(resultsBytes(game["results"]));
        }
        shellKept_ = std::make_unique<TableShell>();
        shell = shellKept_.get();
        shell->folder = QDir::currentPath() + '/';
        problems_.clear();
        moneyExists_ = false;
        model_ = std::make_unique<WindowModel>(*shell, std::make_unique<ResultsFile>(),
                                               std::make_unique<MemoryGames>());
        model_->start();
        play();
        const QJsonArray steps = game["steps"].toArray();
        for (int i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            if (step.contains("rolls")) {
                for (const QJsonValue r : step["rolls"].toArray()) {
                    const QJsonArray n = r.toArray();
                    test::queueRoll(model_->random(), n[0].toInt(), n[1].toInt(), n[2].toInt());
                }
            } else if (step.contains("key")) {
                key(step["key"].toString());
            } else if (step.contains("click")) {
                const QStringList cell = step["click"].toString().split(' ');
                const BoardGeometry board = model_->presenter().geometry();
                model_->pressAt(board.centreX(cell[1].toInt()), board.centreY(cell[2].toInt()));
            } else if (step.contains("menu")) {
                menu(step["menu"].toString());
            } else if (step.contains("answer")) {
                answer(step["answer"].toString());
            } else if (step.contains("storeFails")) {
                // The file's name taken by a folder: no write can replace it, whoever runs.
                QVERIFY(QFile::remove("Quib_.dat") && QDir().mkdir("Quib_.dat"));
            } else if (step.contains("expect")) {
                look(step["expect"].toObject(), i);
            }
            play();
        }
        model_.reset();
        QDir::setCurrent(QDir::tempPath());
        // The looks the shells are known to show otherwise are the model's as the table has
        // them: none of them may differ here.
        QVERIFY2(problems_.isEmpty(), qPrintable(QStringList(problems_.values()).join("\n")));
    }

    // The page's markup shows the model's menu bar, in its order and with its check entry; the
    // page's own entries (the results file's) stand between them.
    void thePageShowsTheMenuBar() {
        QFile page(QStringLiteral(QUIB_SITE_DIR "/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString markup = QString::fromUtf8(page.readAll());
        const qsizetype from = markup.indexOf(QLatin1String("id=\"menuBar\""));
        const QString bar = markup.mid(from, markup.indexOf(QLatin1String("</nav>"), from) - from);
        QStringList shown, checks;
        const QRegularExpression button(QStringLiteral(R"re(role="(menuitem\w*)"[^>]*id="(\w+)")re"));
        for (auto m = button.globalMatch(bar); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            if (found.captured(2) == "downloadAction" || found.captured(2) == "loadAction") continue;
            shown << found.captured(2);
            if (found.captured(1) == "menuitemcheckbox") checks << found.captured(2);
        }
        QStringList table, tableChecks;
        for (const MenuEntry& e : kMenuBar) {
            table << e.name;
            if (e.kind == MenuEntry::Kind::Check) tableChecks << e.name;
        }
        QCOMPARE(shown, table);
        QCOMPARE(checks, tableChecks);
    }

    // Every control of the dialogs whose look the game holds is an element of the page that
    // takes it (and the page's stylesheet gets it when the page is built).
    void thePageShowsEveryLook() {
        QFile page(QStringLiteral(QUIB_SITE_DIR "/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString markup = QString::fromUtf8(page.readAll());
        QStringList looked;
        const QRegularExpression named(QStringLiteral(R"re(data-look="([\w/]+)")re"));
        for (auto m = named.globalMatch(markup); m.hasNext();) looked << m.next().captured(1);
        QStringList table;
        for (const looks::Look& l : looks::all)
            table << QString::fromUtf8(l.window.data(), l.window.size()) + '/' +
                         QString::fromUtf8(l.control.data(), l.control.size());
        looked.sort();
        table.sort();
        QCOMPARE(looked, table);
    }

    // The page's controls are told to a screen reader as the model says, by the names of the
    // texts in their markup.
    void thePageDescribesItsControls() {
        QFile page(QStringLiteral(QUIB_SITE_DIR "/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString markup = QString::fromUtf8(page.readAll());
        for (const ControlText& c : kControlTexts) {
            const qsizetype at = markup.indexOf(QStringLiteral("id=\"%1\"").arg(c.control));
            QVERIFY2(at >= 0, c.control);
            const qsizetype open = markup.lastIndexOf('<', at);
            const QString tag = markup.mid(open, markup.indexOf('>', at) - open);
            const char* attribute = c.kind == ControlText::Kind::Name          ? "label"
                                    : c.kind == ControlText::Kind::Description ? "description"
                                                                               : "tooltip";
            QVERIFY2(tag.contains(QStringLiteral("data-%1=\"%2\"").arg(attribute, c.text)),
                     qPrintable(tag));
        }
    }
};

QTEST_MAIN(TstConformanceModel)
#include "tst_conformance_model.moc"
