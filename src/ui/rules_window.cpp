#include "ui/rules_window.h"

#include "engine/sitting.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "present/looks.h"
#include "ui/twips.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace quib {

namespace {

// The window's caption in both languages, as the language switch sets it.
constexpr texts::Text kTitle = *texts::caption(names::rulesWindow, texts::windowCaption);

} // namespace

RulesWindow::RulesWindow(const Sitting& sitting, QWidget* parent)
    : QDialog(parent), sitting_(sitting), textBox_(new QPlainTextEdit(this)) {
    setObjectName(names::rulesWindow);
    setWindowFlags(kFixedDialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(8805, 5565));
    applyLanguage(sitting.language());

    textBox_->setObjectName(names::rulesBox);
    const looks::Look& box = looks::of(names::rulesWindow, names::rulesBox);
    textBox_->setGeometry(rectOf(box.place));
    textBox_->setFont(sansFont(box.points));
    // Every paragraph is one line; the box wraps it at its width and only scrolls down.
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RulesWindow::applyLanguage(Language language) {
    setWindowTitle(qs(kTitle(language)));
    textBox_->setAccessibleName(qs(kTitle(language)));
}

QString RulesWindow::text() const {
    return textBox_->toPlainText();
}

void RulesWindow::showEvent(QShowEvent* event) {
    // QDialog would centre the window on its owner; it goes where the window system puts a
    // new window instead.
    QWidget::showEvent(event);
    if (!event->spontaneous()) buildText();
}

void RulesWindow::buildText() {
    textBox_->setPlainText(QString::fromStdString(texts::rulesText(sitting_.language())));
    // The player starts reading at the title, wherever the box stood before.
    textBox_->moveCursor(QTextCursor::Start);
    textBox_->verticalScrollBar()->setValue(0);
}

} // namespace quib
