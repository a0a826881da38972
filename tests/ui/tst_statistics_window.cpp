// The statistics window: the texts it shows for the game's values, the heights of the chart's
// bars, the clear button, its captions in both languages, its place beside the main window, its
// layout, and how it opens and closes.

#include "texts/names.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include "../present/recorder.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

using quib::Language;
using quib::Results;
using quib::StatisticsWindow;
using quib::Surface;
using quib::test::Fixture;
namespace names = quib::names;

namespace {

// The chart's colours as the test reads them back from its pixels: the won bar red, the lost bar
// blue, and the background that an empty chart shows everywhere.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor background(128, 255, 255);

// True only when every pixel equals the background colour, so any drawn bar or outline makes it
// false; an image with no pixels counts as all background.
bool allBackground(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) return false;
    return true;
}

// A game started with the given results, as the results file would leave them.
Results results(qint64 won, qint64 lost, qint64 total, int points = 0) {
    // Only the four counts are set here; every other field, such as bet and credit, keeps the
    // value a default Results has, and tests that need them set them afterwards.
    Results e;
    e.won = won;
    e.lost = lost;
    e.total = total;
    e.points = points;
    return e;
}

// The five value texts in index order: won, lost, total, percent and points, the same order as the
// expected lists in the data rows.
QStringList valueTexts(const StatisticsWindow& window) {
    QStringList texts;
    for (int i = 0; i < 5; ++i) texts << window.value(i);
    return texts;
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT

private slots:
    void showingPaintsTheValues_data();
    void showingPaintsTheValues();
    void barsReachTheShares_data();
    void barsReachTheShares();
    void clearWritesTheResultsAndEmptiesTheWindow();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void placedOnceBesideTheMainWindow();
    void layoutIsFixedAndTextsFit();
    void okHidesAndTheCloseBoxDestroys();
    void eachCaptionIsReadOnce();
};

// Each row loads results, picks the decimal separator, and gives the five texts the window must
// show plus what the main window's points label must hold afterwards.
void TestStatisticsWindow::showingPaintsTheValues_data() {
    QTest::addColumn<Results>("loaded");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("pointsLabel"); // the main window's points label afterwards

    // The label is preset to this text, so a row expecting it proves that showing the window with
    // no games wrote nothing to the main window's label.
    const QString untouched = QStringLiteral("untouched");
    QTest::newRow("3 won, 5 lost")
        << results(3, 5, 8, 4) << '.' << QStringList{" 3", " 5", " 8", "37.50", "42"} << "42";
    QTest::newRow("no games") << results(0, 0, 0, 6) << '.'
                              << QStringList{" 0", " 0", " 0", "000", "000"} << untouched;
    QTest::newRow("none won: the points alone")
        << results(0, 4, 4, 7) << '.' << QStringList{" 0", " 4", " 4", ".00", "7"} << "7";
    QTest::newRow("all won") << results(4, 0, 4) << '.'
                             << QStringList{" 4", " 0", " 4", "100.00", "100"} << "100";
    // The stored total of 10 is ignored: 2 won plus 3 lost shows 5 games, and the percent is 2 / 5
    // = 40.00.
    QTest::newRow("stored total corrected")
        << results(2, 3, 10) << '.' << QStringList{" 2", " 3", " 5", "40.00", "40"} << "40";
    // Two won of three gives 66.666…, shown to two places as 66,67 with the comma as separator.
    QTest::newRow("points rounded, comma locale")
        << results(2, 1, 3, 3) << ',' << QStringList{" 2", " 1", " 3", "66,67", "70"} << "70";
}

void TestStatisticsWindow::showingPaintsTheValues() {
    QFETCH(Results, loaded);
    QFETCH(char, separator);
    QFETCH(QStringList, expected);
    QFETCH(QString, pointsLabel);

    // The presenter's separator is set before the window exists, so its first painting already
    // uses it.
    Fixture f(&loaded);
    f.presenter.setDecimalSeparator(separator);
    f.port.pointsLabel = "untouched";
    QWidget main;
    auto* window = new StatisticsWindow(f.presenter, &main);
    f.presenter.openStatistics(); // as the game shows the window
    window->show();

    QCOMPARE(valueTexts(*window), expected);
    QCOMPARE(QString::fromStdString(f.port.pointsLabel), pointsLabel);
    // The correction of the total reaches the presenter's results too, not only the shown text.
    QCOMPARE(f.results().total, loaded.won + loaded.lost);
}

// Each share is won or lost over won plus lost: 3 won and 5 lost give 3 / 8 = 0.375 and 5 / 8 =
// 0.625; the stored total of 10 plays no part.
void TestStatisticsWindow::barsReachTheShares_data() {
    QTest::addColumn<Results>("loaded");
    QTest::addColumn<double>("wonShare");
    QTest::addColumn<double>("lostShare");

    QTest::newRow("3 won, 5 lost") << results(3, 5, 8) << 0.375 << 0.625;
    QTest::newRow("none won") << results(0, 4, 4) << 0.0 << 1.0;
    QTest::newRow("all won") << results(4, 0, 4) << 1.0 << 0.0;
    QTest::newRow("stored total corrected") << results(2, 3, 10) << 0.4 << 0.6;
}

void TestStatisticsWindow::barsReachTheShares() {
    QFETCH(Results, loaded);
    QFETCH(double, wonShare);
    QFETCH(double, lostShare);

    Fixture f(&loaded);
    QWidget main;
    auto* window = new StatisticsWindow(f.presenter, &main);
    window->show();
    const Surface* chart = window->chart();

    // Three pixels inside and outside the top of each bar, clear of its outline.
    const double pixel = std::abs(chart->toUser({0, 1}).y() - chart->toUser({0, 0}).y());
    // The distance between two adjacent pixel rows, converted to the chart's own units, gives one
    // pixel's height; three of them keep the probes off the bar's outline.
    const double d = 3 * pixel;
    const struct {
        double x, share;
        QColor colour;
    } bars[] = {{0.4, wonShare, red}, {1.6, lostShare, blue}};
    for (const auto& bar : bars) {
        // User y grows upwards here: below a bar's top is its colour, above is background; a share
        // of zero draws no bar, so only the point above it is checked.
        if (bar.share > 0) QCOMPARE(chart->pixelAt(bar.x, bar.share - d), bar.colour);
        QCOMPARE(chart->pixelAt(bar.x, bar.share + d), background);
    }
}

void TestStatisticsWindow::clearWritesTheResultsAndEmptiesTheWindow() {
    Results loaded = results(3, 5, 8, 4);
    loaded.bet = 20;
    loaded.credit = 5400;
    Fixture f(&loaded);
    QWidget main;
    auto* window = new StatisticsWindow(f.presenter, &main);
    f.presenter.openStatistics(); // as the game shows the window
    window->show();
    QVERIFY(!allBackground(window->chart()->image()));
    // Writes made while opening and showing are counted first, so the check below sees the clear
    // button's write alone.
    const int writes = f.store.writes;

    auto* clearButton = window->findChild<QPushButton*>(names::clearButton);
    QVERIFY(clearButton);
    QTest::mouseClick(clearButton, Qt::LeftButton);

    // The click writes the results exactly once; bet and credit survive it while the counts and
    // points return to zero.
    QCOMPARE(f.store.writes, writes + 1);
    Results written = results(0, 0, 0);
    written.bet = 20;
    written.credit = 5400;
    QCOMPARE(f.store.saved, written);
    QCOMPARE(f.results().bet, 20);
    QCOMPARE(f.results().credit, 5400);
    QCOMPARE(f.results().points, 0);
    // After clearing, the texts equal those of the "no games" row above.
    QCOMPARE(valueTexts(*window), (QStringList{" 0", " 0", " 0", "000", "000"}));
    QVERIFY(allBackground(window->chart()->image()));
    // The main window's points label keeps what the showing wrote.
    QCOMPARE(f.port.pointsLabel, std::string("42"));
    // Clearing leaves the window open.
    QVERIFY(window->isVisible());
}

// German captions differ by how German came: the window created in German shows one set, and
// switching back from English shows another, without colons.
void TestStatisticsWindow::captionsFollowTheLanguage_data() {
    QTest::addColumn<bool>("germanAtCreation");
    QTest::addColumn<QString>("switches"); // 'e' to English, 'g' to German, in order
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("clearCaption");

    const QStringList english{"won games", "lost games", "total games", "percent", "points"};
    QTest::newRow("created German") << true << ""
                                    << "Statistik"
                                    << QStringList{"gewonnene Spiele:", "verlorene Spiele:",
                                                   "gesamte Spiele:", "Prozent:", "Punkte:"}
                                    << "&Löschen";
    QTest::newRow("switched to English") << true << "e"
                                         << "statistics" << english << "&Clear";
    QTest::newRow("switched back to German")
        << true << "eg"
        << "Statistik"
        << QStringList{"gewonnene Partien", "verlorene Partien", "Gesamt-Anzahl", "Prozent",
                       "Punkte"}
        << "&löschen";
    QTest::newRow("created English") << false << ""
                                     << "statistics" << english << "&Clear";
}

void TestStatisticsWindow::captionsFollowTheLanguage() {
    QFETCH(bool, germanAtCreation);
    QFETCH(QString, switches);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    QFETCH(QString, clearCaption);

    Fixture f;
    // The fixture starts in German, so a toggle before construction makes the window start in
    // English.
    if (!germanAtCreation) f.sitting.toggleLanguage();
    QWidget main;
    auto* window = new StatisticsWindow(f.presenter, &main);
    // Switches are applied in order; any letter other than 'g' selects English.
    for (QChar s : switches) window->applyLanguage(s == 'g' ? Language::German : Language::English);

    QCOMPARE(window->windowTitle(), title);
    QStringList shown;
    for (int i = 0; i < 5; ++i) shown << window->label(i);
    QCOMPARE(shown, labels);
    QCOMPARE(window->findChild<QPushButton*>(names::clearButton)->text(), clearCaption);
    // The OK caption is the same in every row.
    QCOMPARE(window->findChild<QPushButton*>(names::okButton)->text(), QStringLiteral("&OK"));
}

void TestStatisticsWindow::placedOnceBesideTheMainWindow() {
    Fixture f;
    QWidget main;
    main.setGeometry(700, 200, 500, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* window = new StatisticsWindow(f.presenter, &main);
    // 2700 twips are 180 pixels.
    const QPoint place = main.frameGeometry().topLeft() - QPoint(180, 0);
    // The place is set during construction, before the window is shown.
    QCOMPARE(window->frameGeometry().topLeft(), place);

    // Moving the main window afterwards must not move the statistics window: showing keeps the
    // place computed at construction.
    main.move(600, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->frameGeometry().topLeft(), place);
}

void TestStatisticsWindow::layoutIsFixedAndTextsFit() {
    Fixture f;
    QWidget main;
    auto* window = new StatisticsWindow(f.presenter, &main);
    // The inner area is 6120 x 2730 twips and cannot be resized, minimised or maximised.
    QCOMPARE(window->minimumSize(), QSize(408, 182));
    // Equal minimum and maximum fix the size; at 15 twips per pixel, as 2700 to 180 gives, 6120 /
    // 15 = 408 and 2730 / 15 = 182.
    QCOMPARE(window->maximumSize(), QSize(408, 182));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    // Every caption and the widest values fit their controls, in both languages.
    const auto captionsFit = [&] {
        for (int i = 0; i < 5; ++i) {
            const auto* label = window->findChild<QLabel*>(names::statisticsCaptions[i]);
            QVERIFY(label->geometry().right() < window->width());
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        for (const auto* button : window->findChildren<QPushButton*>()) {
            // The ampersand marks a mnemonic and takes no width, so it is removed before
            // measuring.
            const QString shown = QString(button->text()).remove('&');
            // The style's button margin is needed on both sides of the text.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(shown) + 2 * margin <=
                         button->width(),
                     qPrintable(shown));
        }
    };
    // The fit is checked at creation, after a switch to English and after a switch back to German,
    // since each language has its own caption texts.
    captionsFit();
    window->applyLanguage(Language::English);
    captionsFit();
    window->applyLanguage(Language::German);
    captionsFit();
    // The widest text each value label must hold, checked against the label even though the window
    // never shows it here.
    const QStringList widest{" 100000", " 100000", " 200000", "100.00", "-10100"};
    for (int i = 0; i < 5; ++i) {
        const auto* label = window->findChild<QLabel*>(names::statisticsLabels[i]);
        QVERIFY(label->geometry().right() < window->width());
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(widest[i]) <= label->width(),
                 qPrintable(widest[i]));
    }
}

void TestStatisticsWindow::okHidesAndTheCloseBoxDestroys() {
    Results loaded = results(1, 1, 2);
    Fixture f(&loaded);
    QWidget main;
    // The guarded pointer turns null once the window is deleted, which lets the last check tell
    // hiding from destroying.
    QPointer<StatisticsWindow> window = new StatisticsWindow(f.presenter, &main);
    auto* ok = window->findChild<QPushButton*>(names::okButton);
    auto* clearButton = window->findChild<QPushButton*>(names::clearButton);

    // Opened modally: OK holds the focus, Tab walks OK, clear, chart; OK returns from the wait.
    QWidget* focusAtOpening = nullptr;
    QList<QWidget*> tabbed;
    // Queued with the window as context, this runs inside the modal loop that exec starts below,
    // so focus and Tab act on the open window.
    QTimer::singleShot(0, window, [&] {
        QVERIFY(QTest::qWaitForWindowActive(window));
        focusAtOpening = QApplication::focusWidget();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << QApplication::focusWidget();
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // Blocks until the OK click ends the modal loop.
    window->exec();
    // OK only hides the window; the object still exists.
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(focusAtOpening, ok);
    QVERIFY(ok->isDefault());
    // Tab from OK reaches clear, then the chart, and a third press wraps back to OK.
    QCOMPARE(tabbed, (QList<QWidget*>{clearButton, window->chart(), ok}));

    // The close box discards it.
    window->show();
    window->close();
    // Waits through the event loop until the window is deleted and the pointer becomes null.
    QTRY_VERIFY(window.isNull());
}

// A screen reader walking the window hears each caption once, with its number: the caption
// labels the value and is not read again on its own.
void TestStatisticsWindow::eachCaptionIsReadOnce() {
    const Results loaded = results(3, 1, 4, 7);
    Fixture f(&loaded);
    QWidget main;
    // The window is a child of main and is deleted with it at the end of the test.
    auto& window = *new StatisticsWindow(f.presenter, &main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList heard;
    // Walks the accessible tree depth first and records the name of every node not marked
    // invisible.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        if (!a->state().invisible) heard << a->text(QAccessible::Name);
        for (int i = 0; i < a->childCount(); ++i) walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    for (int i = 0; i < 5; ++i) {
        const auto* caption = window.findChild<QLabel*>(names::statisticsCaptions[i]);
        QVERIFY(caption);
        // The caption's text without spaces or its trailing colon, for example "Punkte:" becomes
        // "Punkte".
        QString name = caption->text().trimmed();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        // The filter matches substrings, so exactly one heard name may contain the caption,
        // whether alone or inside another name.
        const QStringList with = heard.filter(name);
        QVERIFY2(with.size() == 1, qPrintable(name + " heard in: " + with.join(" | ")));
        // The one name joins caption and value, as in "gewonnene Spiele: 3" for the loaded 3 won
        // games.
        QCOMPARE(with.front(), name + ": " + window.value(i).trimmed());
        const auto* value = window.findChild<QLabel*>(names::statisticsLabels[i]);
        // The accessibility lookup takes a non-const object, hence the cast.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(value));
        const auto labelledBy = a->relations(QAccessible::Label); // the caption is its label
        QCOMPARE(labelledBy.size(), 1);
        // The value label's one Label relation points to its caption, so readers take the caption
        // as the value's name.
        QCOMPARE(labelledBy.front().first->object(), caption);
    }
}

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
