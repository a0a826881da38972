#include "ui/rules_window.h"

#include "engine/game.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace quib {

namespace {

// The window's caption in both languages, as the language switch sets it.
constexpr texts::Text Titel = *texts::caption("frm_Regeln", texts::windowCaption);

} // namespace

RulesWindow::RulesWindow(const Game& game, QWidget* parent)
    : QDialog(parent), game_(game), txt_Regeln(new QPlainTextEdit(this)) {
    setWindowFlags(kFixedDialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(8805, 5565));
    applyLanguage(game.language);

    txt_Regeln->setObjectName(QStringLiteral("txt_Regeln"));
    txt_Regeln->setGeometry(twipsRect(120, 120, 8535, 5295));
    txt_Regeln->setFont(sansFont(8.25));
    // Every paragraph is one line; the box wraps it at its width and only scrolls down.
    txt_Regeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_Regeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Regeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RulesWindow::applyLanguage(Language language) {
    setWindowTitle(qs(Titel(language)));
}

QString RulesWindow::text() const {
    return txt_Regeln->toPlainText();
}

void RulesWindow::showEvent(QShowEvent* event) {
    // QDialog would centre the window on its owner; it goes where the window system puts a
    // new window instead.
    QWidget::showEvent(event);
    if (!event->spontaneous()) Regeln_aufbauen();
}

void RulesWindow::Regeln_aufbauen() {
    txt_Regeln->setPlainText(QString::fromStdString(texts::rulesText(game_.language)));
    // The player starts reading at the title, wherever the box stood before.
    txt_Regeln->moveCursor(QTextCursor::Start);
    txt_Regeln->verticalScrollBar()->setValue(0);
}

} // namespace quib
