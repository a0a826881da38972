#include "main_window.h"

#include "accessible.h"
#include "board_keys.h"
#include "dice_window.h"
#include "hint_overlay.h"
#include "look.h"
#include "money_rules_window.h"
#include "money_windows.h"
#include "players/game_review.h"
#include "players/hint.h"
#include "present/pictures.h"
#include "present/window_texts.h"
#include "review_window.h"
#include "rules_window.h"
#include "statistics_window.h"
#include "surface.h"
#include "texts/names.h"
#include "texts/texts.h"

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
    : store_(std::move(store)), games_(std::move(games)), presenter_(sitting_, *store_, timeline_),
      boardLeft_(areas::boardAtStart.left) {
    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    holdTimer_->setTimerType(Qt::PreciseTimer);
    connect(holdTimer_, &QTimer::timeout, this, &MainWindow::playTimeline);
    timeline_.onComposed([this] { playTimeline(); });
    buildWindow();
    buildMenu();
    const QString separator = QLocale().decimalPoint();
    if (separator.size() == 1 && separator[0].unicode() < 128)
        presenter_.setDecimalSeparator(separator[0].toLatin1());
    presenter_.keepGamesIn(games_.get());
    presenter_.start();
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
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(8.25, true));

    // The inner area, with a scale of 495 x 400 window units.
    area_ = new Surface(this);
    area_->setObjectName(names::diceArea);
    area_->setFixedSize(rectOf(areas::freeArea).size());
    area_->setFont(sansFont(8.25, true));
    area_->setFontSize(8.25);
    area_->setFontBold(true);
    area_->setScale(kWidth, kHeight);
    area_->setBackColor(kDay);
    area_->setForeColor(Qt::black);
    area_->setPersistent(false); // until the first board paint
    setCentralWidget(area_);
    connect(area_, &Surface::clicked, this, [this] { act([this] { clickFreeArea(); }); });

    rollButton_ =
        new QPushButton(qs(texts::caption(names::mainWindow, names::rollButton)->de), area_);
    rollButton_->setObjectName(names::rollButton);
    rollButton_->setGeometry(rectOf(areas::rollButton));
    rollButton_->setFont(sansFont(12, true));
    connect(rollButton_, &QPushButton::clicked, this,
            [this] { act([this] { presenter_.roll(random_); }); });

    board_ = new Surface(area_);
    board_->setObjectName(names::board);
    board_->setGeometry(rectOf(areas::boardAtStart));
    board_->setFont(sansFont(8.25, false));
    board_->setBackColor(kBoardBackground);
    board_->setForeColor(Qt::black);
    board_->setPersistent(false);
    board_->setFocusPolicy(Qt::TabFocus);
    // The board's paint only draws: the game stays as it is.
    connect(board_, &Surface::paintRequested, this, [this] { presenter_.paintBoard(); });
    connect(board_, &Surface::mousePressed, this,
            [this](Qt::MouseButton, double x, double y) { act([&] { pressBoard(x, y); }); });
    hintOverlay_ = new HintOverlay(board_);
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
    nameWithCaption(pointsLabel_, [this] { return qs(texts::pointsName(sitting_.language())); });
    nameWithCaption(messageLabel_, [this] { return qs(texts::messageName(sitting_.language())); });

    setTabOrder(rollButton_, board_);
    rollButton_->setFocus();

    moneyWindows_ = new MoneyWindows(presenter_, this);
    qApp->installEventFilter(this);
}

void MainWindow::buildMenu() {
    auto cap = [](const char* control) {
        return qs(texts::caption(names::mainWindow, control)->de);
    };
    QMenuBar* bar = menuBar();
    bar->setFont(sansFont(8.25, false));
    gameMenu_ = bar->addMenu(cap(names::gameMenu));
    gameMenu_->setObjectName(names::gameMenu);
    // Each entry is an action of the person: see act().
    auto acting = [this](auto action) { return [this, action] { act(action); }; };
    newGameAction_ = gameMenu_->addAction(cap(names::newGameAction), this,
                                          acting([this] { presenter_.newGame(); }));
    reviewAction_ =
        gameMenu_->addAction(cap(names::reviewAction), this, acting([this] { openReview(); }));
    exitAction_ = gameMenu_->addAction(cap(names::exitAction), this, [this] { close(); });
    optionsMenu_ = bar->addMenu(cap(names::optionsMenu));
    borderlessAction_ = optionsMenu_->addAction(cap(names::borderlessAction), this,
                                                acting([this] { presenter_.toggleBorderless(); }));
    borderlessAction_->setCheckable(true);
    setupAction_ = optionsMenu_->addAction(qs(texts::toTSetup.de), this,
                                           acting([this] { presenter_.toggleSetup(); }));
    statisticsAction_ = optionsMenu_->addAction(cap(names::statisticsAction), this,
                                                acting([this] { presenter_.openStatistics(); }));
    rulesAction_ = bar->addAction(cap(names::rulesAction), this, acting([this] {
                                      if (!rulesWindow_)
                                          rulesWindow_ = new RulesWindow(sitting_, this);
                                      rulesWindow_->exec();
                                  }));
    diceAction_ = bar->addAction(cap(names::diceAction), this, acting([this] {
                                     if (!diceWindow_) diceWindow_ = new DiceWindow(sitting_, this);
                                     diceWindow_->exec();
                                 }));
    moneyAction_ = bar->addAction(cap(names::moneyAction), this,
                                  acting([this] { moneyWindows_->showModal(); }));
    languageAction_ = bar->addAction(cap(names::languageAction), this,
                                     acting([this] { presenter_.toggleLanguage(); }));
    hintAction_ = bar->addAction(cap(names::hintAction), this, acting([this] { askHint(); }));

    const std::pair<QAction*, const char*> names[] = {
        {gameMenu_->menuAction(), names::gameMenu},
        {newGameAction_, names::newGameAction},
        {exitAction_, names::exitAction},
        {reviewAction_, names::reviewAction},
        {optionsMenu_->menuAction(), names::optionsMenu},
        {borderlessAction_, names::borderlessAction},
        {setupAction_, names::setupAction},
        {statisticsAction_, names::statisticsAction},
        {rulesAction_, names::rulesAction},
        {diceAction_, names::diceAction},
        {moneyAction_, names::moneyAction},
        {languageAction_, names::languageAction},
        {hintAction_, names::hintAction}};
    for (auto [a, n] : names) a->setObjectName(n);
}

ReviewWindow* MainWindow::review() const {
    return reviewWindow_;
}

void MainWindow::openReview() {
    std::optional<GameReview> review;
    if (!games_->games().empty()) review = reviewGame(games_->games().back());
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->setReview(std::move(review), sitting_.language(), isNight());
    reviewWindow_->exec();
}

QAction* MainWindow::menuAction(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The window's outer frame stands at a quarter of the screen's width from the
// left and a fifth of its height from the top. Its inner area is fixed rather
// than its outer size, since frames and menu bars differ between window
// systems. The size is settled before the place is given: move() names the
// frame's place, but a window resized between the move and its first showing
// (the fixed layout's first pass would do it) is placed by its inner area.
void MainWindow::placeWindow() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(static_cast<int>(screen.width() / 4.4), screen.height() / 5);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!pendingProblems_.empty()) QTimer::singleShot(0, this, &MainWindow::showFileProblems);
}

// --- the game's view: the main window ------------------------------------------

void MainWindow::clearArea() {
    area_->cls();
    shownRoll_.reset();
    describeDiceArea();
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
        setupAction_->setText(shown);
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
    borderlessAction_->setChecked(on);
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
    if (!rulesWindow_) rulesWindow_ = new RulesWindow(sitting_, this);
    rulesWindow_->applyLanguage(language);
    if (!diceWindow_) diceWindow_ = new DiceWindow(sitting_, this);
    diceWindow_->applyLanguage(language);
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(this);
    reviewWindow_->applyLanguage(language);
    moneyWindows_->applyLanguage(language);
    if (MoneyRulesWindow* rules = moneyWindows_->rulesWindow()) rules->describeLines();
    describeControls();
}

// --- the board -------------------------------------------------------------------

void MainWindow::drawBoardGrid(bool borderless) {
    area_->update();
    area_->setPersistent(true);
    boardLeft_ = pictures::kBoardLeft;
    board_->move(rectOf(areas::boardDrawn()).topLeft());
    pictures::boardGrid(board_->canvas(), borderless);
}

void MainWindow::drawPiece(Cell cell, Piece how) {
    pictures::piece(board_->canvas(), presenter_.geometry(), cell, how);
    if (how != Piece::Erase) describeBoard();
}

// The game has ended on the screen: the hint's entry is off and the message line invites no
// move until the next game.
void MainWindow::flashStarts() {
    hintOverlay_->hide();
    hintAction_->setEnabled(false);
    messageLabel_->clear();
}

bool MainWindow::playing() const {
    return holdTimer_->isActive();
}

// A flash shows as blinks a person can follow (see FlashPacing): each held state is put on the
// screen and stays there for its time while the window goes on painting, and the person's
// input is refused. The holds of one flash keep a beat, so that the time the painting takes
// does not add up; a hold long after the last one starts a new beat. Once everything is shown
// the hint's entry follows the turn, and a close that came meanwhile is carried out.
void MainWindow::playTimeline() {
    using namespace std::chrono;
    if (playing() || inPlay_) return; // the timer, or the loop below, plays what is new
    inPlay_ = true;
    while (const std::optional<Timeline::Hold> hold = timeline_.playUntilHold(*this)) {
        if (flashHoldMs_ <= 0 || !board_->isVisible()) continue;
        board_->repaint(); // on the screen now, not at the next paint
        heldOnScreen(hold->state);
        const milliseconds pause(flashHoldMs_);
        if (steady_clock::now() > flashBeat_ + pause) flashBeat_ = steady_clock::now();
        flashBeat_ += pause;
        const milliseconds left = ceil<milliseconds>(flashBeat_ - steady_clock::now());
        holdTimer_->start(std::max(left, milliseconds(0)));
        inPlay_ = false;
        return;
    }
    inPlay_ = false;
    hintAction_->setEnabled(sitting_.playerToMove() && !presenter_.awaitsStatistics());
    if (std::exchange(closeWhenPlayed_, false)) close();
}

void MainWindow::drawColumnNumbers() {
    pictures::columnNumbers(area_->canvas());
}

// --- the roll display ----------------------------------------------------------

bool MainWindow::isNight() const {
    return pictures::isNight(area_->canvas());
}

void MainWindow::drawDice(const Roll& erased, const Roll& drawn) {
    pictures::dice(area_->canvas(), erased, drawn);
    shownRoll_ = drawn;
    describeDiceArea();
}

void MainWindow::drawSquares(const PerRollPlace<int>& d, const Roll& roll) {
    pictures::squares(area_->canvas(), d, roll);
}

void MainWindow::drawHistoryBar(int i, HistoryBar bar, int height, bool erase) {
    pictures::historyBar(area_->canvas(), i, bar, height, erase);
}

void MainWindow::drawHistoryFrame() {
    pictures::historyFrame(area_->canvas());
}

void MainWindow::drawRollMarkers(const Roll& roll, int pairNumber) {
    pictures::rollMarkers(area_->canvas(), boardLeft_, sitting_.position().borderless, roll,
                          pairNumber);
}

// --- night colours and the emblem ------------------------------------------------

void MainWindow::clickFreeArea() {
    pictures::night(area_->canvas());
    setColours(messageLabel_, kNight, rgb(255, 0, 0));
}

void MainWindow::clickMessageLabel() {
    pictures::messageEmblem(area_->canvas());
}

void MainWindow::drawPassEmblem() {
    pictures::passEmblem(area_->canvas());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pressKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == messageLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        messageLabel_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        act([this] { clickMessageLabel(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- keys, the hint and what a screen reader says ------------------------------------

template <typename Action> void MainWindow::act(Action&& action) {
    if (playing()) return; // a flash is showing: the person's input is refused
    presenter_.clearHint();
    action(); // what the presenter composes is played as it is composed
}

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
        act([&] { pressStep(command.step); });
    else
        rollButton_->click();
    return true;
}

// What a click at the centre of that cell does. Beyond the bordered board's
// edge such a press lies outside the board, and nothing happens; the
// borderless board's margins take it round to the other side.
void MainWindow::pressStep(BoardStep step) {
    const Cell quib = sitting_.position().quib;
    presenter_.press({quib.column + step.dc, quib.row + step.dr});
}

// The board reports presses in its units; the cell under one is the press.
void MainWindow::pressBoard(double x, double y) {
    const std::optional<Cell> cell =
        presenter_.geometry().cellAt(static_cast<float>(x), static_cast<float>(y));
    if (cell) presenter_.press(*cell);
}

// The best player's move now: an outline on the layer over the board, its
// chance to win in the message line's place, and both for a screen reader.
void MainWindow::askHint() {
    if (!sitting_.playerToMove()) return;
    const std::optional<Hint> found = hintFor(sitting_);
    if (!found) return; // only a broken build has no table to ask
    presenter_.showHint(found->press, found->arrival, found->chanceToWin);
}

void MainWindow::showHint(const HintView& hint) {
    auto cellRect = [this](const BoardBox& b) {
        return QRectF(board_->toPixels(b.left, b.top), board_->toPixels(b.right, b.bottom));
    };
    std::optional<QRectF> arrival;
    if (hint.arrival) arrival = cellRect(*hint.arrival);
    hintOverlay_->showCells(cellRect(hint.press), arrival);
    hintOverlay_->setAccessibleDescription(QString::fromStdString(hint.description));
    messageLabel_->setText(QString::fromStdString(hint.chance));
}

void MainWindow::clearHint() {
    hintOverlay_->hide();
}

void MainWindow::describeControls() {
    const Language language = sitting_.language();
    rollButton_->setAccessibleDescription(qs(texts::rollDescription(language)));
    board_->setAccessibleName(qs(texts::boardName(language)));
    board_->setToolTip(qs(texts::boardKeys(language)));
    area_->setAccessibleName(qs(texts::diceAreaName(language)));
    hintOverlay_->setAccessibleName(qs(texts::hintName(language)));
    menuBar()->setAccessibleName(qs(texts::menuBarName(language)));
    // A menu is named as its entry in the menu bar.
    for (QMenu* menu : {gameMenu_, optionsMenu_})
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
    describeBoard();
    describeDiceArea();
}

// Where the Quib and every chip stand. Each drawn piece calls it; the text
// only changes, and a screen reader only hears of it, when a piece moved.
void MainWindow::describeBoard() {
    board_->setAccessibleDescription(
        QString::fromStdString(boardDescription(sitting_.position(), sitting_.language())));
}

void MainWindow::describeDiceArea() {
    area_->setAccessibleDescription(
        QString::fromStdString(diceAreaDescription(shownRoll_, sitting_.language())));
}

// --- other windows ---------------------------------------------------------------

StatisticsWindow* MainWindow::statistics() const {
    return statisticsWindow_;
}

StatisticsWindow& MainWindow::ensureStatisticsWindow() {
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(presenter_, this);
        statisticsWindow_->setWindowModality(Qt::ApplicationModal);
        connect(statisticsWindow_, &StatisticsWindow::closed, this,
                [this] { presenter_.statisticsClosed(); });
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

// --- the results file and the end --------------------------------------------------

// Told at once in a window of its own, without waiting for it in the middle of what the game
// shows; before the window is shown, and on leaving, the problems wait for showFileProblems.
void MainWindow::reportFileProblem(const FileProblem& p) {
    if (!isVisible() || quitting_) {
        pendingProblems_.push_back(p);
        return;
    }
    const Language language = sitting_.language();
    auto* box = new QMessageBox(QMessageBox::Warning, qs(texts::fileTitle(language)),
                                QString::fromStdString(fileProblemText(p, language)),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void MainWindow::showFileProblems() {
    const Language language = sitting_.language();
    while (!pendingProblems_.empty()) {
        const FileProblem p = pendingProblems_.front();
        pendingProblems_.erase(pendingProblems_.begin());
        if (!p) continue;
        const QString text = QString::fromStdString(fileProblemText(p, language));
        QMessageBox::warning(isVisible() ? this : nullptr, qs(texts::fileTitle(language)), text);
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
    presenter_.save();
    showFileProblems();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace quib
