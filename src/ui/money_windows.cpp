#include "ui/money_windows.h"

#include "present/presenter.h"
#include "ui/money_rules_window.h"
#include "ui/money_window.h"
#include "ui/twips.h"

#include <QLayout>
#include <QWidget>

namespace quib {

MoneyWindows::MoneyWindows(Presenter& presenter, QWidget* mainWindow)
    : QObject(mainWindow), presenter_(presenter), main_(mainWindow) {}

MoneyWindow& MoneyWindows::moneyWindow() {
    if (!moneyWindowExists()) {
        moneyWindow_ = new MoneyWindow(presenter_, main_);
        place(*moneyWindow_);
        connect(moneyWindow_, &MoneyWindow::rulesRequested, this, &MoneyWindows::showRules);
    }
    return *moneyWindow_;
}

bool MoneyWindows::moneyWindowExists() const {
    return moneyWindow_ && !moneyWindow_->isClosed();
}

MoneyRulesWindow* MoneyWindows::rulesWindow() const {
    return rulesWindow_ && !rulesWindow_->isClosed() ? rulesWindow_.data() : nullptr;
}

MoneyRulesWindow& MoneyWindows::ensureRulesWindow() {
    if (!rulesWindow()) {
        rulesWindow_ = new MoneyRulesWindow(presenter_.sitting(), main_);
        place(*rulesWindow_);
        connect(rulesWindow_, &MoneyRulesWindow::okClicked, this, &MoneyWindows::showModeless);
    }
    return *rulesWindow_;
}

// Outer frame beside outer frame. The window's size is settled first: a window resized between
// its move() and its first showing is placed by its inner area instead of its frame.
void MoneyWindows::place(QWidget& window) const {
    if (!main_) return;
    if (QLayout* layout = window.layout()) layout->activate();
    window.move(main_->frameGeometry().topLeft() - QPoint(twipsToPxRounded(2700), 0));
}

void MoneyWindows::showModal() {
    MoneyWindow& window = moneyWindow();
    // A window open beside the game is hidden first, so that it comes back modal.
    if (window.isVisible()) window.hide();
    window.exec();
}

void MoneyWindows::showModeless() {
    MoneyWindow& window = moneyWindow();
    window.show();
    window.raise();
}

void MoneyWindows::showRules() {
    MoneyRulesWindow& window = ensureRulesWindow();
    window.show();
    window.raise();
}

void MoneyWindows::setMessage(const QString& text) {
    moneyWindow().setMessage(text);
}

void MoneyWindows::showBet(const QString& text) {
    moneyWindow().showBet(text);
}

void MoneyWindows::showCredit(const QString& text) {
    moneyWindow().showCredit(text);
}

void MoneyWindows::applyLanguage(Language language) {
    moneyWindow().applyLanguage(language);
}

} // namespace quib
