// The main window as a player sees it: the board, the pieces, a roll's
// display, a move by mouse, the night colours, the end of a game, and exit.
#include "../present/recorder.h"
#include "answer_statistics.h"
#include "players/hint.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/dice_window.h"
#include "ui/hint_overlay.h"
#include "ui/main_window.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/money_windows.h"
#include "ui/review_window.h"
#include "ui/rules_window.h"
#include "ui/statistics_window.h"
#include "ui/surface.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quib;
using quib::test::answerStatistics;

Q_DECLARE_METATYPE(quib::Cell)

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kMagenta(255, 0, 255);

// True when a pixel of `colour` lies within `r` units of (x, y).
bool colourNear(const Surface* s, double x, double y, double r, const QColor& colour) {
    for (double dx = -r; dx <= r; dx += 0.5)
        for (double dy = -r; dy <= r; dy += 0.5)
            if (s->pixelAt(x + dx, y + dy) == colour) return true;
    return false;
}

// Changes the position on the board by hand, and the turn when given.
template <typename Change>
void setPosition(MainWindow& w, Change change, std::optional<bool> playerToMove = {}) {
    Position p = w.sitting().position();
    change(p);
    w.sitting().place(p, playerToMove.value_or(w.sitting().playerToMove()));
}

// Queues draws so that the next roll gives (a, b, c), as the engine tests do.
void queueRoll(MainWindow& w, int a, int b, int c) {
    test::queueRoll(w.random(), a, b, c);
}

// Whether the window has shown all the game composed: no flash holding, no end of a game
// waiting for its statistics window.
bool played(MainWindow& w) {
    return !w.playing() && !w.presenter().awaitsStatistics();
}

// The colour that reached the screen at the centre of a board cell: the main window's image as
// the window system holds it, not the board's own drawing.
QColor onScreen(MainWindow& w, Cell cell) {
    const QPointF at = w.board()->toPixels(w.presenter().geometry().centreX(cell.column),
                                           w.presenter().geometry().centreY(cell.row));
    const QPoint p = w.board()->mapTo(&w, at.toPoint());
    return w.screen()->grabWindow(w.winId(), p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The main window that looks at the screen after each pause of a flash.
class FlashWatch : public MainWindow {
public:
    Cell cell;                   // the flashing cell
    QList<QColor> seen;          // its colour on the screen at each state the window holds
    QList<int> held;             // those states, 1 to 200
    QStringList messages;        // the message line then
    QList<bool> hints;           // whether the hint could be asked for then
    std::function<void()> pause; // runs after each look

    void heldOnScreen(int state) override {
        seen << onScreen(*this, cell);
        held << state;
        messages << messageLabel()->text();
        hints << menuAction(names::hintAction)->isEnabled();
        if (pause) pause();
    }
};
QString accessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(which) : QString();
}

// Parts Qt builds into its widgets (the scroll bars of a text box, the menu
// bar's button for entries that do not fit), which Qt names itself.
bool isQtsOwnPart(QWidget* w) {
    if (qobject_cast<QScrollBar*>(w)) return true;
    for (QObject* o = w; o && !(o->isWidgetType() && static_cast<QWidget*>(o)->isWindow());
         o = o->parent())
        if (o->objectName().startsWith("qt_")) return true;
    if (auto* m = qobject_cast<QMenu*>(w))
        return m->parentWidget() && m->parentWidget()->objectName().startsWith("qt_");
    return false;
}

// A plain widget or frame that only holds others: a screen reader passes through.
bool isContainer(QWidget* w) {
    const QString type = w->metaObject()->className();
    return (type == "QWidget" || type == "QFrame") && !w->findChildren<QWidget*>().isEmpty();
}

} // namespace

namespace quib {
char* toString(const Cell& c) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(c.column).arg(c.row));
}
} // namespace quib

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    template <typename Window = MainWindow> Window& start(const QByteArray& file = {}) {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
        if (!file.isNull()) {
            QFile f("Quib_.dat");
            f.open(QIODevice::WriteOnly);
            f.write(file);
        }
        auto* w = new Window;
        w_.reset(w);
        w->setFlashPause(0);
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) qWarning("window not exposed");
        return *w;
    }
    QPointF cellPoint(MainWindow& w, int c, int r) {
        return w.board()->toPixels(w.presenter().geometry().centreX(c),
                                   w.presenter().geometry().centreY(r));
    }
    void clickCell(MainWindow& w, int c, int r) {
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, cellPoint(w, c, r).toPoint());
    }
    // The T setup (every chip in row 1), the Quib at (1, 5), then a roll of
    // 5, 6 and 7: the player is to move, with the edge on the Quib's left.
    MainWindow& startAtTheEdge(bool borderless) {
        MainWindow& w = start();
        if (borderless) w.menuAction(names::borderlessAction)->trigger();
        w.menuAction(names::setupAction)->trigger();
        setPosition(w, [](Position& p) { p.quib = {1, 5}; });
        w.board()->requestRepaint();
        queueRoll(w, 5, 6, 7);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        return w;
    }
    // What a press left behind: the pieces, the turn, the labels, the board.
    struct Outcome {
        Cell quib;
        bool playerToMove;
        QString message, points;
        QImage board;
    };
    static Outcome outcome(MainWindow& w) {
        return {w.sitting().position().quib, w.sitting().playerToMove(), w.messageLabel()->text(),
                w.pointsLabel()->text(), w.board()->image()};
    }

private slots:
    void cleanup() {
        if (w_) w_->hide();
        w_.reset();
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }

    void boardAndPiecesInBothVariants() {
        MainWindow& w = start();
        // The board stands at (168, 40) in window units.
        const QPointF board = w.area()->toPixels(168, 40);
        QCOMPARE(w.board()->pos(), board.toPoint());
        for (bool borderless : {false, true}) {
            if (borderless) w.menuAction(names::borderlessAction)->trigger();
            Surface* b = w.board();
            QCOMPARE(b->pixelAt(w.presenter().geometry().centreX(5),
                                w.presenter().geometry().centreY(9)),
                     kRed);
            const int rows[9] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
            for (int i = 1; i <= 9; ++i)
                QCOMPARE(b->pixelAt(w.presenter().geometry().centreX(i),
                                    w.presenter().geometry().centreY(rows[i - 1])),
                         kBlue);
            QCOMPARE(b->pixelAt(w.presenter().geometry().centreX(5),
                                w.presenter().geometry().centreY(7)),
                     kMagenta);
            // The border box ends 10 units inside the last cell.
            const double end = borderless ? 4990 : 4490;
            QVERIFY(colourNear(b, end, 2250, 8, Qt::black));
            QVERIFY(w.menuAction(names::borderlessAction)->isChecked() == borderless);
        }
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
    }

    void rollAndMoveByMouse() {
        MainWindow& w = start();
        queueRoll(w, 4, 4, 7);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        Surface* area = w.area();
        QCOMPARE(w.messageLabel()->text(), QString("Sie müssen ziehen"));
        // Chip 4 moved two rows, chip 7 one.
        QCOMPARE(w.board()->pixelAt(w.presenter().geometry().centreX(4),
                                    w.presenter().geometry().centreY(6)),
                 kBlue);
        QCOMPARE(w.board()->pixelAt(w.presenter().geometry().centreX(7),
                                    w.presenter().geometry().centreY(4)),
                 kBlue);
        // The dice by day: the first die's top pip of a 4 at (250 + 25, 330 + 17).
        QVERIFY(colourNear(area, 275, 347, 2.5, QColor(128, 0, 128)));
        // The markers over columns 4 and 7, the pair marker over 4 (board left 168).
        QVERIFY(colourNear(area, 168 + 33 * 4 - 16, 25, 1, kMagenta));
        QVERIFY(colourNear(area, 168 + 33 * 7 - 16, 25, 1, kMagenta));
        QVERIFY(colourNear(area, 168 + 33 * 4 - 16, 15, 1, kMagenta));
        QVERIFY(!colourNear(area, 168 + 33 * 7 - 16, 15, 1, kMagenta));
        // The history bar of 4 stands two steps high, its pair bar one.
        QCOMPARE(area->pixelAt(16 * 4 + 3, 245), QColor(149, 149, 0));
        QVERIFY(area->pixelAt(16 * 4 + 3, 235) != QColor(149, 149, 0));
        QCOMPARE(area->pixelAt(16 * 4 + 6, 255), QColor(149, 0, 149));

        // The Quib moves up by a click on the cell above it.
        clickCell(w, 5, 8);
        QCOMPARE(w.board()->pixelAt(w.presenter().geometry().centreX(5),
                                    w.presenter().geometry().centreY(8)),
                 kRed);
        QCOMPARE(w.board()->pixelAt(w.presenter().geometry().centreX(5),
                                    w.presenter().geometry().centreY(9)),
                 kMagenta);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
    }

    // Every key of a step does what a click at the centre of that cell does:
    // beyond the bordered board's edge nothing, across the borderless one's
    // margin the way round to column 9.
    void keysPressTheirCell_data() {
        QTest::addColumn<bool>("borderless");
        QTest::addColumn<int>("dc");
        QTest::addColumn<int>("dr");
        QTest::addColumn<QList<int>>("keys"); // a letter or a keypad key each
        QTest::addColumn<int>("column");      // where the Quib then stands
        QTest::addColumn<int>("row");
        const int kp = Qt::KeypadModifier;
        struct Step {
            const char* name;
            int dc, dr;
            QList<int> keys;
        };
        const Step steps[] = {
            {"up left", -1, -1, {Qt::Key_Q, kp | Qt::Key_7, kp | Qt::Key_Home}},
            {"up", 0, -1, {Qt::Key_W, kp | Qt::Key_8, kp | Qt::Key_Up}},
            {"up right", 1, -1, {Qt::Key_E, kp | Qt::Key_9, kp | Qt::Key_PageUp}},
            {"left", -1, 0, {Qt::Key_A, kp | Qt::Key_4, kp | Qt::Key_Left}},
            {"pass", 0, 0, {Qt::Key_S, kp | Qt::Key_5, kp | Qt::Key_Clear}},
            {"right", 1, 0, {Qt::Key_D, kp | Qt::Key_6, kp | Qt::Key_Right}},
            {"down left", -1, 1, {Qt::Key_Z, Qt::Key_Y, kp | Qt::Key_1, kp | Qt::Key_End}},
            {"down", 0, 1, {Qt::Key_X, kp | Qt::Key_2, kp | Qt::Key_Down}},
            {"down right", 1, 1, {Qt::Key_C, kp | Qt::Key_3, kp | Qt::Key_PageDown}},
        };
        for (bool borderless : {false, true})
            for (const Step& s : steps) {
                int column = 1 + s.dc, row = 5 + s.dr;
                if (column == 0) column = borderless ? 9 : 1, row = borderless ? row : 5;
                QTest::addRow("%s, %s", borderless ? "borderless" : "border", s.name)
                    << borderless << s.dc << s.dr << s.keys << column << row;
            }
    }
    void keysPressTheirCell() {
        QFETCH(bool, borderless);
        QFETCH(int, dc);
        QFETCH(int, dr);
        QFETCH(QList<int>, keys);
        QFETCH(int, column);
        QFETCH(int, row);
        // The click at the cell's centre, in the board's numbering (margins 0 and 10).
        MainWindow& clicked = startAtTheEdge(borderless);
        QTest::mouseClick(clicked.board(), Qt::LeftButton, {},
                          cellPoint(clicked, 1 + dc, 5 + dr).toPoint());
        const Outcome want = outcome(clicked);
        QCOMPARE(want.quib, (Cell{column, row}));
        for (int key : keys) {
            MainWindow& w = startAtTheEdge(borderless);
            const auto modifiers = Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask);
            QTest::keyClick(w.rollButton(), Qt::Key(key & ~Qt::KeyboardModifierMask), modifiers);
            const Outcome got = outcome(w);
            QCOMPARE(got.quib, want.quib);
            QCOMPARE(got.playerToMove, want.playerToMove);
            QCOMPARE(got.message, want.message);
            QCOMPARE(got.points, want.points);
            QVERIFY(got.board == want.board);
        }
    }

    // Keys that are not the board's change nothing: with a modifier, the
    // number row, the plain arrows, and a letter meant for the menu bar.
    void otherKeysLeaveTheBoard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("toMenuBar");
        QTest::newRow("Shift+W") << int(Qt::Key_W) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << false;
        QTest::newRow("8 above the letters") << int(Qt::Key_8) << 0 << false;
        QTest::newRow("arrow up") << int(Qt::Key_Up) << 0 << false;
        QTest::newRow("S in the menu bar") << int(Qt::Key_S) << 0 << true;
    }
    void otherKeysLeaveTheBoard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, toMenuBar);
        MainWindow& w = startAtTheEdge(false);
        const Outcome before = outcome(w);
        QWidget* to = toMenuBar ? static_cast<QWidget*>(w.menuBar()) : w.rollButton();
        QTest::keyClick(to, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(w.menuBar(), Qt::Key_Escape); // closes a menu the key opened
        QCOMPARE(w.sitting().position().quib, before.quib);
        QVERIFY(w.sitting().playerToMove());
        QVERIFY(w.board()->image() == before.board);
    }

    // While the dice are to roll a key presses the board as a click would:
    // nothing happens. Enter throws the dice.
    void keysWhileTheDiceAreToRoll() {
        MainWindow& w = start();
        const QImage board = w.board()->image();
        for (Qt::Key key : {Qt::Key_W, Qt::Key_S, Qt::Key_8})
            QTest::keyClick(w.board(), key, key == Qt::Key_8 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.sitting().position().quib, (Cell{5, 9}));
        QVERIFY(!w.sitting().playerToMove());
        QVERIFY(w.board()->image() == board);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
        queueRoll(w, 1, 8, 6);
        QTest::keyClick(w.board(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(w.sitting().playerToMove());
        QCOMPARE(w.messageLabel()->text(), QString("Sie müssen ziehen"));
        QTest::keyClick(w.rollButton(), Qt::Key_W);
        QCOMPARE(w.sitting().position().quib, (Cell{5, 8}));
    }

    // Every control of every window has a name for a screen reader, and what
    // it says follows the language switch (but for "OK", the same in both).
    void everyControlIsNamed() {
        MainWindow& w = start();
        // The money window's rules command creates the money-rules window.
        w.moneyWindows()->moneyWindow().findChild<QAction*>(names::moneyRulesAction)->trigger();
        QVERIFY(w.moneyWindows()->rulesWindow());
        w.moneyWindows()->rulesWindow()->hide();
        QHash<QWidget*, QString> german;
        for (Language language : {Language::German, Language::English}) {
            if (language == Language::English) w.menuAction(names::languageAction)->trigger();
            for (QWidget* c : w.findChildren<QWidget*>()) {
                if (c->isWindow() || isQtsOwnPart(c) || isContainer(c)) continue;
                const QString name = accessibleText(c, QAccessible::Name);
                const QString said = name + "; " + accessibleText(c, QAccessible::Description);
                const QString what = c->metaObject()->className() + (" " + c->objectName());
                QVERIFY2(!name.isEmpty(), qPrintable(what));
                if (language == Language::German)
                    german[c] = said;
                else if (name != "OK")
                    QVERIFY2(said != german[c], qPrintable(what + ": " + said));
            }
        }
    }

    // Menus used from the keyboard and closed with Esc leave no trace: every board key reaches
    // the board again, as the person types them (Alt held down around the access key).
    void boardKeysAfterMenusByKeyboard() {
        MainWindow& w = start();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            auto receiver = [&]() -> QWidget* {
                if (QWidget* popup = QApplication::activePopupWidget()) return popup;
                return QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            };
            const bool alt = modifiers & Qt::AltModifier;
            if (alt)
                QTest::sendKeyEvent(QTest::KeyAction::Press, receiver(), Qt::Key_Alt, QString(),
                                    Qt::AltModifier);
            QTest::keyClick(receiver(), key, modifiers);
            if (alt)
                QTest::sendKeyEvent(QTest::KeyAction::Release, receiver(), Qt::Key_Alt, QString(),
                                    Qt::NoModifier);
        };
        type(Qt::Key_S, Qt::AltModifier);
        type(Qt::Key_Escape);
        type(Qt::Key_O, Qt::AltModifier);
        type(Qt::Key_Escape);
        type(Qt::Key_Escape);
        queueRoll(w, 1, 8, 6);
        type(Qt::Key_Return);
        QVERIFY(w.sitting().playerToMove());
        const Cell before = w.sitting().position().quib;
        type(Qt::Key_E); // up and to the right, not the language entry
        QCOMPARE(w.sitting().position().quib, (Cell{before.column + 1, before.row - 1}));
        QCOMPARE(w.menuBar()->activeAction(), nullptr);
        QCOMPARE(w.sitting().language(), Language::German);
        queueRoll(w, 1, 8, 6);
        type(Qt::Key_Return);
        type(Qt::Key_S); // the pass, not the game menu
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!w.sitting().playerToMove());
    }

    // The hint can be asked for while the player is to move, and only then.
    void hintEntryFollowsTheTurn() {
        MainWindow& w = start();
        QAction* hint = w.menuAction(names::hintAction);
        QVERIFY(!hint->isEnabled());
        queueRoll(w, 1, 8, 6);
        QTest::keyClick(w.rollButton(), Qt::Key_Return);
        QVERIFY(hint->isEnabled());
        QTest::keyClick(w.rollButton(), Qt::Key_W);
        QVERIFY(!hint->isEnabled());
    }

    // The hint outlines a cell on the layer over the board and shows its
    // chance in the message line; the next move leaves the board, the layer
    // and the labels exactly as the same move without a hint does.
    void hintLeavesNoTrace_data() {
        QTest::addColumn<bool>("borderless");
        QTest::newRow("border") << false;
        QTest::newRow("borderless") << true;
    }
    void hintLeavesNoTrace() {
        QFETCH(bool, borderless);
        struct After {
            QImage drawn, shown; // the board's own drawing, and with what lies over it
            QString message, points;
            bool hintShown;
        };
        auto play = [&](bool withHint, After& after) {
            MainWindow& w = start();
            if (borderless) w.menuAction(names::borderlessAction)->trigger();
            queueRoll(w, 4, 4, 7);
            QTest::keyClick(w.rollButton(), Qt::Key_Return);
            if (withHint) {
                const QImage drawn = w.board()->image(), shown = w.board()->grab().toImage();
                w.menuAction(names::hintAction)->trigger();
                QVERIFY(w.hintOverlay()->isVisible());
                QVERIFY(w.board()->image() == drawn);          // nothing drawn on the board
                QVERIFY(w.board()->grab().toImage() != shown); // but the outline is seen
                // in yellow just inside the left edge of the cell to press
                const std::optional<Hint> hint = hintFor(w.sitting());
                QVERIFY(hint);
                const double offset = borderless ? 500 : 0;
                const QPointF edge =
                    w.board()->toPixels(offset + 500 * (hint->press.column - 1),
                                        w.presenter().geometry().centreY(hint->press.row));
                const QImage seen = w.board()->grab().toImage();
                QCOMPARE(
                    seen.pixelColor(((edge + QPointF(3.5, 0)) * seen.devicePixelRatio()).toPoint()),
                    QColor(255, 255, 0));
                QVERIFY(w.messageLabel()->text().startsWith("Gewinnchance "));
                QVERIFY(w.messageLabel()->text().endsWith(" %"));
            }
            QTest::keyClick(w.rollButton(), Qt::Key_W);
            after = {w.board()->image(), w.board()->grab().toImage(), w.messageLabel()->text(),
                     w.pointsLabel()->text(), w.hintOverlay()->isVisible()};
        };
        After plain, hinted;
        play(false, plain);
        play(true, hinted);
        if (QTest::currentTestFailed()) return;
        QVERIFY(hinted.drawn == plain.drawn);
        QVERIFY(hinted.shown == plain.shown);
        QCOMPARE(hinted.message, plain.message);
        QCOMPARE(hinted.points, plain.points);
        QVERIFY(!hinted.hintShown);
    }

    // Whatever the person does next takes the hint away and gives the
    // message line its own text back.
    void everyActionTakesTheHintAway_data() {
        QTest::addColumn<std::function<void(MainWindow&)>>("action");
        using Action = std::function<void(MainWindow&)>;
        auto menu = [](const char* name) {
            return Action([name](MainWindow& w) { w.menuAction(name)->trigger(); });
        };
        QTest::newRow("a key") << Action(
            [](MainWindow& w) { QTest::keyClick(w.rollButton(), Qt::Key_S); });
        QTest::newRow("a click on the board far from the Quib") << Action(
            [](MainWindow& w) { QTest::mouseClick(w.board(), Qt::LeftButton, {}, QPoint(5, 5)); });
        QTest::newRow("the roll button")
            << Action([](MainWindow& w) { QTest::mouseClick(w.rollButton(), Qt::LeftButton); });
        QTest::newRow("new game") << menu(names::newGameAction);
        QTest::newRow("borderless") << menu(names::borderlessAction);
        QTest::newRow("setup") << menu(names::setupAction);
        QTest::newRow("language") << menu(names::languageAction);
        QTest::newRow("the hint again") << menu(names::hintAction);
    }
    void everyActionTakesTheHintAway() {
        QFETCH(std::function<void(MainWindow&)>, action);
        MainWindow& w = start();
        queueRoll(w, 1, 8, 6);
        QTest::keyClick(w.rollButton(), Qt::Key_Return);
        w.menuAction(names::hintAction)->trigger();
        QVERIFY(w.hintOverlay()->isVisible());
        const bool again = QTest::currentDataTag() == QByteArray("the hint again");
        const QString hinted = w.messageLabel()->text();
        action(w);
        QCOMPARE(w.hintOverlay()->isVisible(), again);
        QCOMPARE(w.messageLabel()->text(),
                 again ? hinted : QString::fromStdString(w.presenter().message()));
    }

    // The board tells a screen reader where the pieces stand, after every
    // move and in the current language.
    void boardDescriptionFollowsTheGame() {
        MainWindow& w = start();
        auto description = [&] { return accessibleText(w.board(), QAccessible::Description); };
        QCOMPARE(description(),
                 QString("Quib in Spalte 5, Reihe 9; Steine: Spalte 1 Reihe 1, Spalte 2 Reihe 2, "
                         "Spalte 3 Reihe 3, Spalte 4 Reihe 4, Spalte 5 Reihe 5, Spalte 6 Reihe 4, "
                         "Spalte 7 Reihe 3, Spalte 8 Reihe 2, Spalte 9 Reihe 1"));
        queueRoll(w, 4, 4, 7);
        QTest::keyClick(w.rollButton(), Qt::Key_Return);
        QCOMPARE(accessibleText(w.area(), QAccessible::Description),
                 QString("Letzter Wurf: 4, 4, 7"));
        QTest::keyClick(w.rollButton(), Qt::Key_E); // up and to the right
        QCOMPARE(description(),
                 QString("Quib in Spalte 6, Reihe 8; Steine: Spalte 1 Reihe 1, Spalte 2 Reihe 2, "
                         "Spalte 3 Reihe 3, Spalte 4 Reihe 6, Spalte 5 Reihe 5, Spalte 6 Reihe 4, "
                         "Spalte 7 Reihe 4, Spalte 8 Reihe 2, Spalte 9 Reihe 1"));
        QVERIFY(w.board()->toolTip().contains("Ziffernblock 7 8 9 oder Q W E"));
        w.menuAction(names::languageAction)->trigger();
        QVERIFY(w.board()->toolTip().contains("keypad 7 8 9 or Q W E"));
        QVERIFY(description().startsWith("Quib in column 5, row 9; chips: column 1 row 1, column 2 "
                                         "row 2,"));
        QCOMPARE(accessibleText(w.area(), QAccessible::Description), QString("no throw yet"));
    }

    // The board, the dice area and the hint offer their descriptions as read-only text,
    // which a screen reader reads whole or in pieces.
    void picturesOfferTheirDescriptionsAsText() {
        MainWindow& w = start();
        queueRoll(w, 4, 4, 7);
        QTest::keyClick(w.rollButton(), Qt::Key_Return);
        w.menuAction(names::hintAction)->trigger();
        QVERIFY(!w.hintOverlay()->accessibleDescription().isEmpty());
        for (QWidget* picture : {static_cast<QWidget*>(w.board()), static_cast<QWidget*>(w.area()),
                                 static_cast<QWidget*>(w.hintOverlay())}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(a);
            QAccessibleTextInterface* text = a->textInterface();
            QVERIFY2(text, qPrintable(picture->objectName()));
            const QString said = picture->accessibleDescription();
            QCOMPARE(text->characterCount(), said.size());
            QCOMPARE(text->text(0, text->characterCount()), said);
            QCOMPARE(text->text(5, 12), said.mid(5, 7));
            QCOMPARE(text->text(-3, 1000), said); // out of range: the whole text, no crash
            int start = -1, end = -1;
            const QString word = text->textAtOffset(0, QAccessible::WordBoundary, &start, &end);
            QVERIFY(!word.isEmpty() && !word.contains(QLatin1Char(' ')));
            QCOMPARE(said.left(end), word);
            QVERIFY(a->state().readOnly);
            QVERIFY(!a->editableTextInterface());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w.area())->textInterface()->text(0, 100),
                 QString("Letzter Wurf: 4, 4, 7"));
    }

    void historyBarResetAbove10() {
        MainWindow& w = start();
        PerColumn<int> rolls;
        rolls(5) = 10;
        w.sitting().setHistory(rolls, {});
        queueRoll(w, 5, 2, 8);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QCOMPARE(w.sitting().rollCounts()(5), 0);
        QCOMPARE(w.area()->pixelAt(16 * 5 + 3, 205), QColor(0, 255, 0));
        QCOMPARE(w.area()->pixelAt(16 * 2 + 3, 255), QColor(149, 149, 0));
    }

    void nightAndEmblem() {
        MainWindow& w = start();
        // A click on the free area left of the board, below the labels.
        QTest::mouseClick(w.area(), Qt::LeftButton, {}, w.area()->toPixels(100, 395).toPoint());
        QVERIFY(w.isNight());
        QCOMPARE(w.area()->pixelAt(150, 300), QColor(0, 0, 128));
        QCOMPARE(w.messageLabel()->palette().color(QPalette::Window), QColor(0, 0, 128));
        // The emblem's base runs at y 387 from about 427.9 to 452.1.
        QVERIFY(colourNear(w.area(), 440, 387, 0.6, kRed));
        QVERIFY(colourNear(w.area(), 432, 387, 0.6, kRed));
        // A roll at night draws the new dice green.
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QVERIFY(colourNear(w.area(), 275, 355, 2.5, QColor(0, 255, 0)));
        // The message label's click draws the big emblem: apex at (90, 169).
        QTest::mouseClick(w.messageLabel(), Qt::LeftButton);
        QVERIFY(colourNear(w.area(), 90, 229, 0.6, kRed));
    }

    // A lost game ends with the statistics window, then the money window,
    // then a new game.
    void lossShowsStatisticsAndSettles() {
        MainWindow& w = start(QByteArray("0\r\n0\r\n0\r\n100\r\n5000\r\n0\r\n"));
        setPosition(w, [](Position& p) { p.chipRows(5) = 8; });
        queueRoll(w, 5, 2, 8);
        answerStatistics();
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QTRY_VERIFY(played(w));
        const Results& r = w.sitting().results();
        QCOMPARE(r.lost, 1);
        QCOMPARE(r.total, 1);
        QCOMPARE(r.credit, 4900);
        QVERIFY(w.moneyWindows()->moneyWindowExists());
        QVERIFY(w.moneyWindows()->moneyWindow().isVisible());
        QCOMPARE(w.board()->pixelAt(w.presenter().geometry().centreX(5),
                                    w.presenter().geometry().centreY(9)),
                 kRed);
        QCOMPARE(w.messageLabel()->text(), QString("Würfeln Sie endlich"));
        QCOMPARE(w.statistics()->value(1), QString(" 1"));
    }

    // Every pause of a flash finds its state on the screen: erased, then drawn, a hundred
    // times, in the flash's colour and at the last in the colour it ends in.
    void flashShowsBothStatesAtEveryPause_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QColor>("drawn");
        QTest::addColumn<QColor>("last");
        QTest::newRow("won: the Quib reaches row 1") << "win" << Cell{5, 1} << kBlue << kRed;
        QTest::newRow("lost: a chip reaches the base row")
            << "base row" << Cell{5, 9} << kRed << kBlue;
        QTest::newRow("lost: a chip lands on the Quib") << "hit" << Cell{5, 6} << kRed << kRed;
    }

    void flashShowsBothStatesAtEveryPause() {
        QFETCH(QString, end);
        QFETCH(Cell, cell);
        QFETCH(QColor, drawn);
        QFETCH(QColor, last);

        // The pacing gives blinks a person sees: 6 to 12 of them, each state on the screen
        // for at least 40 ms, the whole flash within 0.6 to 1.5 s.
        constexpr FlashPacing pacing = MainWindow::kFlashPacing;
        QVERIFY(pacing.blinks() >= 6 && pacing.blinks() <= 12);
        QVERIFY(pacing.holdMs >= 40);
        QVERIFY(pacing.milliseconds() >= 600 && pacing.milliseconds() <= 1500);
        FlashWatch& w = start<FlashWatch>();
        w.setFlashPause(1);
        w.cell = cell;
        answerStatistics();
        if (end == "win") {
            setPosition(
                w,
                [](Position& p) {
                    p.quib = {5, 2};
                },
                true);
            clickCell(w, 5, 1);
        } else {
            setPosition(w, [&](Position& p) {
                if (end == "hit") p.quib = {5, 6};
                p.chipRows(5) = end == "hit" ? 5 : 8;
            });
            queueRoll(w, 5, 2, 8);
            QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(played(w));

        // Each held state is on the screen as drawn: erased after the odd ones, drawn after
        // the even ones, the last in the colour the piece keeps.
        QCOMPARE(w.seen.size(), pacing.heldStates());
        QCOMPARE(w.held.back(), 200);
        for (int i = 0; i < w.seen.size(); ++i) {
            const int state = w.held[i];
            const QColor expected = state % 2 == 1 ? kMagenta : state == 200 ? last : drawn;
            QVERIFY2(w.seen[i] == expected,
                     qPrintable(QString("state %1: %2").arg(state).arg(w.seen[i].name())));
        }
        // Meanwhile the game invited no move, and offered no hint.
        QCOMPARE(w.messages, QStringList(w.seen.size(), QString()));
        QCOMPARE(w.hints, QList<bool>(w.seen.size(), false));
    }

    // During a flash the window keeps painting what changes on it, but a press of the close
    // box waits: the flash plays to its end on the screen, then the window closes and the won
    // game is saved.
    void aFlashPaintsOnButACloseWaitsForItsEnd() {
        FlashWatch& w = start<FlashWatch>();
        w.setFlashPause(1);
        w.cell = {5, 1};
        QLabel* points = w.pointsLabel();
        const QPoint inPoints = points->mapTo(&w, QPoint(5, 5));
        QColor pointsSeen;
        qsizetype seenWhen = -1;
        int shown = 0;
        w.pause = [&] {
            shown += w.isVisible();
            if (w.seen.size() == 10) {
                // Within the next pause, made longer: the label turns yellow, the screen is
                // looked at, and the close box is pressed.
                w.setFlashPause(40);
                QTimer::singleShot(0, points, [points] {
                    QPalette yellow = points->palette();
                    yellow.setColor(QPalette::Window, Qt::yellow);
                    points->setPalette(yellow);
                });
                QTimer::singleShot(20, &w, [&] {
                    seenWhen = w.seen.size();
                    pointsSeen = w.screen()
                                     ->grabWindow(w.winId(), inPoints.x(), inPoints.y(), 1, 1)
                                     .toImage()
                                     .pixelColor(0, 0);
                });
                QTimer::singleShot(0, &w, &QWidget::close);
            }
            if (w.seen.size() == 11) w.setFlashPause(1);
        };
        // Should the close never come, the statistics window is answered after a while.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->hide();
        });
        rescue.start(10'000);
        setPosition(
            w,
            [](Position& p) {
                p.quib = {5, 2};
            },
            true);
        clickCell(w, 5, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10'000);

        QCOMPARE(seenWhen, 10);
        QCOMPARE(pointsSeen, QColor(Qt::yellow));
        QCOMPARE(w.seen.size(), MainWindow::kFlashPacing.heldStates());
        QCOMPARE(shown, MainWindow::kFlashPacing.heldStates());
        QVERIFY(!w.isVisible());
        QFile f("Quib_.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.readAll().startsWith("1\r\n0\r\n"), "one game won, none lost");
    }

    // Whatever covers the board and goes again (a tooltip, the options menu, any window of
    // the game) leaves the game as it was: after a roll the player is still to move, the
    // message still asks for the move, and the next press moves the Quib.
    void uncoveringTheBoardChangesNothing_data() {
        QTest::addColumn<QString>("cover");
        for (const char* c : {"tooltip", "options menu", "rules", "dice", "statistics", "money"})
            QTest::newRow(c) << c;
    }
    void uncoveringTheBoardChangesNothing() {
        QFETCH(QString, cover);
        MainWindow& w = start();
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        QVERIFY(w.sitting().playerToMove());
        // Closes the first visible window of `Type` once the event loop runs.
        auto closeSoon = [](auto* typeTag) {
            using Type = std::remove_pointer_t<decltype(typeTag)>;
            QTimer::singleShot(50, [] {
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<Type*>(t); d && d->isVisible()) d->close();
            });
        };
        if (cover == "tooltip") {
            QToolTip::showText(w.board()->mapToGlobal(QPoint(40, 40)), "keys", w.board());
            QTRY_VERIFY(QToolTip::isVisible());
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        } else if (cover == "options menu") {
            QMenu* options = w.menuAction(names::optionsMenu)->menu();
            options->popup(w.board()->mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(options->isVisible());
            QTest::keyClick(options, Qt::Key_Escape);
            QTRY_VERIFY(!options->isVisible());
        } else if (cover == "rules") {
            closeSoon(static_cast<RulesWindow*>(nullptr));
            w.menuAction(names::rulesAction)->trigger();
        } else if (cover == "dice") {
            closeSoon(static_cast<DiceWindow*>(nullptr));
            w.menuAction(names::diceAction)->trigger();
        } else if (cover == "statistics") {
            answerStatistics();
            w.menuAction(names::statisticsAction)->trigger();
        } else {
            QTimer::singleShot(50, [&w] { w.moneyWindows()->moneyWindow().hide(); });
            w.menuAction(names::moneyAction)->trigger();
        }
        QCoreApplication::processEvents();
        QVERIFY(w.sitting().playerToMove());
        QCOMPARE(w.messageLabel()->text(), QString("Sie müssen ziehen"));
        QVERIFY(w.menuAction(names::hintAction)->isEnabled());
        clickCell(w, 5, 8);
        QCOMPARE(w.sitting().position().quib, (Cell{5, 8}));
        const BoardGeometry board = w.presenter().geometry();
        QCOMPARE(w.board()->pixelAt(board.centreX(5), board.centreY(8)), kRed);
    }

    // The language switch sets every caption of its table, in both directions,
    // creates the windows that carry them, and starts a new game.
    void languageSwitchThereAndBack() {
        MainWindow& w = start();
        queueRoll(w, 1, 8, 6);
        QTest::mouseClick(w.rollButton(), Qt::LeftButton);
        auto window = [&](std::string_view name) -> QWidget* {
            if (name == names::mainWindow) return &w;
            if (name == names::statisticsWindow) return w.statistics();
            if (name == names::moneyWindow) return &w.moneyWindows()->moneyWindow();
            if (name == names::reviewWindow) return w.review();
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (name == names::rulesWindow && qobject_cast<RulesWindow*>(t)) return t;
                if (name == names::diceWindow && qobject_cast<DiceWindow*>(t)) return t;
            }
            return nullptr;
        };
        for (Language language : {Language::English, Language::German}) {
            w.menuAction(names::languageAction)->trigger();
            QCOMPARE(w.sitting().language(), language);
            for (const texts::Caption& c : texts::captions) {
                QWidget* f = window(c.window);
                QVERIFY2(f, c.window.data());
                QString shown;
                if (c.control == texts::windowCaption)
                    shown = f->windowTitle();
                else if (c.window == names::mainWindow && c.control != names::rollButton)
                    shown =
                        w.menuAction(QString::fromUtf8(c.control.data(), c.control.size()))->text();
                else
                    shown = f->findChild<QObject*>(
                                 QString::fromUtf8(c.control.data(), c.control.size()))
                                ->property("text")
                                .toString();
                QCOMPARE(shown,
                         QString::fromUtf8(c.text(language).data(), c.text(language).size()));
            }
            QCOMPARE(w.messageLabel()->text(),
                     QString(language == Language::German ? "Würfeln Sie endlich" : "Play dice"));
            QCOMPARE(w.menuAction(names::setupAction)->text(),
                     QString(language == Language::German ? "&T-Aufstellung" : "&T-Setting up"));
            QVERIFY(!w.sitting().playerToMove());
            QCOMPARE(w.sitting().position().quib.row, 9);
            // No access key is taken twice on one level of the real menus: the menu bar,
            // the game menu and the options menu, in either language.
            QStringList clashes;
            const QList<QMenu*> menus = w.menuBar()->findChildren<QMenu*>();
            for (QWidget* level :
                 QList<QWidget*>{w.menuBar()} + QList<QWidget*>(menus.begin(), menus.end())) {
                QSet<QChar> keys;
                for (QAction* a : level->actions()) {
                    const qsizetype amp = a->text().indexOf('&');
                    if (amp < 0) continue;
                    const QChar key = a->text().at(amp + 1).toLower();
                    if (keys.contains(key)) clashes << QString(key);
                    keys.insert(key);
                }
            }
            QCOMPARE(clashes, QStringList{});
        }
        // After a switch there and back the statistics bear the table's German texts.
        QCOMPARE(w.statistics()->label(0), QString("gewonnene Partien"));
    }

    void exitWritesTheResults() {
        MainWindow& w = start(QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n"));
        w.sitting().start({3, 5, 8, 20, 4000, 7}); // seven points won since the start
        w.menuAction(names::exitAction)->trigger();
        QFile f("Quib_.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("3\r\n5\r\n8\r\n20\r\n4000\r\n7\r\n"));
        QVERIFY(!w.isVisible());
    }

    // An unusable results file is kept aside and the person is told.
    void unusableResultsAreReported() {
        QString told;
        QTimer::singleShot(50, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(t)) {
                    told = m->text();
                    m->accept();
                }
        });
        MainWindow& w = start(QByteArray("3\r\nabc\r\n"));
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(told.contains("Quib_.dat.bak"));
        QVERIFY(QFile::exists("Quib_.dat.bak"));
        QCOMPARE(w.sitting().results().credit, 5000);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
