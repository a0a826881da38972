#include "ui/dice_window.h"

#include "engine/sitting.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "ui/surface.h"
#include "present/looks.h"

#include <QPalette>
#include <QStringList>

namespace quib {

namespace {

// The window's caption in both languages, as the language switch sets it.
constexpr texts::Text kTitle = *texts::caption(names::diceWindow, texts::windowCaption);

} // namespace

DiceWindow::DiceWindow(const Sitting& sitting, QWidget* parent)
    : QDialog(parent), sitting_(sitting), area_(new Surface(this)) {
    setObjectName(names::diceWindow);
    setWindowFlags(kFixedDialog);
    setAttribute(Qt::WA_DeleteOnClose);
    const looks::Look& lines = looks::of(names::diceWindow, "lines");
    setFixedSize(rectOf(lines.place).size());
    applyLanguage(sitting.language());

    // The window prints on itself, in the window system's colours and the default font.
    area_->setGeometry(rect());
    area_->setBackColor(palette().color(QPalette::Window));
    Canvas& c = area_->canvas();
    c.setForeColor(Surface::toRgba(palette().color(QPalette::WindowText)));
    c.setFontSize(lines.points);
    c.setFontBold(lines.bold);
    // No persistent drawing: showing the window raises its paint.
    area_->setPersistent(false);
    connect(area_, &Surface::paintRequested, this, &DiceWindow::paintLines);
}

void DiceWindow::applyLanguage(Language language) {
    setWindowTitle(qs(kTitle(language)));
    // A screen reader cannot read the printed lines: they are the area's description.
    QStringList lines;
    for (std::string_view line : texts::diceText(language))
        if (!line.empty()) lines << qs(line).trimmed();
    area_->setAccessibleName(qs(kTitle(language)));
    area_->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void DiceWindow::showEvent(QShowEvent* event) {
    // QDialog would centre the window on its owner; it goes where the window system puts a
    // new window instead.
    QWidget::showEvent(event);
}

void DiceWindow::paintLines() {
    Canvas& c = area_->canvas();
    c.cls();
    for (std::string_view line : texts::diceText(sitting_.language())) {
        // An empty line only moves down; a text line starts at column 5 and never wraps.
        if (!line.empty()) c.tab(5);
        c.print(line);
    }
}

} // namespace quib
