#include "main_window.h"

#include "accessible.h"
#include "board_keys.h"
#include "hint_overlay.h"
#include "look.h"
#include "message_width.h"
#include "money_windows.h"
#include "present/looks.h"
#include "present/pictures.h"
#include "surface.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "zoom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace quib {

namespace {

// The face and the colours of a control of the window, as its look has them.
QFont fontOf(const char* control) {
    const looks::Look& look = looks::of(names::mainWindow, control);
    return sansFont(look.points, look.bold);
}
void setLookColours(QWidget* widget, const char* control) {
    const looks::Look& look = looks::of(names::mainWindow, control);
    setColours(widget, Surface::toQColor(*look.back), Surface::toQColor(*look.text));
}

const QColor kDay = Surface::toQColor(pictures::kDay); // the window's day background
const QColor kBoardBackground = Surface::toQColor(pictures::kBoardBackground);

} // namespace

MainWindow::MainWindow(const QString& resultsPath)
    : MainWindow(std::make_unique<ResultsFile>(resultsPath.toStdString()),
                 std::make_unique<GamesFile>(GamesFile::besideResults(resultsPath.toStdString()))) {
}

MainWindow::MainWindow(std::unique_ptr<ResultsStore> store)
    : MainWindow(std::move(store), std::make_unique<MemoryGames>()) {}

MainWindow::MainWindow(std::unique_ptr<ResultsStore> store, std::unique_ptr<GamesKeeper> games)
    : shell_(*this), model_(shell_, std::move(store), std::move(games)) {
    buildWindow();
    buildMenu();
    frame_->offerSizes(menuBar()->findChild<QMenu*>(names::optionsMenu)); // after the game's
    model_.setDecimalSeparator(QLocale().decimalPoint().toStdString());
    model_.start();
    shell_.describeControls();
    placeWindow();
}

void MainWindow::buildWindow() {
    setObjectName(names::mainWindow);
    setWindowTitle(qs(texts::mainTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(sansFont(8.25, true));

    // The inner area, with a scale of 495 x 400 window units.
    area_ = new Surface(this);
    area_->setObjectName(names::diceArea);
    area_->setFixedSize(rectOf(areas::freeArea).size());
    area_->setFont(sansFont(8.25, true));
    area_->canvas().setFontSize(8.25);
    area_->canvas().setFontBold(true);
    area_->canvas().setScale(kWidth, kHeight);
    area_->setBackColor(kDay);
    area_->canvas().setForeColor(Surface::toRgba(Qt::black));
    area_->setPersistent(false); // until the first board paint
    // The area at any size: the frame zooms it to fit and centres it.
    frame_ = new ZoomFrame(
        area_, [this] { return Surface::toQColor(area_->canvas().backColor()); }, this);
    setCentralWidget(frame_);
    frame_->onZoomed([this](double) {
        if (hintOverlay_->isVisible()) hintOverlay_->setGeometry(board_->rect());
    });
    connect(area_, &Surface::clicked, this, [this] { model_.clickFreeArea(); });

    rollButton_ =
        new QPushButton(qs(texts::caption(names::mainWindow, names::rollButton)->de), area_);
    rollButton_->setObjectName(names::rollButton);
    rollButton_->setGeometry(rectOf(areas::rollButton));
    rollButton_->setFont(fontOf(names::rollButton));
    connect(rollButton_, &QPushButton::clicked, this, [this] { model_.roll(); });

    board_ = new Surface(area_);
    board_->setObjectName(names::board);
    board_->setGeometry(rectOf(areas::boardAtStart));
    board_->setFont(sansFont(8.25, false));
    board_->setBackColor(kBoardBackground);
    board_->canvas().setForeColor(Surface::toRgba(Qt::black));
    board_->setPersistent(false);
    board_->setFocusPolicy(Qt::TabFocus);
    // The board's paint only draws: the game stays as it is.
    connect(board_, &Surface::paintRequested, this, [this] { model_.paintBoard(); });
    connect(board_, &Surface::mousePressed, this,
            [this](Qt::MouseButton, double x, double y) { model_.pressAt(x, y); });
    hintOverlay_ = new HintOverlay(board_);
    zoom::followParent(hintOverlay_);
    // The pictures say in words where things stand, as text a screen reader can move through.
    for (QWidget* picture : {static_cast<QWidget*>(area_), static_cast<QWidget*>(board_),
                             static_cast<QWidget*>(hintOverlay_)})
        offerDescriptionAsText(picture);

    pointsLabel_ = new QLabel(area_);
    pointsLabel_->setObjectName(names::pointsLabel);
    pointsLabel_->setGeometry(rectOf(areas::points));
    pointsLabel_->setFont(fontOf(names::pointsLabel));
    pointsLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pointsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLookColours(pointsLabel_, names::pointsLabel);

    messageLabel_ = new QLabel(qs(texts::messageDraft), area_);
    messageLabel_->setObjectName(names::messageLabel);
    messageLabel_->setGeometry(rectOf(areas::message));
    messageLabel_->setFont(fontOf(names::messageLabel));
    // The label reaches towards the board as far as its longest message needs.
    messageLabel_->resize(messageLabelWidth(*messageLabel_), messageLabel_->height());
    setLookColours(messageLabel_, names::messageLabel);
    messageLabel_->installEventFilter(this);
    for (const ControlText& c : kControlTexts) // the labels, after their captions
        if (auto* label = findChild<QLabel*>(c.control))
            nameWithCaption(label, [this, c] {
                return qs(texts::named(c.text, sitting().language()).value_or(""));
            });

    setTabOrder(rollButton_, board_);
    rollButton_->setFocus();

    moneyWindows_ = new MoneyWindows(model_.presenter(), this);
    qApp->installEventFilter(this);
}

// The menu bar as the model lays it out; each entry is one of its commands.
void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(names::menuBar);
    bar->setFont(sansFont(8.25, false));
    for (const MenuEntry& e : kMenuBar) {
        const QString caption = qs(model_.caption(names::mainWindow, e.name));
        QWidget* in = e.menu ? bar->findChild<QMenu*>(e.menu) : static_cast<QWidget*>(bar);
        QAction* action;
        if (e.kind == MenuEntry::Kind::Menu) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(e.name);
            action = menu->menuAction();
        } else {
            action = new QAction(caption, in);
            connect(action, &QAction::triggered, this, [this, e] { model_.command(e.name); });
            action->setCheckable(e.kind == MenuEntry::Kind::Check);
            in->addAction(action);
        }
        action->setObjectName(e.name);
    }
}

double MainWindow::zoom() const {
    return frame_->zoom();
}

void MainWindow::zoomTo(double zoom) {
    frame_->zoomWindowTo(zoom);
}

bool MainWindow::playing() const {
    return shell_.playing();
}

QAction* MainWindow::menuAction(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The window's outer frame stands at 1/4.4 of the screen's width from the
// left and a fifth of its height from the top. Its inner area at 100 % is
// given rather than its outer size, since frames and menu bars differ between
// window systems. The size is settled before the place is given: move() names
// the frame's place, but a window resized between the move and its first
// showing is placed by its inner area.
void MainWindow::placeWindow() {
    layout()->activate();
    resize(sizeHint());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(static_cast<int>(screen.width() / 4.4), screen.height() / 5);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Problems found before the window showed are told over it.
    if (shell_.holdsProblems()) QTimer::singleShot(0, this, [this] { shell_.showHeldProblems(); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pressKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == messageLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        messageLabel_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        model_.clickMessageLabel();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- keys ---------------------------------------------------------------------------

bool MainWindow::pressKey(QObject* receiver, const QKeyEvent& key) {
    const KeyCommand command = windowKeyCommandOf(*this, receiver, key, *rollButton_);
    if (command.kind == KeyCommand::Kind::None) return false;
    if (key.isAutoRepeat()) return true; // a held key presses once
    if (command.kind == KeyCommand::Kind::Step)
        model_.pressStep(command.step);
    else
        rollButton_->click();
    return true;
}

// --- the end --------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    if (playing()) { // the end of the game is saved, not its middle
        shell_.closeWhenPlayed();
        event->ignore();
        return;
    }
    saveAndQuit();
    event->accept();
}

// Writes the results, closes every window and ends the program. A failed
// write has been shown to the person before the program ends.
void MainWindow::saveAndQuit() {
    if (quitting_) return;
    quitting_ = true;
    shell_.holdProblems();
    model_.save();
    shell_.showHeldProblems();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace quib
