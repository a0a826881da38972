#include "hint_overlay.h"

#include "texts/names.h"
#include "zoom.h"

#include <QPainter>
#include <QPen>

namespace quib {

namespace {
// Yellow stands out on the board's magenta and is no piece's colour.
const QColor kHintColour(255, 255, 0);
} // namespace

HintOverlay::HintOverlay(QWidget* board) : QWidget(board) {
    setObjectName(names::hintOverlay);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void HintOverlay::showCells(const QRectF& press, const std::optional<QRectF>& arrival) {
    press_ = press;
    arrival_ = arrival;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void HintOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(zoom::of(parentWidget()), zoom::of(parentWidget())); // the cells are in design pixels
    // Inside the cell, clear of the grid lines and of the pieces' outline.
    auto outline = [&](const QRectF& cell, double width) {
        p.setPen(QPen(kHintColour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        const double inset = 2 + width / 2;
        p.drawRect(cell.adjusted(inset, inset, -inset, -inset));
    };
    outline(press_, 3);
    if (arrival_) outline(*arrival_, 1);
}

} // namespace quib
