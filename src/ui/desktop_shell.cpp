#include "desktop_shell.h"

#include "dice_window.h"
#include "hint_overlay.h"
#include "look.h"
#include "main_window.h"
#include "money_rules_window.h"
#include "money_windows.h"
#include "players/game_review.h"
#include "present/looks.h"
#include "review_window.h"
#include "rules_window.h"
#include "statistics_window.h"
#include "surface.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "zoom.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quib {

DesktopShell::DesktopShell(MainWindow& window)
    : w_(window), holdTimer_(new QTimer(&window)), flashHoldMs_(MainWindow::kFlashPacing.holdMs) {
    holdTimer_->setSingleShot(true);
    holdTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(holdTimer_, &QTimer::timeout, &window, [this] { play(); });
}

void DesktopShell::closeWindows() {
    delete statisticsWindow_;
    delete rulesWindow_;
    delete diceWindow_;
    delete reviewWindow_;
}

bool DesktopShell::playing() const {
    return holdTimer_->isActive();
}

// A flash shows as blinks a person can follow (see FlashPacing): each held state is put on the
// screen and stays there for its time while the window goes on painting, and the person's
// input is refused.
void DesktopShell::play() {
    using namespace std::chrono;
    if (playing() || inPlay_) return; // the timer, or the loop below, plays what is new
    inPlay_ = true;
    while (const std::optional<Timeline::Hold> hold = w_.model_.play()) {
        if (flashHoldMs_ <= 0 || !w_.board_->isVisible()) continue;
        w_.board_->repaint(); // on the screen now, not at the next paint
        w_.heldOnScreen(hold->state);
        const double now =
            duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        const double left = w_.model_.holdEnd(now, flashHoldMs_) - now;
        holdTimer_->start(static_cast<int>(std::max(std::ceil(left), 0.0)));
        inPlay_ = false;
        return;
    }
    inPlay_ = false;
    if (std::exchange(closeWhenPlayed_, false)) w_.close();
}

Canvas& DesktopShell::areaCanvas() {
    return w_.area_->canvas();
}

Canvas& DesktopShell::boardCanvas() {
    return w_.board_->canvas();
}

// The free area keeps its drawing from the first board on, which stands in its own place.
void DesktopShell::placeBoard() {
    w_.area_->update();
    w_.area_->setPersistent(true);
    zoom::place(w_.board_, rectOf(areas::boardDrawn()));
}

void DesktopShell::showText(TextField field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    switch (field) {
    case TextField::Message:
        w_.messageLabel_->setText(shown);
        break;
    case TextField::Points:
        w_.pointsLabel_->setText(shown);
        break;
    case TextField::SetupCaption:
        w_.menuAction(names::setupAction)->setText(shown);
        break;
    case TextField::MoneyMessage:
        w_.moneyWindows_->setMessage(shown);
        break;
    case TextField::Bet:
        w_.moneyWindows_->showBet(shown);
        break;
    case TextField::Credit:
        w_.moneyWindows_->showCredit(shown);
        break;
    }
}

void DesktopShell::checkBorderless(bool on) {
    w_.menuAction(names::borderlessAction)->setChecked(on);
}

void DesktopShell::changeLanguage(Language language) {
    for (const texts::Caption& c : texts::captions) {
        if (c.window != names::mainWindow) continue;
        const QString text = qs(c.text(language));
        if (c.control == names::rollButton)
            w_.rollButton_->setText(text);
        else if (QAction* a = w_.menuAction(qs(c.control)))
            a->setText(text);
    }
    // The other windows with captions of the switch exist from now on.
    statisticsWindow().applyLanguage(language);
    rulesWindow().applyLanguage(language);
    diceWindow().applyLanguage(language);
    reviewWindow().applyLanguage(language);
    w_.moneyWindows_->applyLanguage(language);
    if (MoneyRulesWindow* rules = w_.moneyWindows_->rulesWindow()) rules->describeLines();
    describeControls();
}

// What a screen reader is told of the controls, as the model has it.
void DesktopShell::describeControls() {
    const Language language = w_.sitting().language();
    for (const ControlText& c : kControlTexts) {
        auto* control = w_.findChild<QWidget*>(c.control);
        if (!control || qobject_cast<QLabel*>(control)) continue; // the labels name themselves
        const QString text = qs(texts::named(c.text, language).value_or(""));
        if (c.kind == ControlText::Kind::Name) control->setAccessibleName(text);
        if (c.kind == ControlText::Kind::Description) control->setAccessibleDescription(text);
        if (c.kind == ControlText::Kind::ToolTip) control->setToolTip(text);
    }
    // A menu is named as its entry in the menu bar.
    for (QMenu* menu : w_.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
}

void DesktopShell::describe(Described control, const std::string& text) {
    QWidget* described = control == Described::Board      ? static_cast<QWidget*>(w_.board_)
                         : control == Described::DiceArea ? static_cast<QWidget*>(w_.area_)
                                                          : w_.hintOverlay_;
    described->setAccessibleDescription(QString::fromStdString(text));
}

void DesktopShell::showNight() {
    const looks::Look& look = looks::of(names::mainWindow, names::messageLabel);
    setColours(w_.messageLabel_, Surface::toQColor(pictures::kNight), Surface::toQColor(*look.text));
}

void DesktopShell::enableHint(bool on) {
    w_.menuAction(names::hintAction)->setEnabled(on);
}

void DesktopShell::showHint(const HintView& hint) {
    Surface* board = w_.board_;
    auto cellRect = [board](const BoardBox& b) {
        // In the board's design pixels: the outline is drawn at the window's zoom.
        const double z = board->zoom();
        return QRectF(board->toPixels(b.left, b.top) / z, board->toPixels(b.right, b.bottom) / z);
    };
    std::optional<QRectF> arrival;
    if (hint.arrival) arrival = cellRect(*hint.arrival);
    w_.hintOverlay_->showCells(cellRect(hint.press), arrival);
}

void DesktopShell::hideHint() {
    w_.hintOverlay_->hide();
}

// Modal, but nothing waits for it here: its close reports back to the model.
void DesktopShell::showStatistics() {
    statisticsWindow().show();
}

void DesktopShell::showMoneyWindow() {
    w_.moneyWindows_->showModeless();
}

void DesktopShell::openWindow(ShellWindow window) {
    switch (window) {
    case ShellWindow::Review:
        openReview();
        break;
    case ShellWindow::Rules:
        rulesWindow().exec();
        break;
    case ShellWindow::Dice:
        diceWindow().exec();
        break;
    case ShellWindow::Money:
        w_.moneyWindows_->showModal();
        break;
    }
}

StatisticsWindow* DesktopShell::statistics() const {
    return statisticsWindow_;
}

ReviewWindow* DesktopShell::review() const {
    return reviewWindow_;
}

void DesktopShell::openReview() {
    reviewWindow().setReview(w_.model_.reviewLastGame(), w_.sitting().language(), w_.isNight());
    reviewWindow_->exec();
}

// The other windows are made as they are first needed.
StatisticsWindow& DesktopShell::statisticsWindow() {
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(w_.model_.presenter(), &w_);
        statisticsWindow_->setWindowModality(Qt::ApplicationModal);
        QObject::connect(statisticsWindow_, &StatisticsWindow::closed, &w_,
                         [this] { w_.model_.statisticsClosed(); });
    }
    return *statisticsWindow_;
}

RulesWindow& DesktopShell::rulesWindow() {
    if (!rulesWindow_) rulesWindow_ = new RulesWindow(w_.sitting(), &w_);
    return *rulesWindow_;
}

DiceWindow& DesktopShell::diceWindow() {
    if (!diceWindow_) diceWindow_ = new DiceWindow(w_.sitting(), &w_);
    return *diceWindow_;
}

ReviewWindow& DesktopShell::reviewWindow() {
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow(&w_);
    return *reviewWindow_;
}

void DesktopShell::leave() {
    w_.close();
}

// Told at once in a window of its own, without waiting for it in the middle of what the game
// shows; before the window is shown, and on leaving, the problems wait for showHeldProblems.
void DesktopShell::tellFileProblem(const std::string& title, const std::string& text) {
    if (!w_.isVisible() || holdingProblems_) {
        heldProblems_.emplace_back(title, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok, &w_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void DesktopShell::showHeldProblems() {
    while (!heldProblems_.empty()) {
        const auto [title, text] = heldProblems_.front();
        heldProblems_.erase(heldProblems_.begin());
        QMessageBox::warning(w_.isVisible() ? &w_ : nullptr, QString::fromStdString(title),
                             QString::fromStdString(text));
    }
}

} // namespace quib
