/*
 * Draws the hint outlines on a child layer over the board: showCells stores the cells, fits the
 * layer to the board and raises it above the board's other children, and paintEvent draws the
 * cells at the board's zoom.
 */
#include "hint_overlay.h"

#include "present/pictures.h"
#include "surface.h"
#include "texts/names.h"
#include "zoom.h"

#include <QPainter>
#include <QPen>

namespace quib {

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
    // Fitted at each call, so a board resized since the last hint is still covered.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void HintOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(zoom::of(parentWidget()), zoom::of(parentWidget())); // the cells are in design pixels
    const pictures::HintOutline& look = pictures::kHintOutline;
    auto outline = [&](const QRectF& cell, double width) {
        p.setPen(QPen(Surface::toQColor(look.colour), width, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // The inset adds half the pen width, so the stroke's outer edge stays look.inset inside
        // the cell.
        const double inset = look.inset + width / 2; // the pen is centred on the rectangle
        p.drawRect(cell.adjusted(inset, inset, -inset, -inset));
    };
    outline(press_, look.press);
    if (arrival_) outline(*arrival_, look.arrival);
}

} // namespace quib
