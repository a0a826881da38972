#include "ui/surface.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QShowEvent>
#include <QtMath>

#include <array>
#include <string_view>

namespace quib {

namespace {

// Fonts are given in points and laid out at 96 dots per inch on every screen; the pixel ratio
// then scales the logical pixels, so a print takes the same room at any density.
constexpr int dotsPerMeter96 = 3780;

// The font of the prints, from the size and weight they were made with.
QFont printFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    // Unhinted advances keep a text's width the same at every pixel ratio.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont printFont(const Font& font) {
    return printFont(font.points, font.bold);
}

// Draws one step as the painter's contract says (present/painter.h): QPainter's rectangles,
// ellipses and arcs already take the rectangle and sixteenths of a degree the step gives.
void renderStep(QPainter& painter, const Step& step) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const std::array<double, 4>& at = step.at;
    if (step.kind == StepKind::Text) {
        const QFont font = printFont(step.font());
        const double ascent = QFontMetricsF(font, painter.device()).ascent();
        painter.setPen(QPen(QColor::fromRgba(step.pen.argb())));
        painter.setBrush(Qt::NoBrush);
        painter.setFont(font);
        painter.drawText(QPointF(at[0], at[1] + ascent), QString::fromStdString(step.text));
        return;
    }
    painter.setPen(QPen(QBrush(QColor::fromRgba(step.pen.argb())), step.width, Qt::SolidLine,
                        Qt::RoundCap, step.kind == StepKind::Box ? Qt::MiterJoin : Qt::RoundJoin));
    painter.setBrush(step.filled ? QBrush(QColor::fromRgba(step.fill.argb()))
                                 : QBrush(Qt::NoBrush));
    const QRectF rect(at[0], at[1], at[2], at[3]);
    switch (step.kind) {
    case StepKind::Line:
        painter.drawLine(QLineF(at[0], at[1], at[2], at[3]));
        break;
    case StepKind::Box:
        painter.drawRect(rect);
        break;
    case StepKind::Ellipse:
        painter.drawEllipse(rect);
        break;
    case StepKind::Arc:
        painter.drawArc(rect, step.startAngle, step.spanAngle);
        break;
    case StepKind::Text:
        break;
    }
}

} // namespace

// The surface as its canvas's painter: the steps go into the backing image, and fonts are
// measured on it, at 96 dots per inch.
class Surface::ImagePainter final : public Painter {
public:
    explicit ImagePainter(Surface& surface) : surface_(surface) {}

    // The canvas draws in the window's design pixels: the widget's size at the zoom, in the
    // whole pixels it was designed in (a zoomed widget's edges are rounded to the screen's
    // pixels, and a scale that followed them would move every figure drawn after a change of
    // zoom off the ones drawn before it).
    double width() const override { return designed(surface_.width()); }
    double height() const override { return designed(surface_.height()); }
    double designed(int pixels) const {
        return surface_.zoom_ == 1 ? pixels : std::round(pixels / surface_.zoom_);
    }
    void clear(Rgba back) override { surface_.clearImage(toQColor(back)); }
    void paint(const Step& step) override { surface_.drawStep(step); }
    FontMetrics metrics(const Font& font) const override {
        surface_.ensureImage();
        const QFontMetricsF m(printFont(font), &surface_.image_);
        return {m.ascent(), m.lineSpacing(), m.averageCharWidth()};
    }
    double advance(const Font& font, std::string_view text) const override {
        surface_.ensureImage();
        return QFontMetricsF(printFont(font), &surface_.image_)
            .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

private:
    Surface& surface_;
};

Surface::Surface(QWidget* parent)
    : QWidget(parent), painter_(std::make_unique<ImagePainter>(*this)),
      canvas_(*painter_, toRgba(palette().color(QPalette::Window))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::~Surface() = default;

QTransform Surface::userToPixels() const {
    return {canvas_.scaleX(), 0, 0, canvas_.scaleY(), canvas_.offsetX(), canvas_.offsetY()};
}

QPointF Surface::toPixels(double x, double y) const {
    const Point p = canvas_.toPixels(x, y);
    return QPointF(p.x, p.y) * zoom_;
}

QPointF Surface::toUser(const QPointF& pixels) const {
    bool invertible = false;
    const QTransform back = userToPixels().inverted(&invertible);
    return invertible ? back.map(pixels / zoom_) : pixels / zoom_;
}

void Surface::setZoom(double zoom) {
    if (zoom <= 0 || zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

// ---- The image ---------------------------------------------------------------------------

// The image has a pixel for each device pixel of the widget; its ratio counts the zoom too, so
// that the steps, in design units, land on the device pixels.
bool Surface::imageIsCurrent() const {
    const qreal ratio = devicePixelRatioF() * zoom_;
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QSize device(qCeil(logical.width() * devicePixelRatioF()),
                       qCeil(logical.height() * devicePixelRatioF()));
    return !image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio;
}

void Surface::ensureImage() const {
    if (imageIsCurrent()) return;
    const qreal ratio = devicePixelRatioF() * zoom_;
    const QSize logical = size().expandedTo(QSize(1, 1));
    QImage fresh(QSize(qCeil(logical.width() * devicePixelRatioF()),
                       qCeil(logical.height() * devicePixelRatioF())),
                 QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.setDotsPerMeterX(dotsPerMeter96);
    fresh.setDotsPerMeterY(dotsPerMeter96);
    const QColor back = toQColor(canvas_.backColor());
    fresh.fill(back);
    blank_ = back.rgba();
    if (!image_.isNull()) {
        blank_.reset();
        QPainter painter(&fresh);
        if (image_.devicePixelRatio() == ratio) {
            painter.drawImage(QPointF(0, 0), image_); // a resize: the pixels stay top left
        } else if (canvas_.record().complete()) {
            canvas_.record().forEach([&](const Step& step) { renderStep(painter, step); });
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
        }
    }
    image_ = std::move(fresh);
}

void Surface::clearImage(const QColor& back) {
    // An image of another size is dropped: the next use makes it anew, all BackColor. One that
    // is still all BackColor (a surface cleared again before anything was drawn, as at the
    // start) is left as it is.
    if (!imageIsCurrent()) {
        image_ = QImage();
        blank_.reset();
    } else if (blank_ != back.rgba()) {
        image_.fill(back);
        blank_ = back.rgba();
    }
    update();
}

void Surface::drawStep(const Step& step) {
    ensureImage();
    {
        QPainter painter(&image_);
        renderStep(painter, step);
    }
    blank_.reset();
    update();
}

// ---- Paint requests ----------------------------------------------------------------------

void Surface::raisePaint() {
    canvas_.erase();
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

void Surface::paintEvent(QPaintEvent* event) {
    ensureImage();
    QPainter painter(this);
    // Rectangle by rectangle: the region to paint leaves out the controls on the surface, and
    // under a clip of that shape QPainter takes its general path, which starts helper threads
    // to draw a large image; under a rectangle it copies the lines.
    // A zoomed image covers the widget pixel for pixel; its own ratio would draw it at the
    // design size.
    const QRectF target(QPointF(0, 0), QSizeF(image_.size()) / devicePixelRatioF());
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (zoom_ == 1)
            painter.drawImage(QPointF(0, 0), image_);
        else
            painter.drawImage(target, image_);
    }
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

std::size_t Surface::recordedSteps() const {
    return canvas_.record().size();
}

QColor Surface::pixelAt(double x, double y) const {
    ensureImage();
    const QPointF device = toPixels(x, y) * devicePixelRatioF();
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
