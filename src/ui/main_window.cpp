#include "main_window.h"

#include "accessible.h"
#include "board_keys.h"
#include "dice_window.h"
#include "hint_overlay.h"
#include "look.h"
#include "money_rules_window.h"
#include "money_windows.h"
#include "players/game_review.h"
#include "present/pictures.h"
#include "review_window.h"
#include "rules_window.h"
#include "statistics_window.h"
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
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace quib {

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

const QColor kDay = Surface::toQColor(pictures::kDay); // the window's day background
const QColor kNight = Surface::toQColor(pictures::kNight);
const QColor kBoardBackground = Surface::toQColor(pictures::kBoardBackground);

} // namespace

MainWindow::MainWindow(const QString& resultsPath)
    : MainWindow(std::make_unique<ResultsFile>(resultsPath.toStdString()),
                 std::make_unique<GamesFile>(GamesFile::besideResults(resultsPath.toStdString()))) {
}

MainWindow::MainWindow(std::unique_ptr<ResultsStore> store)
    : MainWindow(std::move(store), std::make_unique<MemoryGames>()) {}

MainWindow::MainWindow(std::unique_ptr<ResultsStore> store, std::unique_ptr<GamesKeeper> games)
    : model_(*this, std::move(store), std::move(games)) {
    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    holdTimer_->setTimerType(Qt::PreciseTimer);
    connect(holdTimer_, &QTimer::timeout, this, &MainWindow::playTimeline);
    buildWindow();
    buildMenu();
    frame_->offerSizes(menuBar()->findChild<QMenu*>(names::optionsMenu)); // after the game's
    model_.setDecimalSeparator(QLocale().decimalPoint().toStdString());
    model_.start();
    describeControls();
    placeWindow();
}

MainWindow::~MainWindow() {
    delete statisticsWindow_;
    delete rulesWindow_;
    delete diceWindow_;
    delete reviewWindow_;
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
    rollButton_->setFont(sansFont(12, true));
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
    pointsLabel_->setFont(sansFont(12, true));
    pointsLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pointsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(pointsLabel_, Qt::black, rgb(0, 255, 255));

    messageLabel_ = new QLabel(qs(texts::messageDraft), area_);
    messageLabel_->setObjectName(names::messageLabel);
    messageLabel_->setGeometry(rectOf(areas::message));
    messageLabel_->setFont(sansFont(9.75, false));
    // The label reaches towards the board as far as its longest message needs.
    int labelWidth = messageLabel_->width();
    for (const texts::Text* t :
         {&texts::rollPrompt, &texts::movePrompt, &texts::youWin, &texts::youLost})
        for (Language language : {Language::German, Language::English})
            labelWidth = std::max(
                labelWidth, messageLabel_->fontMetrics().horizontalAdvance(qs((*t)(language))) + 2);
    for (Language language : {Language::German, Language::English}) // and the hint's place
        labelWidth = std::max(labelWidth, messageLabel_->fontMetrics().horizontalAdvance(
                                              qs(texts::hintChance(language)).arg(100)) +
                                              2);
    messageLabel_->resize(labelWidth, messageLabel_->height());
    setColours(messageLabel_, kDay, rgb(255, 0, 0));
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

ReviewWindow* MainWindow::review() const {
    return reviewWindow_;
}

void MainWindow::openReview() {
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->setReview(model_.reviewLastGame(), sitting().language(), isNight());
    reviewWindow_->exec();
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
    if (!pendingProblems_.empty()) QTimer::singleShot(0, this, &MainWindow::showFileProblems);
}

// --- the window's shell: what the model hands it --------------------------------------

Canvas& MainWindow::areaCanvas() {
    return area_->canvas();
}

Canvas& MainWindow::boardCanvas() {
    return board_->canvas();
}

// The free area keeps its drawing from the first board on, which stands in its own place.
void MainWindow::placeBoard() {
    area_->update();
    area_->setPersistent(true);
    zoom::place(board_, rectOf(areas::boardDrawn()));
}

void MainWindow::showText(TextField field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    switch (field) {
    case TextField::Message:
        messageLabel_->setText(shown);
        break;
    case TextField::Points:
        pointsLabel_->setText(shown);
        break;
    case TextField::SetupCaption:
        menuAction(names::setupAction)->setText(shown);
        break;
    case TextField::MoneyMessage:
        moneyWindows_->setMessage(shown);
        break;
    case TextField::Bet:
        moneyWindows_->showBet(shown);
        break;
    case TextField::Credit:
        moneyWindows_->showCredit(shown);
        break;
    }
}

void MainWindow::checkBorderless(bool on) {
    menuAction(names::borderlessAction)->setChecked(on);
}

void MainWindow::changeLanguage(Language language) {
    for (const texts::Caption& c : texts::captions) {
        if (c.window != names::mainWindow) continue;
        const QString text = qs(c.text(language));
        if (c.control == names::rollButton)
            rollButton_->setText(text);
        else if (QAction* a = menuAction(qs(c.control)))
            a->setText(text);
    }
    // The other windows with captions of the switch exist from now on.
    ensureStatisticsWindow().applyLanguage(language);
    if (!rulesWindow_) rulesWindow_ = new RulesWindow(sitting(), this);
    rulesWindow_->applyLanguage(language);
    if (!diceWindow_) diceWindow_ = new DiceWindow(sitting(), this);
    diceWindow_->applyLanguage(language);
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->applyLanguage(language);
    moneyWindows_->applyLanguage(language);
    if (MoneyRulesWindow* rules = moneyWindows_->rulesWindow()) rules->describeLines();
    describeControls();
}

void MainWindow::describe(Described control, const std::string& text) {
    QWidget* described = control == Described::Board      ? static_cast<QWidget*>(board_)
                         : control == Described::DiceArea ? static_cast<QWidget*>(area_)
                                                          : hintOverlay_;
    described->setAccessibleDescription(QString::fromStdString(text));
}

void MainWindow::showNight() {
    setColours(messageLabel_, kNight, rgb(255, 0, 0));
}

void MainWindow::enableHint(bool on) {
    menuAction(names::hintAction)->setEnabled(on);
}

bool MainWindow::playing() const {
    return holdTimer_->isActive();
}

// A flash shows as blinks a person can follow (see FlashPacing): each held state is put on the
// screen and stays there for its time while the window goes on painting, and the person's
// input is refused. Once everything is shown a close that came meanwhile is carried out.
void MainWindow::playTimeline() {
    using namespace std::chrono;
    if (playing() || inPlay_) return; // the timer, or the loop below, plays what is new
    inPlay_ = true;
    while (const std::optional<Timeline::Hold> hold = model_.play()) {
        if (flashHoldMs_ <= 0 || !board_->isVisible()) continue;
        board_->repaint(); // on the screen now, not at the next paint
        heldOnScreen(hold->state);
        const double now =
            duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        const double left = model_.holdEnd(now, flashHoldMs_) - now;
        holdTimer_->start(static_cast<int>(std::max(std::ceil(left), 0.0)));
        inPlay_ = false;
        return;
    }
    inPlay_ = false;
    if (std::exchange(closeWhenPlayed_, false)) close();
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

// --- keys, the hint and what a screen reader says ------------------------------------

bool MainWindow::pressKey(QObject* receiver, const QKeyEvent& key) {
    // Only keys meant for this window's board and button: not those of a
    // menu (opened, or the menu bar after Alt), nor of another window.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != this || QApplication::activePopupWidget()) return false;
    const KeyCommand command = keyCommandOf(key.key(), key.modifiers());
    if (command.kind == KeyCommand::Kind::None) return false;
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        // The menu bar walked by keyboard keeps its keys while it shows an entry. Menus closed
        // with Esc can leave it holding the focus with nothing shown: then the keys are the
        // board's again, and the focus goes back to the game.
        if (bar->activeAction() || !bar->hasFocus()) return false;
        rollButton_->setFocus(Qt::OtherFocusReason);
    }
    if (key.isAutoRepeat()) return true; // a held key presses once
    if (command.kind == KeyCommand::Kind::Step)
        model_.pressStep(command.step);
    else
        rollButton_->click();
    return true;
}

void MainWindow::showHint(const HintView& hint) {
    auto cellRect = [this](const BoardBox& b) {
        // In the board's design pixels: the outline is drawn at the window's zoom.
        const double z = board_->zoom();
        return QRectF(board_->toPixels(b.left, b.top) / z, board_->toPixels(b.right, b.bottom) / z);
    };
    std::optional<QRectF> arrival;
    if (hint.arrival) arrival = cellRect(*hint.arrival);
    hintOverlay_->showCells(cellRect(hint.press), arrival);
}

void MainWindow::hideHint() {
    hintOverlay_->hide();
}

// What a screen reader is told of the controls, as the model has it.
void MainWindow::describeControls() {
    const Language language = sitting().language();
    for (const ControlText& c : kControlTexts) {
        auto* control = findChild<QWidget*>(c.control);
        if (!control || qobject_cast<QLabel*>(control)) continue; // the labels name themselves
        const QString text = qs(texts::named(c.text, language).value_or(""));
        if (c.kind == ControlText::Kind::Name) control->setAccessibleName(text);
        if (c.kind == ControlText::Kind::Description) control->setAccessibleDescription(text);
        if (c.kind == ControlText::Kind::ToolTip) control->setToolTip(text);
    }
    // A menu is named as its entry in the menu bar.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
}

// --- other windows ---------------------------------------------------------------

StatisticsWindow* MainWindow::statistics() const {
    return statisticsWindow_;
}

StatisticsWindow& MainWindow::ensureStatisticsWindow() {
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(model_.presenter(), this);
        statisticsWindow_->setWindowModality(Qt::ApplicationModal);
        connect(statisticsWindow_, &StatisticsWindow::closed, this,
                [this] { model_.statisticsClosed(); });
    }
    return *statisticsWindow_;
}

// Modal, but nothing waits for it here: its close reports back to the presenter.
void MainWindow::showStatistics() {
    ensureStatisticsWindow().show();
}

void MainWindow::showMoneyWindow() {
    moneyWindows_->showModeless();
}

void MainWindow::openWindow(ShellWindow window) {
    switch (window) {
    case ShellWindow::Review:
        openReview();
        break;
    case ShellWindow::Rules:
        if (!rulesWindow_) rulesWindow_ = new RulesWindow(sitting(), this);
        rulesWindow_->exec();
        break;
    case ShellWindow::Dice:
        if (!diceWindow_) diceWindow_ = new DiceWindow(sitting(), this);
        diceWindow_->exec();
        break;
    case ShellWindow::Money:
        moneyWindows_->showModal();
        break;
    }
}

// --- the results file and the end --------------------------------------------------

// Told at once in a window of its own, without waiting for it in the middle of what the game
// shows; before the window is shown, and on leaving, the problems wait for showFileProblems.
void MainWindow::tellFileProblem(const std::string& title, const std::string& text) {
    if (!isVisible() || quitting_) {
        pendingProblems_.emplace_back(title, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void MainWindow::showFileProblems() {
    while (!pendingProblems_.empty()) {
        const auto [title, text] = pendingProblems_.front();
        pendingProblems_.erase(pendingProblems_.begin());
        QMessageBox::warning(isVisible() ? this : nullptr, QString::fromStdString(title),
                             QString::fromStdString(text));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (playing()) { // the end of the game is saved, not its middle
        closeWhenPlayed_ = true;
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
    model_.save();
    showFileProblems();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace quib
