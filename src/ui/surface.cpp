#include "ui/surface.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QShowEvent>
#include <QtMath>

#include <array>
#include <cmath>
#include <numbers>

namespace quib {

namespace {

// Fonts are given in points and laid out at 96 dots per inch on every screen; the pixel ratio
// then scales the logical pixels, so a print takes the same room at any density.
constexpr int dotsPerMeter96 = 3780;

// Beyond this many steps between two clears the record is dropped; a change of screen then
// scales the old image instead of replaying it. A game clears its windows long before.
constexpr std::size_t maxStrokes = 50000;

double normalizedAngle(double radians) {
    double a = std::fmod(radians, 2 * std::numbers::pi);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
}

} // namespace

QColor paletteColor(int index) {
    static constexpr std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (index < 0 || index >= int(palette.size())) return Qt::black;
    return QColor::fromRgb(palette[std::size_t(index)]);
}

// One drawing step in logical pixels, kept to draw it again at another pixel ratio.
struct Surface::Stroke {
    enum class Kind { Line, Box, Ellipse, Arc, Text };
    Kind kind = Kind::Line;
    QPen pen;
    QBrush brush = Qt::NoBrush;
    QLineF line;
    QRectF rect;
    int startAngle = 0; // sixteenths of a degree, as QPainter takes them
    int spanAngle = 0;
    QFont font;
    QPointF baseline;
    QString text;
};

Surface::Surface(QWidget* parent) : QWidget(parent) {
    backColor_ = palette().color(QPalette::Window);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::~Surface() = default;

// ---- Scale -------------------------------------------------------------------------------

void Surface::setScale(double width, double height) {
    if (width == 0 || height == 0) return;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void Surface::setScaleCorners(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) return;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Surface::setScaleWidth(double width) {
    if (width != 0) scaleWidth_ = width;
}

void Surface::setScaleHeight(double height) {
    if (height != 0) scaleHeight_ = height;
}

void Surface::resetScale() {
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_.reset();
    scaleHeight_.reset();
}

double Surface::scaleWidth() const {
    return scaleWidth_.value_or(width());
}

double Surface::scaleHeight() const {
    return scaleHeight_.value_or(height());
}

QTransform Surface::userToPixels() const {
    const double w = scaleWidth();
    const double h = scaleHeight();
    const double sx = w != 0 ? width() / w : 1.0;
    const double sy = h != 0 ? height() / h : 1.0;
    return {sx, 0, 0, sy, -scaleLeft_ * sx, -scaleTop_ * sy};
}

QPointF Surface::toPixels(double x, double y) const {
    return userToPixels().map(QPointF(x, y));
}

QPointF Surface::toUser(const QPointF& pixels) const {
    bool invertible = false;
    const QTransform back = userToPixels().inverted(&invertible);
    return invertible ? back.map(pixels) : pixels;
}

// ---- State -------------------------------------------------------------------------------

void Surface::setBackColor(const QColor& color) {
    backColor_ = color;
    clearImage();
}

void Surface::setDrawWidth(int pixels) {
    drawWidth_ = std::max(pixels, 1);
}

void Surface::setFontSize(double points) {
    if (points > 0) fontSize_ = points;
}

QFont Surface::textFont() const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    // Unhinted advances keep a text's width the same at every pixel ratio.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    return font;
}

// ---- The image ---------------------------------------------------------------------------

void Surface::ensureImage() const {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QSize device(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    if (!image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio) return;

    QImage fresh(device, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.setDotsPerMeterX(dotsPerMeter96);
    fresh.setDotsPerMeterY(dotsPerMeter96);
    fresh.fill(backColor_);
    if (!image_.isNull()) {
        QPainter painter(&fresh);
        if (image_.devicePixelRatio() == ratio) {
            painter.drawImage(QPointF(0, 0), image_); // a resize: the pixels stay top left
        } else if (strokesComplete_) {
            for (const Stroke& stroke : strokes_) render(painter, stroke);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
        }
    }
    image_ = std::move(fresh);
}

void Surface::clearImage() {
    ensureImage();
    image_.fill(backColor_);
    strokes_.clear();
    strokesComplete_ = true;
    update();
}

void Surface::render(QPainter& painter, const Stroke& stroke) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(stroke.pen);
    painter.setBrush(stroke.brush);
    switch (stroke.kind) {
    case Stroke::Kind::Line:
        painter.drawLine(stroke.line);
        break;
    case Stroke::Kind::Box:
        painter.drawRect(stroke.rect);
        break;
    case Stroke::Kind::Ellipse:
        painter.drawEllipse(stroke.rect);
        break;
    case Stroke::Kind::Arc:
        painter.drawArc(stroke.rect, stroke.startAngle, stroke.spanAngle);
        break;
    case Stroke::Kind::Text:
        painter.setFont(stroke.font);
        painter.drawText(stroke.baseline, stroke.text);
        break;
    }
}

void Surface::draw(Stroke stroke) {
    ensureImage();
    {
        QPainter painter(&image_);
        render(painter, stroke);
    }
    if (strokesComplete_) {
        if (strokes_.size() < maxStrokes) {
            strokes_.push_back(std::move(stroke));
        } else {
            strokes_.clear();
            strokesComplete_ = false;
        }
    }
    update();
}

// ---- Drawing -----------------------------------------------------------------------------

namespace {

QPen outlinePen(const QColor& color, int width, Qt::PenJoinStyle join) {
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, join);
}

} // namespace

void Surface::cls() {
    clearImage();
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    Stroke stroke;
    stroke.kind = Stroke::Kind::Line;
    stroke.pen = outlinePen(color.value_or(foreColor_), drawWidth_, Qt::RoundJoin);
    stroke.line = QLineF(toPixels(x1, y1), toPixels(x2, y2));
    draw(std::move(stroke));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::box(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    Stroke stroke;
    stroke.kind = Stroke::Kind::Box;
    stroke.pen = outlinePen(color.value_or(foreColor_), drawWidth_, Qt::MiterJoin);
    if (fillStyle_ == FillStyle::Solid) stroke.brush = QBrush(fillColor_);
    stroke.rect = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    draw(std::move(stroke));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::circle(double x, double y, double radius, std::optional<QColor> color) {
    const double r = std::abs(radius * userToPixels().m11());
    Stroke stroke;
    stroke.kind = Stroke::Kind::Ellipse;
    stroke.pen = outlinePen(color.value_or(foreColor_), drawWidth_, Qt::RoundJoin);
    if (fillStyle_ == FillStyle::Solid) stroke.brush = QBrush(fillColor_);
    const QPointF centre = toPixels(x, y);
    stroke.rect = QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    draw(std::move(stroke));
    currentX_ = x;
    currentY_ = y;
}

void Surface::arc(double x, double y, double radius, double startAngle, double endAngle,
                  std::optional<QColor> color) {
    // QPainter's angles already run counter-clockwise on the screen, and the centre and the
    // radius are mapped to pixels here, so a flipped scale cannot turn the arc round.
    const double start = normalizedAngle(startAngle);
    double span = normalizedAngle(endAngle) - start;
    if (span <= 0) span += 2 * std::numbers::pi;
    const double r = std::abs(radius * userToPixels().m11());
    Stroke stroke;
    stroke.kind = Stroke::Kind::Arc;
    stroke.pen = outlinePen(color.value_or(foreColor_), drawWidth_, Qt::RoundJoin);
    const QPointF centre = toPixels(x, y);
    stroke.rect = QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    stroke.startAngle = qRound(qRadiansToDegrees(start) * 16);
    stroke.spanAngle = qRound(qRadiansToDegrees(span) * 16);
    draw(std::move(stroke));
    currentX_ = x;
    currentY_ = y;
}

// ---- Text --------------------------------------------------------------------------------

double Surface::lineHeightPx() const {
    ensureImage();
    return QFontMetricsF(textFont(), &image_).lineSpacing();
}

double Surface::textWidth(const QString& text) const {
    ensureImage();
    const double px = QFontMetricsF(textFont(), &image_).horizontalAdvance(text);
    return px / userToPixels().m11();
}

double Surface::textHeight() const {
    return lineHeightPx() / userToPixels().m22();
}

void Surface::print(const QString& text, Ending ending) {
    if (!text.isEmpty()) {
        ensureImage();
        Stroke stroke;
        stroke.kind = Stroke::Kind::Text;
        stroke.pen = QPen(foreColor_);
        stroke.font = textFont();
        const QFontMetricsF metrics(stroke.font, &image_);
        stroke.baseline = toPixels(currentX_, currentY_) + QPointF(0, metrics.ascent());
        stroke.text = text;
        draw(std::move(stroke));
    }
    if (ending == Ending::NewLine) {
        currentX_ = scaleLeft_;
        currentY_ += textHeight();
    } else {
        currentX_ += textWidth(text);
    }
}

void Surface::printNumber(double value, Ending ending) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString sign = value < 0 ? locale.negativeSign() : QStringLiteral(" ");
    print(sign + locale.toString(std::abs(value), 'g', 15) + QLatin1Char(' '), ending);
}

void Surface::tab(int column) {
    ensureImage();
    const double columnPx = QFontMetricsF(textFont(), &image_).averageCharWidth();
    const double target = scaleLeft_ + std::max(column - 1, 0) * columnPx / userToPixels().m11();
    // Compared in pixels so that a scale running leftwards tabs the same way.
    if (toPixels(currentX_, 0).x() > toPixels(target, 0).x() + 0.5) currentY_ += textHeight();
    currentX_ = target;
}

// ---- Paint requests ----------------------------------------------------------------------

void Surface::raisePaint() {
    clearImage();
    emit paintRequested();
}

void Surface::requestRepaint() {
    if (!persistent_ && isVisible()) raisePaint();
    update();
}

void Surface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!persistent_ && !event->spontaneous()) raisePaint();
}

void Surface::paintEvent(QPaintEvent*) {
    ensureImage();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ensureImage();
}

// ---- Tests and mouse ---------------------------------------------------------------------

QImage Surface::image() const {
    ensureImage();
    return image_;
}

QColor Surface::pixelAt(double x, double y) const {
    ensureImage();
    const QPointF device = toPixels(x, y) * image_.devicePixelRatio();
    const QPoint pixel(qFloor(device.x()), qFloor(device.y()));
    if (!image_.rect().contains(pixel)) return {};
    return image_.pixelColor(pixel);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    const QPointF user = toUser(event->position());
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    emit mousePressed(event->button(), user.x(), user.y());
    event->accept();
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    event->accept();
    if (click) emit clicked();
}

} // namespace quib
