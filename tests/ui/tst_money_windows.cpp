// The money window and the money-rules window: the bet through the real buttons, the
// alternation of the two windows after a modal opening, where they stand, their close boxes,
// their captions in both languages, their colours, and that nothing is cut off.

#include "../present/recorder.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/surface.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

using namespace quib;

namespace {

const QString betTooHigh = QString::fromUtf8(texts::betTooHigh.data());

// The main window's side of the port: the money texts and the money window reach the pair
// of windows as they do in the game.
class MoneyPort : public test::Recorder {
public:
    MoneyWindows* windows = nullptr;

    void showText(TextField field, const std::string& text) override {
        Recorder::showText(field, text);
        const QString shown = QString::fromStdString(text);
        if (field == TextField::MoneyMessage) windows->setMessage(shown);
        if (field == TextField::Bet) windows->showBet(shown);
        if (field == TextField::Credit) windows->showCredit(shown);
    }
    void showMoneyWindow() override {
        Recorder::showMoneyWindow();
        windows->showModeless();
    }
    void showStatistics() override {} // the statistics window is not the money windows' test
};

// A sitting with its main window and the pair of money windows beside it.
struct MoneyFixture {
    MoneyPort port;
    QueuedRandom random{7};
    MemoryStore store;
    Sitting sitting;
    Presenter presenter{sitting, store, &port};
    QWidget main;
    MoneyWindows windows{presenter, &main};

    MoneyFixture(int bet, int credit) {
        port.windows = &windows;
        port.presenter = &presenter;
        sitting.start({0, 0, 0, bet, credit, 0});
    }
    MoneyWindow& moneyWindow() { return windows.moneyWindow(); }
    const Results& results() const { return sitting.results(); }
    void setBet(int bet) {
        Results r = sitting.results();
        r.bet = bet;
        sitting.setResults(r);
    }
    void setLanguage(Language language) {
        if (sitting.language() != language) sitting.toggleLanguage();
    }
};

template <typename T> T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}
QLineEdit* box(QWidget& w, const char* name) {
    return control<QLineEdit>(w, name);
}
QPushButton* button(QWidget& w, const char* name) {
    return control<QPushButton>(w, name);
}
QLabel* label(QWidget& w, const char* name) {
    return control<QLabel>(w, name);
}
QAction* rulesCommand(MoneyWindow& w) {
    return control<QAction>(w, names::moneyRulesAction);
}

// The widgets' own room for text, as the line edit lays it out.
int textRoom(QLineEdit* edit) {
    return edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() -
           2 * 2;
}

} // namespace

class TestMoneyWindows : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setActiveWindow(nullptr); }

    void betThroughTheButtons_data();
    void betThroughTheButtons();
    void modalOpeningThenTheWindowsAlternate();
    void placedBesideTheMainWindowOnce();
    void closeBoxDiscardsAndNextUseCreatesAnew();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void paintShowsTheGameAndAnOpenWindowKeepsItsBoxes();
    void layoutColoursAndNothingCutOff_data();
    void layoutColoursAndNothingCutOff();
    void aScreenReaderReadsTheWindowInOrder();
    void rulesPrintNineLinesInTheLanguageOfThePaint();
};

void TestMoneyWindows::betThroughTheButtons_data() {
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("credit");
    // Each step: the press or key, the bet shown afterwards, "!" when the message line then
    // reads "bet zu hoch!!!" (else it is empty), "hidden" when the window has hidden.
    QTest::addColumn<QString>("steps");

    QTest::newRow("raised past the credit, refused, lowered")
        << 4990 << 5000
        << "raise 5000, raise 5010, raise 5010 !, ok 5010 !, escape 5010 !, right 5000, "
           "ok 5000 hidden";
    QTest::newRow("bet of 5 from the file") << 5 << 5000 << "right 5, raise 15";
    QTest::newRow("bet of 10 down to 0 and no further") << 10 << 5000 << "right 0, right 0";
    QTest::newRow("a quick pair of right presses lowers twice") << 30 << 5000 << "rightdouble 10";
    QTest::newRow("lowering that stays above the credit keeps the message")
        << 5030 << 5000 << "raise 5030 !, right 5020 !, right 5010 !, right 5000";
    QTest::newRow("clear empties the bet and the message")
        << 5010 << 5000 << "ok 5010 !, clear 0, ok 0 hidden";
    QTest::newRow("keyboard raises through the focused button")
        << 0 << 5000 << "space 10, space 20";
    QTest::newRow("+ and - and the menu key on the button")
        << 20 << 5000 << "plus 30, keypadplus 40, minus 30, keypadminus 20, menu 10";
    QTest::newRow("Enter is OK, whatever has the focus") << 20 << 5000 << "enter 20 hidden";
    QTest::newRow("Enter refused like OK")
        << 5010 << 5000 << "enter 5010 !, minus 5000, escape 5000 hidden";
}

void TestMoneyWindows::betThroughTheButtons() {
    QFETCH(int, bet);
    QFETCH(int, credit);
    QFETCH(QString, steps);

    MoneyFixture s(bet, credit);
    MoneyWindow& w = s.moneyWindow();
    s.windows.showModeless();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(box(w, names::betBox)->text(), QString::number(bet));

    for (const QString& step : steps.split(QStringLiteral(", "))) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const QString what = parts[0];
        QPushButton* betButton = button(w, names::betButton);
        if (what == "raise") {
            QTest::mouseClick(betButton, Qt::LeftButton);
        } else if (what == "right") {
            QTest::mousePress(betButton, Qt::RightButton);
            QTest::mouseRelease(betButton, Qt::RightButton);
        } else if (what == "rightdouble") {
            // Through the window, so that the second press turns into a double click as it
            // does on the screen.
            QTest::mouseDClick(w.windowHandle(), Qt::RightButton, {},
                               betButton->mapTo(&w, betButton->rect().center()));
        } else if (what == "clear") {
            QTest::mouseClick(button(w, names::clearButton), Qt::LeftButton);
        } else if (what == "ok") {
            QTest::mouseClick(button(w, names::okButton), Qt::LeftButton);
        } else if (what == "space") {
            QCOMPARE(QApplication::focusWidget(), betButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else if (what == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (what == "plus" || what == "minus") {
            QTest::keyClick(QApplication::focusWidget(), what == "plus" ? '+' : '-');
        } else if (what == "keypadplus" || what == "keypadminus") {
            QTest::keyClick(QApplication::focusWidget(),
                            what == "keypadplus" ? Qt::Key_Plus : Qt::Key_Minus,
                            Qt::KeypadModifier);
        } else if (what == "menu") {
            QCOMPARE(QApplication::focusWidget(), betButton);
            QTest::keyClick(betButton, Qt::Key_Menu);
        } else if (what == "enter") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QFAIL("unknown step");
        }
        const QByteArray where = step.toUtf8();
        QVERIFY2(box(w, names::betBox)->text() == parts[1], where);
        QVERIFY2(label(w, names::moneyMessageLabel)->text() ==
                     (parts.contains("!") ? betTooHigh : QString()),
                 where);
        QVERIFY2(w.isVisible() == !parts.contains("hidden"), where);
        QVERIFY2(QString::number(s.results().bet) == parts[1], where);
    }
    QCOMPARE(s.results().credit, credit);
    QCOMPARE(box(w, names::creditBox)->text(), QString::number(credit));
}

void TestMoneyWindows::modalOpeningThenTheWindowsAlternate() {
    MoneyFixture s(20, 5000);
    MoneyWindow& money = s.moneyWindow();
    QPointer<MoneyWindow> kept = &money;

    bool modal = false;
    QString bet, credit;
    QTimer::singleShot(0, &money, [&] {
        modal = QApplication::activeModalWidget() == &money;
        bet = box(money, names::betBox)->text();
        credit = box(money, names::creditBox)->text();
        rulesCommand(money)->trigger();
        if (money.isVisible()) money.hide(); // ends the modal showing, whatever happened
    });
    s.windows.showModal();

    QVERIFY(modal);
    QCOMPARE(bet, QStringLiteral("20"));
    QCOMPARE(credit, QStringLiteral("5000"));
    // The rules command ended the modal showing: the money window is hidden, not discarded.
    QVERIFY(kept);
    QVERIFY(!money.isVisible());
    MoneyRulesWindow* rules = s.windows.rulesWindow();
    QVERIFY(rules);
    QVERIFY(rules->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // From here on the two alternate modeless, the same two windows each time.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(button(*rules, names::okButton), Qt::LeftButton);
        QVERIFY(!rules->isVisible());
        QVERIFY(money.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(&s.moneyWindow(), &money);

        rulesCommand(money)->trigger();
        QVERIFY(!money.isVisible());
        QCOMPARE(s.windows.rulesWindow(), rules);
        QVERIFY(rules->isVisible());
    }

    // The rules command does not look at the bet; OK does.
    QTest::mouseClick(button(*rules, names::okButton), Qt::LeftButton);
    s.setBet(6000);
    rulesCommand(money)->trigger();
    QVERIFY(!money.isVisible());
    QCOMPARE(label(money, names::moneyMessageLabel)->text(), QString());
}

void TestMoneyWindows::placedBesideTheMainWindowOnce() {
    MoneyFixture s(0, 5000);
    s.main.setGeometry(400, 300, 300, 200);
    s.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.main));
    const QPoint expected = s.main.frameGeometry().topLeft() - QPoint(180, 0);

    s.windows.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&s.moneyWindow()));
    QCOMPARE(s.moneyWindow().frameGeometry().topLeft(), expected);
    rulesCommand(s.moneyWindow())->trigger();
    MoneyRulesWindow* rules = s.windows.rulesWindow();
    QVERIFY(QTest::qWaitForWindowExposed(rules));
    QCOMPARE(rules->frameGeometry().topLeft(), expected);

    // Only where the main window stood when they were created counts.
    s.main.move(600, 350);
    QTest::mouseClick(button(*rules, names::okButton), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&s.moneyWindow()));
    QCOMPARE(s.moneyWindow().frameGeometry().topLeft(), expected);
}

void TestMoneyWindows::closeBoxDiscardsAndNextUseCreatesAnew() {
    MoneyFixture s(40, 5000);
    s.setLanguage(Language::English);
    s.windows.applyLanguage(Language::English);
    QPointer<MoneyWindow> old = &s.moneyWindow();
    s.windows.showModeless();
    rulesCommand(*old)->trigger();
    QPointer<MoneyRulesWindow> oldRules = s.windows.rulesWindow();
    QVERIFY(oldRules && oldRules->isVisible());

    oldRules->close();
    QCOMPARE(s.windows.rulesWindow(), nullptr);
    s.windows.showModeless();
    old->close();
    QVERIFY(!s.windows.moneyWindowExists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(oldRules.isNull());

    // The game's next message creates the window again, hidden, in the language in force.
    s.setBet(6000);
    s.presenter.roll(s.random); // the dice refuse: the bet is above the credit
    QVERIFY(!s.sitting.betWithinCredit());
    QVERIFY(s.windows.moneyWindowExists());
    MoneyWindow& fresh = s.moneyWindow();
    QVERIFY(fresh.isVisible());
    QCOMPARE(label(fresh, names::moneyMessageLabel)->text(), betTooHigh);
    QCOMPARE(box(fresh, names::betBox)->text(), QStringLiteral("6000"));
    QCOMPARE(label(fresh, names::betLabel)->text(), QStringLiteral("bet"));
    QCOMPARE(rulesCommand(fresh)->text(), QStringLiteral("&game-rules"));

    rulesCommand(fresh)->trigger();
    QVERIFY(s.windows.rulesWindow());
    QVERIFY(s.windows.rulesWindow()->isVisible());
    QCOMPARE(s.windows.rulesWindow()->windowTitle(), QStringLiteral("Regeln"));
}

void TestMoneyWindows::captionsFollowTheLanguage_data() {
    QTest::addColumn<QList<bool>>("switches"); // the switches, in order; empty: as created
    QTest::addColumn<bool>("germanAtCreation");
    QTest::addColumn<QStringList>("captions"); // bet label, credit label, bet button,
                                               // clear button, game-rules entry

    const QStringList german{"Einsatz", "Kredit", "Klicken", "Löschen", "&Spiel-Regeln"};
    const QStringList english{"bet", "credit", "click", "clear", "&game-rules"};
    QTest::newRow("created German") << QList<bool>{} << true << german;
    QTest::newRow("switched to English") << QList<bool>{false} << true << english;
    QTest::newRow("and back") << QList<bool>{false, true} << true << german;
    QTest::newRow("created while English") << QList<bool>{} << false << english;
}

void TestMoneyWindows::captionsFollowTheLanguage() {
    QFETCH(QList<bool>, switches);
    QFETCH(bool, germanAtCreation);
    QFETCH(QStringList, captions);

    MoneyFixture s(0, 5000);
    s.setLanguage(germanAtCreation ? Language::German : Language::English);
    for (bool german : switches)
        s.windows.applyLanguage(german ? Language::German : Language::English);
    MoneyWindow& w = s.moneyWindow();
    QVERIFY(!w.isVisible()); // the switch shows no window

    QCOMPARE(label(w, names::betLabel)->text(), captions[0]);
    QCOMPARE(label(w, names::creditLabel)->text(), captions[1]);
    QCOMPARE(button(w, names::betButton)->text(), captions[2]);
    QCOMPARE(button(w, names::clearButton)->text(), captions[3]);
    QCOMPARE(rulesCommand(w)->text(), captions[4]);
    // What the switch leaves alone.
    QCOMPARE(w.windowTitle(), QStringLiteral("Quib - Win"));
    QCOMPARE(button(w, names::okButton)->text(), QStringLiteral("&OK"));
}

void TestMoneyWindows::paintShowsTheGameAndAnOpenWindowKeepsItsBoxes() {
    MoneyFixture s(100, 5000);
    MoneyWindow& w = s.moneyWindow();
    // Written while hidden, then the paint of the showing replaces it with the game's values.
    s.windows.showCredit(QStringLiteral("1"));
    s.windows.showModeless();
    QCOMPARE(box(w, names::betBox)->text(), QStringLiteral("100"));
    QCOMPARE(box(w, names::creditBox)->text(), QStringLiteral("5000"));

    // A win that passes 5,000,000 resets the game; the open window keeps what the settlement
    // wrote until it is painted again.
    s.sitting.setResults({0, 0, 0, 50, 4'999'960, 0});
    Position p = s.sitting.position();
    p.quib = {5, 2};
    s.sitting.place(p, true);
    s.presenter.press({5, 1}); // the win
    QCOMPARE(s.results().credit, 5000);
    QCOMPARE(box(w, names::creditBox)->text(), QStringLiteral("5000010"));
    QCOMPARE(box(w, names::betBox)->text(), QStringLiteral("100"));
    w.hide();
    s.windows.showModeless();
    QCOMPARE(box(w, names::creditBox)->text(), QStringLiteral("5000"));
    QCOMPARE(box(w, names::betBox)->text(), QStringLiteral("0"));
}

void TestMoneyWindows::layoutColoursAndNothingCutOff_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("German") << true;
    QTest::newRow("English") << false;
}

void TestMoneyWindows::layoutColoursAndNothingCutOff() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    // The widest values the window shows: a credit just past 5,000,000 in the bold face, and
    // a bet from an edited results file.
    MoneyFixture s(-2'000'000'000, 5'000'010);
    s.setLanguage(language);
    MoneyWindow& w = s.moneyWindow();
    s.windows.showModeless();
    s.windows.setMessage(betTooHigh);
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The inner area of 4620 x 2490 twips lies below the menu bar, and the window is fixed.
    QWidget* area = label(w, names::creditLabel)->parentWidget();
    QMenuBar* menu = w.findChild<QMenuBar*>();
    QVERIFY(menu);
    QCOMPARE(area->size(), QSize(308, 166));
    QCOMPARE(area->y(), menu->geometry().bottom() + 1);
    QCOMPARE(w.size(), QSize(308, menu->height() + 166));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->menu(), nullptr);
    QCOMPARE(button(w, names::okButton)->geometry(), QRect(144, 88, 137, 49));

    // Every caption fits its control.
    for (const char* name : {names::betLabel, names::creditLabel, names::moneyMessageLabel}) {
        QLabel* l = label(w, name);
        QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), name);
        QVERIFY2(l->height() >= l->fontMetrics().height() - 2, name);
        QVERIFY2(area->rect().contains(l->geometry()), name);
    }
    for (const char* name : {names::betButton, names::okButton, names::clearButton}) {
        QPushButton* b = button(w, name);
        const QString text = QString(b->text()).remove('&');
        QVERIFY2(b->width() - 8 >= b->fontMetrics().horizontalAdvance(text), name);
    }
    for (const char* name : {names::betBox, names::creditBox}) {
        QLineEdit* e = box(w, name);
        QVERIFY2(textRoom(e) >= e->fontMetrics().horizontalAdvance(e->text()), name);
    }
    // A short number keeps the design's size.
    s.windows.showCredit(QStringLiteral("5000"));
    QCOMPARE(box(w, names::creditBox)->font().pointSizeF(), 18.0);
    QVERIFY(box(w, names::creditBox)->font().bold());

    // The colours a player sees, sampled just inside each control's edge and in its middle.
    const QImage board = w.grab().toImage();
    auto colourAt = [&](QWidget* c, QPoint p) {
        return board.pixelColor(c->mapTo(&w, p) * board.devicePixelRatio());
    };
    QCOMPARE(colourAt(area, QPoint(300, 160)), QColor(0, 0, 64));
    QCOMPARE(colourAt(button(w, names::betButton), QPoint(4, 4)), QColor(192, 0, 0));
    QCOMPARE(colourAt(button(w, names::okButton), QPoint(4, 4)), QColor(192, 0, 192));
    QCOMPARE(colourAt(button(w, names::clearButton), QPoint(4, 4)), QColor(128, 128, 0));
    QCOMPARE(colourAt(box(w, names::creditBox), QPoint(4, 4)), QColor(128, 128, 128));
    QCOMPARE(colourAt(label(w, names::creditLabel), QPoint(1, 1)), QColor(0, 0, 64));
    // Black digits in the disabled boxes, red captions, the green message.
    auto shows = [&](QWidget* c, const QColor& wanted) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)) * board.devicePixelRatio(),
                      c->size() * board.devicePixelRatio());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (board.pixelColor(x, y) == wanted) return true;
        return false;
    };
    QVERIFY(shows(box(w, names::betBox), Qt::black));
    QVERIFY(shows(box(w, names::creditBox), Qt::black));
    QVERIFY(shows(label(w, names::betLabel), QColor(255, 0, 0)));
    QVERIFY(shows(label(w, names::moneyMessageLabel), QColor(0, 192, 0)));
}

void TestMoneyWindows::rulesPrintNineLinesInTheLanguageOfThePaint() {
    MoneyFixture s(0, 5000);
    s.windows.showModeless();
    rulesCommand(s.moneyWindow())->trigger();
    MoneyRulesWindow* rules = s.windows.rulesWindow();
    QVERIFY(rules);
    Surface* area = rules->surface();
    QPushButton* ok = button(*rules, names::okButton);

    // At least the design's 4860 x 2745 twips; the button keeps its size and its height.
    QVERIFY(rules->width() >= 324);
    QCOMPARE(rules->height(), 183);
    QCOMPARE(rules->minimumSize(), rules->maximumSize());
    QCOMPARE(ok->size(), QSize(105, 33));
    QCOMPARE(ok->y(), 120);
    QCOMPARE(ok->font().pointSizeF(), 12.0);
    QCOMPARE(area->geometry(), rules->rect());

    quib::Canvas& lines = area->canvas();
    lines.setCurrentX(0);
    lines.tab(5);
    const double indent = lines.currentX();
    const double lineHeight = lines.textHeight();

    QImage images[2];
    for (Language language : {Language::German, Language::English}) {
        // The language is read when the window is drawn, not when it is created.
        s.setLanguage(language);
        rules->hide();
        rules->show();
        const QImage board = area->image();
        const qreal ratio = board.devicePixelRatio();
        const QColor back = Surface::toQColor(lines.backColor());
        for (int k = 0; k < 9; ++k) {
            QRect band;
            for (int y = qFloor(k * lineHeight * ratio); y < qFloor((k + 1) * lineHeight * ratio);
                 ++y)
                for (int x = 0; x < board.width(); ++x)
                    if (board.pixelColor(x, y) != back) band |= QRect(x, y, 1, 1);
            const bool empty = texts::moneyRules[std::size_t(k)](language).empty();
            const QByteArray where =
                QByteArray::number(k + 1) + (language == Language::German ? " de" : " en");
            QVERIFY2(band.isEmpty() == empty, where);
            if (empty) continue;
            QVERIFY2(band.left() / ratio >= indent - 1 && band.left() / ratio <= indent + 3, where);
            // Nothing runs off the right edge or into the button.
            QVERIFY2(band.right() / ratio < area->width() - indent / 2, where);
            QVERIFY2(band.bottom() / ratio < ok->y(), where);
        }
        images[language == Language::German ? 0 : 1] = board;
    }
    QVERIFY(images[0] != images[1]);
}

// A screen reader reads the window as it stands: the message line, each caption before its box,
// then the buttons, which Tab also walks in that order; the boxes are values, read-only but not
// disabled.
void TestMoneyWindows::aScreenReaderReadsTheWindowInOrder() {
    MoneyFixture s(20, 5000);
    MoneyWindow& w = s.moneyWindow();
    s.windows.showModeless();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAccessibleInterface* area =
        QAccessible::queryAccessibleInterface(box(w, names::betBox)->parentWidget());
    QStringList order;
    for (int i = 0; i < area->childCount(); ++i) order << area->child(i)->object()->objectName();
    const QStringList expected{names::moneyMessageLabel, names::betLabel,   names::betBox,
                               names::creditLabel,       names::creditBox,  names::betButton,
                               names::okButton,          names::clearButton};
    QCOMPARE(order, expected);
    for (const char* name : {names::betBox, names::creditBox}) {
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(box(w, name));
        QVERIFY2(!value->state().disabled && value->state().readOnly, name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(box(w, names::betBox))->text(QAccessible::Value),
             QStringLiteral("20"));
    QStringList tabbed{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabbed, (QStringList{names::betButton, names::okButton, names::clearButton,
                                  names::betButton}));
    QVERIFY(button(w, names::betButton)->toolTip().contains(QLatin1Char('+')));
}

QTEST_MAIN(TestMoneyWindows)
#include "tst_money_windows.moc"
