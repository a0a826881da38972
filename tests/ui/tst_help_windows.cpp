// The two help windows: the rules window and the dice information window,
// their frames and captions, and what they show in either language each time they are shown.

#include "../present/recorder.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/dice_window.h"
#include "ui/rules_window.h"
#include "ui/surface.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cmath>
#include <memory>

using quib::DiceWindow;
using quib::Language;
using quib::RulesWindow;
using quib::Surface;
namespace names = quib::names;

namespace {

QString fromText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString rulesText(Language language) {
    return QString::fromStdString(quib::texts::rulesText(language));
}

QPlainTextEdit* box(const RulesWindow& window) {
    return window.findChild<QPlainTextEdit*>(names::rulesBox);
}

// The sitting speaks `language` from now on.
void setLanguage(quib::Sitting& sitting, quib::Language language) {
    if (sitting.language() != language) sitting.toggleLanguage();
}

std::unique_ptr<QDialog> makeWindow(const QString& name, const quib::Sitting& game) {
    if (name == names::rulesWindow) return std::make_unique<RulesWindow>(game, nullptr);
    return std::make_unique<DiceWindow>(game, nullptr);
}

void applyLanguage(QDialog& window, Language language) {
    if (auto* rules = qobject_cast<RulesWindow*>(&window)) rules->applyLanguage(language);
    if (auto* dice = qobject_cast<DiceWindow*>(&window)) dice->applyLanguage(language);
}

// The printed pixels (not BackColor) between two heights, in logical pixels; empty if none.
QRectF inkBetween(const Surface& surface, double top, double bottom) {
    const QImage image = surface.image();
    const qreal ratio = image.devicePixelRatio();
    const QRgb back = Surface::toQColor(surface.canvas().backColor()).rgb();
    QRect found;
    const int y0 = int(std::ceil(top * ratio));
    const int y1 = std::min(int(std::floor(bottom * ratio)), image.height());
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) found |= QRect(x, y, 1, 1);
    if (found.isNull()) return {};
    return {found.x() / ratio, found.y() / ratio, found.width() / ratio, found.height() / ratio};
}

// Where a text line starts: text column 5 of the surface's font.
double column5(Surface& area) {
    quib::Canvas& surface = area.canvas();
    const double x = surface.currentX(), y = surface.currentY();
    surface.setCurrentX(0);
    surface.tab(5);
    const double column = surface.currentX();
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    return column;
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void rulesShownAnew();
    void rulesBox_data();
    void rulesBox();
    void diceLines_data();
    void diceLines();
    void diceRepaintLeavesNothing();
    void closeBoxEndsAndDestroys();
};

void TestHelpWindows::frame_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("switched");
    QTest::addColumn<QSize>("inner");

    QTest::newRow("rules, German") << names::rulesWindow << true << "Regeln"
                                   << "rules" << QSize(587, 371);
    QTest::newRow("rules, English") << names::rulesWindow << false << "rules"
                                    << "Regeln" << QSize(587, 371);
    QTest::newRow("dice, German") << names::diceWindow << true << "Lurev'sche Würfel"
                                  << "Lurev'ian Dice" << QSize(437, 370);
    QTest::newRow("dice, English") << names::diceWindow << false << "Lurev'ian Dice"
                                   << "Lurev'sche Würfel" << QSize(437, 370);
}

// Created in the language in force; the switch sets the caption either way; a fixed frame
// with a close box only, and closing destroys the window.
void TestHelpWindows::frame() {
    QFETCH(QString, window);
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    QFETCH(QString, caption);
    QFETCH(QString, switched);
    QFETCH(QSize, inner);

    quib::test::Fixture f;
    setLanguage(f.sitting, language);
    auto w = makeWindow(window, f.sitting);
    QCOMPARE(w->windowTitle(), caption);
    applyLanguage(*w, german ? Language::English : Language::German);
    QCOMPARE(w->windowTitle(), switched);
    applyLanguage(*w, language);
    QCOMPARE(w->windowTitle(), caption);

    QCOMPARE(w->size(), inner);
    QCOMPARE(w->minimumSize(), inner);
    QCOMPARE(w->maximumSize(), inner);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
}

// Each showing builds the text of the language in force and replaces whatever the box held,
// typed text included, and shows it from its beginning.
void TestHelpWindows::rulesShownAnew() {
    quib::test::Fixture f;
    RulesWindow w(f.sitting, nullptr);
    QPlainTextEdit* txt = box(w);
    QVERIFY(txt);
    QVERIFY(w.text().isEmpty());

    w.show();
    QVERIFY(w.text().startsWith("Spielregeln für das Spiel Quib\n\n"));
    QCOMPARE(w.text(), rulesText(Language::German));

    // The player types at the end and scrolls down; then the language changes.
    txt->moveCursor(QTextCursor::End);
    txt->insertPlainText(QStringLiteral("getippt"));
    txt->verticalScrollBar()->setValue(txt->verticalScrollBar()->maximum());
    QVERIFY(txt->verticalScrollBar()->value() > 0);
    w.hide();
    setLanguage(f.sitting, Language::English);

    w.show();
    QVERIFY(w.text().startsWith("Rules of the game QUIB\n\n"));
    QCOMPARE(w.text(), rulesText(Language::English));
    QCOMPARE(txt->verticalScrollBar()->value(), 0);
    QCOMPARE(txt->textCursor().position(), 0);

    // Shown again in the same language: the same text once, not twice.
    w.hide();
    w.show();
    QCOMPARE(w.text(), rulesText(Language::English));
}

void TestHelpWindows::rulesBox_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("German") << true;
    QTest::newRow("English") << false;
}

// The box of the window's design: every paragraph wraps at its width, so it scrolls only down.
void TestHelpWindows::rulesBox() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    quib::test::Fixture f;
    setLanguage(f.sitting, language);
    RulesWindow w(f.sitting, nullptr);
    w.show();
    QPlainTextEdit* txt = box(w);

    QCOMPARE(txt->geometry(), QRect(8, 8, 569, 353));
    QVERIFY(!txt->isReadOnly());
    QCOMPARE(txt->font().pointSizeF(), 8.25);
    QVERIFY(!txt->font().bold());
    QVERIFY(txt->verticalScrollBar()->isVisible());
    QVERIFY(txt->verticalScrollBar()->maximum() > 0);
    QVERIFY(!txt->horizontalScrollBar()->isVisible());
    QCOMPARE(txt->horizontalScrollBar()->maximum(), 0);

    // One block a line of the text; the long paragraphs take several lines on screen.
    const auto lines = quib::texts::rulesLines(language);
    QTextDocument* doc = txt->document();
    QCOMPARE(doc->blockCount(), int(lines.size()) + 1); // the closing line end opens one more
    int wrapped = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.layout());
        if (block.layout()->lineCount() > 1) ++wrapped;
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            QVERIFY(block.layout()->lineAt(i).naturalTextWidth() <= txt->viewport()->width());
    }
    QVERIFY(wrapped >= 5);
}

void TestHelpWindows::diceLines_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("emptyAbove");
    QTest::newRow("German") << true << 1;
    QTest::newRow("English") << false << 2;
}

// The title stands below its empty lines, from text column 5, in the window's text colour,
// and no line runs past the window's edges.
void TestHelpWindows::diceLines() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    QFETCH(int, emptyAbove);
    quib::test::Fixture f;
    setLanguage(f.sitting, language);
    DiceWindow w(f.sitting, nullptr);
    w.show();
    Surface* s = w.surface();
    QCOMPARE(s->geometry(), w.rect());
    QCOMPARE(Surface::toQColor(s->canvas().backColor()), w.palette().color(QPalette::Window));

    const double h = s->canvas().textHeight();
    const double column = column5(*s);
    QVERIFY(inkBetween(*s, 0, emptyAbove * h).isNull());
    const QRectF title = inkBetween(*s, emptyAbove * h, (emptyAbove + 1) * h);
    QVERIFY(!title.isNull());
    QVERIFY2(title.left() >= column - 0.5 && title.left() < column + 3,
             qPrintable(QString("title at x %1, column 5 at %2").arg(title.left()).arg(column)));
    const QImage image = s->image();
    const qreal ratio = image.devicePixelRatio();
    bool foreSeen = false;
    for (int y = int(title.top() * ratio); y < int(title.bottom() * ratio); ++y)
        for (int x = int(title.left() * ratio); x < int(title.right() * ratio); ++x)
            foreSeen |= image.pixelColor(x, y) == w.palette().color(QPalette::WindowText);
    QVERIFY(foreSeen);

    const auto lines = quib::texts::diceText(language);
    QVERIFY(lines.size() * h <= s->height());
    for (std::string_view line : lines)
        QVERIFY2(column + s->canvas().textWidth(line) <= s->width(), qPrintable(fromText(line)));
    // Below the last line the window stays clear.
    QVERIFY(inkBetween(*s, lines.size() * h, s->height()).isNull());
}

// Every paint clears the window first and prints in the language in force at that moment;
// a repaint in the same language gives the same picture.
void TestHelpWindows::diceRepaintLeavesNothing() {
    quib::test::Fixture f;
    DiceWindow w(f.sitting, nullptr);
    w.show();
    Surface* s = w.surface();
    const QImage german = s->image();
    const double h = s->canvas().textHeight();
    QVERIFY(!inkBetween(*s, h, 2 * h).isNull()); // the German title in line 2

    w.hide();
    setLanguage(f.sitting, Language::English);
    w.show();
    QVERIFY(inkBetween(*s, 0, 2 * h).isNull()); // English line 2 is empty: nothing left over
    const QImage english = s->image();
    QVERIFY(english != german);

    s->requestRepaint();
    QCOMPARE(s->image(), english);
    setLanguage(f.sitting, Language::German);
    s->requestRepaint();
    QCOMPARE(s->image(), german);
}

// Shown modal by the menu: each window paints on showing, its close box ends the wait and
// destroys it, so the owner's guard goes empty.
void TestHelpWindows::closeBoxEndsAndDestroys() {
    quib::test::Fixture f;

    QPointer<RulesWindow> rules = new RulesWindow(f.sitting, nullptr);
    QString seen;
    QTimer::singleShot(0, rules, [&] {
        seen = rules->text();
        rules->close();
    });
    rules->exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seen, rulesText(Language::German));
    QVERIFY(rules.isNull());

    QPointer<DiceWindow> dice = new DiceWindow(f.sitting, nullptr);
    bool printed = false;
    QTimer::singleShot(0, dice, [&] {
        const double h = dice->surface()->canvas().textHeight();
        printed = !inkBetween(*dice->surface(), h, 2 * h).isNull();
        dice->close();
    });
    dice->exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(printed);
    QVERIFY(dice.isNull());
}

QTEST_MAIN(TestHelpWindows)
#include "tst_help_windows.moc"
