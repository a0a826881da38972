/*
 * Maps the canvas's user-scale calls onto steps in logical pixels. Each drawing call converts its
 * coordinates with toPixels and builds a Step; draw() paints that step and appends it to the
 * record, so the record holds every step since the last erase. The scale is kept as a left, top,
 * width and height, where an unset width or height follows the painter's size. scaleX, scaleY and
 * the offsets are worked out from these on every call, so a resize changes the mapping at once.
 * Line, box, circle and arc leave the current position in user units, which print and tab then
 * use.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace quib {

namespace {

// fmod keeps the sign of its argument, so a negative angle needs one turn added: -π/2 becomes
// 3π/2, within [0, 2π).
double normalizedAngle(double radians) {
    double a = std::fmod(radians, 2 * std::numbers::pi);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
}

// Sixteenths of a degree, rounded half away from zero.
int sixteenths(double radians) {
    // The cast truncates toward zero, so half is first added with the value's sign: 1440.5 gives
    // 1441 and -1440.5 gives -1441.
    const double d = radians * (180 / std::numbers::pi) * 16;
    return int(d + std::copysign(0.5, d));
}

} // namespace

// ---- The canvas --------------------------------------------------------------------------

Canvas::Canvas(Painter& painter, Rgba back) : painter_(painter), backColor_(back) {}

void Canvas::setScale(double width, double height) {
    // A zero size would make scaleX divide by zero, so the call is ignored and the old scale
    // stays.
    if (width == 0 || height == 0) return;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void Canvas::setScaleCorners(double x1, double y1, double x2, double y2) {
    // Corners given right to left or bottom to top make a negative width or height, which flips
    // that axis through a negative scaleX or scaleY.
    if (x1 == x2 || y1 == y2) return;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Canvas::setScaleWidth(double width) {
    if (width != 0) scaleWidth_ = width;
}

void Canvas::setScaleHeight(double height) {
    if (height != 0) scaleHeight_ = height;
}

double Canvas::scaleWidth() const {
    return scaleWidth_.value_or(painter_.width());
}

double Canvas::scaleHeight() const {
    return scaleHeight_.value_or(painter_.height());
}

double Canvas::scaleX() const {
    const double w = scaleWidth();
    // Pixels per unit: a painter 500 wide with a scale width of 250 gives 2. An unset width gives
    // 1, also on a painter 0 pixels wide.
    return w != 0 ? painter_.width() / w : 1.0;
}

double Canvas::scaleY() const {
    const double h = scaleHeight();
    return h != 0 ? painter_.height() / h : 1.0;
}

Point Canvas::toPixels(double x, double y) const {
    // With corners (100, 0) and (200, 100) on a painter 500 wide, scaleX is 5 and offsetX is -500,
    // so x = 100 lands on pixel 0 and x = 200 on pixel 500.
    return {x * scaleX() + offsetX(), y * scaleY() + offsetY()};
}

void Canvas::setBackColor(Rgba color) {
    backColor_ = color;
    erase();
}

void Canvas::setDrawWidth(int pixels) {
    drawWidth_ = std::max(pixels, 1);
}

void Canvas::setFontSize(double points) {
    if (points > 0) fontSize_ = points;
}

// ---- Drawing -----------------------------------------------------------------------------

void Canvas::erase() {
    painter_.clear(backColor_);
    // Forgetting the record here means a replay starts from this clear instead of redrawing older
    // steps underneath it.
    record_.clear();
}

void Canvas::cls() {
    erase();
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::draw(Step step) {
    painter_.paint(step);
    record_.add(std::move(step));
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Rgba> color) {
    const Point from = toPixels(x1, y1), to = toPixels(x2, y2);
    Step step;
    step.kind = StepKind::Line;
    step.width = drawWidth_;
    step.pen = color.value_or(foreColor_);
    step.at = {from.x, from.y, to.x, to.y};
    draw(std::move(step));
    // The current position keeps the end point in user units, not in pixels.
    currentX_ = x2;
    currentY_ = y2;
}

Step Canvas::outlined(StepKind kind, double x, double y, double w, double h,
                      std::optional<Rgba> color) const {
    Step step;
    step.kind = kind;
    step.width = drawWidth_;
    step.pen = color.value_or(foreColor_);
    // An arc is an open curve, so FillStyle never fills it.
    step.filled = fillStyle_ == FillStyle::Solid && kind != StepKind::Arc;
    step.fill = fillColor_;
    step.at = {x, y, w, h};
    return step;
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<Rgba> color) {
    const Point a = toPixels(x1, y1), b = toPixels(x2, y2);
    // The rectangle from a to b, turned to run right and down as a normalized QRectF does.
    double x = a.x, y = a.y, w = b.x - a.x, h = b.y - a.y;
    // Normalized so that a box given from bottom right to top left, or drawn on a flipped scale,
    // still has a positive width and height.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    draw(outlined(StepKind::Box, x, y, w, h, color));
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::circle(double x, double y, double radius, std::optional<Rgba> color) {
    // The radius is sized by scaleX alone, as an absolute value, so a circle stays round on an
    // unequal or flipped scale.
    const double r = std::abs(radius * scaleX());
    const Point centre = toPixels(x, y);
    draw(outlined(StepKind::Ellipse, centre.x - r, centre.y - r, 2 * r, 2 * r, color));
    currentX_ = x;
    currentY_ = y;
}

void Canvas::arc(double x, double y, double radius, double startAngle, double endAngle,
                 std::optional<Rgba> color) {
    // The step's angles run counter-clockwise on the screen, and the centre and the radius
    // are mapped to pixels here, so a flipped scale cannot turn the arc round.
    const double start = normalizedAngle(startAngle);
    double span = normalizedAngle(endAngle) - start;
    // A span of zero or less wraps by a full turn: start 3π/2 to end 0 spans π/2, and equal angles
    // give the full circle.
    if (span <= 0) span += 2 * std::numbers::pi;
    const double r = std::abs(radius * scaleX());
    const Point centre = toPixels(x, y);
    Step step = outlined(StepKind::Arc, centre.x - r, centre.y - r, 2 * r, 2 * r, color);
    step.startAngle = sixteenths(start);
    // A span of π/2 becomes 1440 sixteenths of a degree.
    step.spanAngle = sixteenths(span);
    draw(std::move(step));
    currentX_ = x;
    currentY_ = y;
}

// ---- Text --------------------------------------------------------------------------------

FontMetrics Canvas::fontMetrics() const {
    return painter_.metrics(font());
}

double Canvas::textWidth(std::string_view text) const {
    // The painter measures in pixels; dividing by scaleX gives user units, which are negative on a
    // scale that runs leftwards.
    return painter_.advance(font(), text) / scaleX();
}

double Canvas::textHeight() const {
    return fontMetrics().lineSpacing / scaleY();
}

void Canvas::text(double x, double y, std::string_view content) {
    // Empty text draws no step, but print still moves the current position afterwards.
    if (content.empty()) return;
    Step step;
    step.kind = StepKind::Text;
    step.pen = foreColor_;
    step.fontSize = fontSize_;
    step.bold = fontBold_;
    const Point topLeft = toPixels(x, y);
    step.at = {topLeft.x, topLeft.y, 0, 0};
    step.text = std::string(content);
    draw(std::move(step));
}

void Canvas::print(std::string_view content, Ending ending) {
    text(currentX_, currentY_, content);
    if (ending == Ending::NewLine) {
        // A line end returns to the scale's left edge, not to 0, so printed lines stay aligned
        // when the origin is shifted.
        currentX_ = scaleLeft_;
        currentY_ += textHeight();
    } else {
        currentX_ += textWidth(content);
    }
}

void Canvas::tab(int column) {
    const double columnPx = fontMetrics().averageCharWidth;
    // Columns start at 1, and any lower number clamps to the left edge. With an average character
    // 6 pixels wide and scaleX 2, column 4 lies 9 units right of scaleLeft.
    const double target = scaleLeft_ + std::max(column - 1, 0) * columnPx / scaleX();
    // Compared in pixels so that a scale running leftwards tabs the same way.
    if (toPixels(currentX_, 0).x > toPixels(target, 0).x + 0.5) currentY_ += textHeight();
    // If the position is already more than half a pixel past the column, it first moves down one
    // line; either way CurrentX ends at the column.
    currentX_ = target;
}

} // namespace quib
