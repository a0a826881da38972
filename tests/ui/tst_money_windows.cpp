// The money window and the money-rules window: the bet through the real buttons, the
// alternation of the two windows after a modal opening, where they stand, their close boxes,
// their captions in both languages, their colours, and that nothing is cut off.

#include "engine/game.h"
#include "engine/null_view.h"
#include "texts/texts.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/surface.h"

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

const QString zuHoch = QString::fromUtf8(texts::betTooHigh.data());

// The main window's side of the view: the money calls reach the pair of windows as they do in
// the game, everything else draws nothing.
class GeldView : public NullView {
public:
    MoneyWindows* fenster = nullptr;

    void setMoneyMessage(const std::string& text) override {
        fenster->setMessage(QString::fromStdString(text));
    }
    void showBet(std::int32_t einsatz) override { fenster->showBet(einsatz); }
    void showCredit(std::int32_t kredit) override { fenster->showCredit(kredit); }
    void showMoneyWindow() override { fenster->zeigenModeless(); }
};

// A game with its main window and the pair of money windows beside it.
struct Spiel {
    GeldView view;
    QueuedRandom random{7};
    MemoryStore ablage;
    Game game{view, random, ablage};
    QWidget main;
    MoneyWindows fenster{game, &main};

    Spiel(int einsatz, int kredit) {
        view.fenster = &fenster;
        game.bet = einsatz;
        game.credit = kredit;
    }
    MoneyWindow& geld() { return fenster.geld(); }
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
    return control<QAction>(w, "mnu_GeldRegeln");
}

// The widgets' own room for text, as the line edit lays it out.
int textRoom(QLineEdit* edit) {
    return edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() -
           2 * 2;
}

} // namespace

class TestGeld : public QObject {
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
    void rulesPrintNineLinesInTheLanguageOfThePaint();
};

void TestGeld::betThroughTheButtons_data() {
    QTest::addColumn<int>("einsatz");
    QTest::addColumn<int>("kredit");
    // Each step: the press or key, the bet shown afterwards, "!" when the message line then
    // reads "bet zu hoch!!!" (else it is empty), "hidden" when the window has hidden.
    QTest::addColumn<QString>("schritte");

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
}

void TestGeld::betThroughTheButtons() {
    QFETCH(int, einsatz);
    QFETCH(int, kredit);
    QFETCH(QString, schritte);

    Spiel s(einsatz, kredit);
    MoneyWindow& w = s.geld();
    s.fenster.zeigenModeless();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(box(w, "txt_Einsatz")->text(), QString::number(einsatz));

    for (const QString& schritt : schritte.split(QStringLiteral(", "))) {
        const QStringList teile = schritt.split(QLatin1Char(' '));
        const QString was = teile[0];
        QPushButton* einsatzTaste = button(w, "cmd_Einsatz");
        if (was == "raise") {
            QTest::mouseClick(einsatzTaste, Qt::LeftButton);
        } else if (was == "right") {
            QTest::mousePress(einsatzTaste, Qt::RightButton);
            QTest::mouseRelease(einsatzTaste, Qt::RightButton);
        } else if (was == "rightdouble") {
            // Through the window, so that the second press turns into a double click as it
            // does on the screen.
            QTest::mouseDClick(w.windowHandle(), Qt::RightButton, {},
                               einsatzTaste->mapTo(&w, einsatzTaste->rect().center()));
        } else if (was == "clear") {
            QTest::mouseClick(button(w, "cmd_Loeschen"), Qt::LeftButton);
        } else if (was == "ok") {
            QTest::mouseClick(button(w, "cmd_OK"), Qt::LeftButton);
        } else if (was == "space") {
            QCOMPARE(QApplication::focusWidget(), einsatzTaste);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else if (was == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QFAIL("unknown step");
        }
        const QByteArray wo = schritt.toUtf8();
        QVERIFY2(box(w, "txt_Einsatz")->text() == teile[1], wo);
        QVERIFY2(label(w, "lbl_Meldg")->text() == (teile.contains("!") ? zuHoch : QString()), wo);
        QVERIFY2(w.isVisible() == !teile.contains("hidden"), wo);
        QVERIFY2(QString::number(s.game.bet) == teile[1], wo);
    }
    QCOMPARE(s.game.credit, kredit);
    QCOMPARE(box(w, "txt_Kredit")->text(), QString::number(kredit));
}

void TestGeld::modalOpeningThenTheWindowsAlternate() {
    Spiel s(20, 5000);
    MoneyWindow& geld = s.geld();
    QPointer<MoneyWindow> bleibt = &geld;

    bool modal = false;
    QString einsatz, kredit;
    QTimer::singleShot(0, &geld, [&] {
        modal = QApplication::activeModalWidget() == &geld;
        einsatz = box(geld, "txt_Einsatz")->text();
        kredit = box(geld, "txt_Kredit")->text();
        rulesCommand(geld)->trigger();
        if (geld.isVisible()) geld.hide(); // ends the modal showing, whatever happened
    });
    s.fenster.zeigenModal();

    QVERIFY(modal);
    QCOMPARE(einsatz, QStringLiteral("20"));
    QCOMPARE(kredit, QStringLiteral("5000"));
    // The rules command ended the modal showing: the money window is hidden, not discarded.
    QVERIFY(bleibt);
    QVERIFY(!geld.isVisible());
    MoneyWindowRegeln* regeln = s.fenster.regeln();
    QVERIFY(regeln);
    QVERIFY(regeln->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // From here on the two alternate modeless, the same two windows each time.
    for (int runde = 0; runde < 2; ++runde) {
        QTest::mouseClick(button(*regeln, "cmd_OK"), Qt::LeftButton);
        QVERIFY(!regeln->isVisible());
        QVERIFY(geld.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(&s.geld(), &geld);

        rulesCommand(geld)->trigger();
        QVERIFY(!geld.isVisible());
        QCOMPARE(s.fenster.regeln(), regeln);
        QVERIFY(regeln->isVisible());
    }

    // The rules command does not look at the bet; OK does.
    QTest::mouseClick(button(*regeln, "cmd_OK"), Qt::LeftButton);
    s.game.bet = 6000;
    rulesCommand(geld)->trigger();
    QVERIFY(!geld.isVisible());
    QCOMPARE(label(geld, "lbl_Meldg")->text(), QString());
}

void TestGeld::placedBesideTheMainWindowOnce() {
    Spiel s(0, 5000);
    s.main.setGeometry(400, 300, 300, 200);
    s.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.main));
    const QPoint erwartet = s.main.frameGeometry().topLeft() - QPoint(180, 0);

    s.fenster.zeigenModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&s.geld()));
    QCOMPARE(s.geld().frameGeometry().topLeft(), erwartet);
    rulesCommand(s.geld())->trigger();
    MoneyWindowRegeln* regeln = s.fenster.regeln();
    QVERIFY(QTest::qWaitForWindowExposed(regeln));
    QCOMPARE(regeln->frameGeometry().topLeft(), erwartet);

    // Only where the main window stood when they were created counts.
    s.main.move(600, 350);
    QTest::mouseClick(button(*regeln, "cmd_OK"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&s.geld()));
    QCOMPARE(s.geld().frameGeometry().topLeft(), erwartet);
}

void TestGeld::closeBoxDiscardsAndNextUseCreatesAnew() {
    Spiel s(40, 5000);
    s.game.language = Language::English;
    s.fenster.applyLanguage(Language::English);
    QPointer<MoneyWindow> alt = &s.geld();
    s.fenster.zeigenModeless();
    rulesCommand(*alt)->trigger();
    QPointer<MoneyWindowRegeln> altRegeln = s.fenster.regeln();
    QVERIFY(altRegeln && altRegeln->isVisible());

    altRegeln->close();
    QCOMPARE(s.fenster.regeln(), nullptr);
    s.fenster.zeigenModeless();
    alt->close();
    QVERIFY(!s.fenster.geldExists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alt.isNull());
    QVERIFY(altRegeln.isNull());

    // The game's next message creates the window again, hidden, in the language in force.
    s.game.bet = 6000;
    QVERIFY(!s.game.betAllowed());
    QVERIFY(s.fenster.geldExists());
    MoneyWindow& neu = s.geld();
    QVERIFY(neu.isVisible());
    QCOMPARE(label(neu, "lbl_Meldg")->text(), zuHoch);
    QCOMPARE(box(neu, "txt_Einsatz")->text(), QStringLiteral("6000"));
    QCOMPARE(label(neu, "lbl_Einsatz")->text(), QStringLiteral("bet"));
    QCOMPARE(rulesCommand(neu)->text(), QStringLiteral("&game-rules"));

    rulesCommand(neu)->trigger();
    QVERIFY(s.fenster.regeln());
    QVERIFY(s.fenster.regeln()->isVisible());
    QCOMPARE(s.fenster.regeln()->windowTitle(), QStringLiteral("Regeln"));
}

void TestGeld::captionsFollowTheLanguage_data() {
    QTest::addColumn<QList<bool>>("schalter"); // the switches, in order; empty: as created
    QTest::addColumn<bool>("tyskBeimAnlegen");
    QTest::addColumn<QStringList>("captions"); // lbl_Einsatz, lbl_Kredit, cmd_Einsatz,
                                               // cmd_Loeschen, mnu_GeldRegeln

    const QStringList deutsch{"Einsatz", "Kredit", "Klicken", "Löschen", "&Spiel-Regeln"};
    const QStringList englisch{"bet", "credit", "click", "clear", "&game-rules"};
    QTest::newRow("created German") << QList<bool>{} << true << deutsch;
    QTest::newRow("switched to English") << QList<bool>{false} << true << englisch;
    QTest::newRow("and back") << QList<bool>{false, true} << true << deutsch;
    QTest::newRow("created while English") << QList<bool>{} << false << englisch;
}

void TestGeld::captionsFollowTheLanguage() {
    QFETCH(QList<bool>, schalter);
    QFETCH(bool, tyskBeimAnlegen);
    QFETCH(QStringList, captions);

    Spiel s(0, 5000);
    s.game.language = tyskBeimAnlegen ? Language::German : Language::English;
    for (bool german : schalter)
        s.fenster.applyLanguage(german ? Language::German : Language::English);
    MoneyWindow& w = s.geld();
    QVERIFY(!w.isVisible()); // the switch shows no window

    QCOMPARE(label(w, "lbl_Einsatz")->text(), captions[0]);
    QCOMPARE(label(w, "lbl_Kredit")->text(), captions[1]);
    QCOMPARE(button(w, "cmd_Einsatz")->text(), captions[2]);
    QCOMPARE(button(w, "cmd_Loeschen")->text(), captions[3]);
    QCOMPARE(rulesCommand(w)->text(), captions[4]);
    // What the switch leaves alone.
    QCOMPARE(w.windowTitle(), QStringLiteral("Quib - Win"));
    QCOMPARE(button(w, "cmd_OK")->text(), QStringLiteral("&OK"));
}

void TestGeld::paintShowsTheGameAndAnOpenWindowKeepsItsBoxes() {
    Spiel s(100, 5000);
    MoneyWindow& w = s.geld();
    // Written while hidden, then the paint of the showing replaces it with the game's values.
    s.fenster.showCredit(1);
    s.fenster.zeigenModeless();
    QCOMPARE(box(w, "txt_Einsatz")->text(), QStringLiteral("100"));
    QCOMPARE(box(w, "txt_Kredit")->text(), QStringLiteral("5000"));

    // A win that passes 5,000,000 resets the game; the open window keeps what the settlement
    // wrote until it is painted again.
    s.game.credit = 4'999'960;
    s.game.bet = 50;
    s.game.settleWin();
    QCOMPARE(s.game.credit, 5000);
    QCOMPARE(box(w, "txt_Kredit")->text(), QStringLiteral("5000010"));
    QCOMPARE(box(w, "txt_Einsatz")->text(), QStringLiteral("100"));
    w.hide();
    s.fenster.zeigenModeless();
    QCOMPARE(box(w, "txt_Kredit")->text(), QStringLiteral("5000"));
    QCOMPARE(box(w, "txt_Einsatz")->text(), QStringLiteral("0"));
}

void TestGeld::layoutColoursAndNothingCutOff_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("German") << true;
    QTest::newRow("English") << false;
}

void TestGeld::layoutColoursAndNothingCutOff() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    // The widest values the window shows: a credit just past 5,000,000 in the bold face, and
    // a bet from an edited results file.
    Spiel s(-2'000'000'000, 5'000'010);
    s.game.language = language;
    MoneyWindow& w = s.geld();
    s.fenster.zeigenModeless();
    s.fenster.setMessage(zuHoch);
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The inner area of 4620 x 2490 twips lies below the menu bar, and the window is fixed.
    QWidget* area = label(w, "lbl_Kredit")->parentWidget();
    QMenuBar* menu = w.findChild<QMenuBar*>();
    QVERIFY(menu);
    QCOMPARE(area->size(), QSize(308, 166));
    QCOMPARE(area->y(), menu->geometry().bottom() + 1);
    QCOMPARE(w.size(), QSize(308, menu->height() + 166));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->menu(), nullptr);
    QCOMPARE(button(w, "cmd_OK")->geometry(), QRect(144, 88, 137, 49));

    // Every caption fits its control.
    for (const char* name : {"lbl_Einsatz", "lbl_Kredit", "lbl_Meldg"}) {
        QLabel* l = label(w, name);
        QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), name);
        QVERIFY2(l->height() >= l->fontMetrics().height() - 2, name);
        QVERIFY2(area->rect().contains(l->geometry()), name);
    }
    for (const char* name : {"cmd_Einsatz", "cmd_OK", "cmd_Loeschen"}) {
        QPushButton* b = button(w, name);
        const QString text = QString(b->text()).remove('&');
        QVERIFY2(b->width() - 8 >= b->fontMetrics().horizontalAdvance(text), name);
    }
    for (const char* name : {"txt_Einsatz", "txt_Kredit"}) {
        QLineEdit* e = box(w, name);
        QVERIFY2(textRoom(e) >= e->fontMetrics().horizontalAdvance(e->text()), name);
    }
    // A short number keeps the design's size.
    s.fenster.showCredit(5000);
    QCOMPARE(box(w, "txt_Kredit")->font().pointSizeF(), 18.0);
    QVERIFY(box(w, "txt_Kredit")->font().bold());

    // The colours a player sees, sampled just inside each control's edge and in its middle.
    const QImage board = w.grab().toImage();
    auto farbe = [&](QWidget* c, QPoint p) {
        return board.pixelColor(c->mapTo(&w, p) * board.devicePixelRatio());
    };
    QCOMPARE(farbe(area, QPoint(300, 160)), QColor(0, 0, 64));
    QCOMPARE(farbe(button(w, "cmd_Einsatz"), QPoint(4, 4)), QColor(192, 0, 0));
    QCOMPARE(farbe(button(w, "cmd_OK"), QPoint(4, 4)), QColor(192, 0, 192));
    QCOMPARE(farbe(button(w, "cmd_Loeschen"), QPoint(4, 4)), QColor(128, 128, 0));
    QCOMPARE(farbe(box(w, "txt_Kredit"), QPoint(4, 4)), QColor(128, 128, 128));
    QCOMPARE(farbe(label(w, "lbl_Kredit"), QPoint(1, 1)), QColor(0, 0, 64));
    // Black digits in the disabled boxes, red captions, the green message.
    auto hat = [&](QWidget* c, const QColor& gesucht) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)) * board.devicePixelRatio(),
                      c->size() * board.devicePixelRatio());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (board.pixelColor(x, y) == gesucht) return true;
        return false;
    };
    QVERIFY(hat(box(w, "txt_Einsatz"), Qt::black));
    QVERIFY(hat(box(w, "txt_Kredit"), Qt::black));
    QVERIFY(hat(label(w, "lbl_Einsatz"), QColor(255, 0, 0)));
    QVERIFY(hat(label(w, "lbl_Meldg"), QColor(0, 192, 0)));
}

void TestGeld::rulesPrintNineLinesInTheLanguageOfThePaint() {
    Spiel s(0, 5000);
    s.fenster.zeigenModeless();
    rulesCommand(s.geld())->trigger();
    MoneyWindowRegeln* regeln = s.fenster.regeln();
    QVERIFY(regeln);
    Surface* area = regeln->surface();
    QPushButton* ok = button(*regeln, "cmd_OK");

    // At least the design's 4860 x 2745 twips; the button keeps its size and its height.
    QVERIFY(regeln->width() >= 324);
    QCOMPARE(regeln->height(), 183);
    QCOMPARE(regeln->minimumSize(), regeln->maximumSize());
    QCOMPARE(ok->size(), QSize(105, 33));
    QCOMPARE(ok->y(), 120);
    QCOMPARE(ok->font().pointSizeF(), 12.0);
    QCOMPARE(area->geometry(), regeln->rect());

    area->setCurrentX(0);
    area->tab(5);
    const double einzug = area->currentX();
    const double zeile = area->textHeight();

    QImage bilder[2];
    for (Language language : {Language::German, Language::English}) {
        // The language is read when the window is drawn, not when it was created.
        s.game.language = language;
        regeln->hide();
        regeln->show();
        const QImage board = area->image();
        const qreal ratio = board.devicePixelRatio();
        const QColor back = area->backColor();
        for (int k = 0; k < 9; ++k) {
            QRect band;
            for (int y = qFloor(k * zeile * ratio); y < qFloor((k + 1) * zeile * ratio); ++y)
                for (int x = 0; x < board.width(); ++x)
                    if (board.pixelColor(x, y) != back) band |= QRect(x, y, 1, 1);
            const bool leer = texts::moneyRules[std::size_t(k)](language).empty();
            const QByteArray wo =
                QByteArray::number(k + 1) + (language == Language::German ? " de" : " en");
            QVERIFY2(band.isEmpty() == leer, wo);
            if (leer) continue;
            QVERIFY2(band.left() / ratio >= einzug - 1 && band.left() / ratio <= einzug + 3, wo);
            // Nothing runs off the right edge or into the button.
            QVERIFY2(band.right() / ratio < area->width() - einzug / 2, wo);
            QVERIFY2(band.bottom() / ratio < ok->y(), wo);
        }
        bilder[language == Language::German ? 0 : 1] = board;
    }
    QVERIFY(bilder[0] != bilder[1]);
}

QTEST_MAIN(TestGeld)
#include "tst_money_windows.moc"
