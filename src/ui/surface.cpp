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
#include <cstdint>
#include <numbers>
#include <unordered_set>
#include <vector>

namespace quib {

namespace {

// Fonts are given in points and laid out at 96 dots per inch on every screen; the pixel ratio
// then scales the logical pixels, so a print takes the same room at any density.
constexpr int dotsPerMeter96 = 3780;

// Beyond this many bytes of steps between two clears the record is dropped; a change of screen
// then scales the old image instead of replaying it. A game's windows keep a few dozen kilobytes.
constexpr std::size_t maxRecordBytes = std::size_t(1) << 20;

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

// One drawing step in logical pixels, kept to draw it again at another pixel ratio. Colours
// are kept as the image stores them; the step is drawn from these very values the first time
// too, so that a replay cannot differ from it.
struct Surface::Step {
    using Kind = StepKind;
    Kind kind = Kind::Line;
    bool filled = false; // a solid fill in `fill`
    bool bold = false;
    int width = 1; // the draw width in logical pixels
    QRgb pen = 0;
    QRgb fill = 0;
    int startAngle = 0; // sixteenths of a degree, as QPainter takes them
    int spanAngle = 0;
    double fontSize = 0;
    // Line: the two ends x1, y1, x2, y2; box, ellipse and arc: the rectangle's x, y, width,
    // height; text: the baseline's start x, y.
    std::array<double, 4> at{};
    QString text;
    // The step before it of the same figure that still shows through it, if any.
    std::uint32_t below = noStep;
    static constexpr std::uint32_t noStep = ~std::uint32_t(0);

    bool opaque() const { return qAlpha(pen) == 255 && (!filled || qAlpha(fill) == 255); }
    // Whether the two steps cover the same pixels, whatever their colours.
    bool sameFigure(const Step& o) const {
        return kind == o.kind && filled == o.filled && bold == o.bold && width == o.width &&
               startAngle == o.startAngle && spanAngle == o.spanAngle && fontSize == o.fontSize &&
               at == o.at && text == o.text;
    }
    std::size_t figureHash() const {
        // + 0.0 makes -0.0 hash as 0.0, which compares equal to it.
        return qHashMulti(0, int(kind), filled, bold, width, startAngle, spanAngle, fontSize + 0.0,
                          at[0] + 0.0, at[1] + 0.0, at[2] + 0.0, at[3] + 0.0, text);
    }
    std::size_t bytes() const { return sizeof(Step) + 4 * sizeof(void*) + 2 * text.size(); }

    void render(QPainter& painter) const;
};

void Surface::Step::render(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (kind == Kind::Text) {
        painter.setPen(QPen(QColor::fromRgba(pen)));
        painter.setBrush(Qt::NoBrush);
        painter.setFont(printFont(fontSize, bold));
        painter.drawText(QPointF(at[0], at[1]), text);
        return;
    }
    painter.setPen(QPen(QBrush(QColor::fromRgba(pen)), width, Qt::SolidLine, Qt::RoundCap,
                        kind == Kind::Box ? Qt::MiterJoin : Qt::RoundJoin));
    painter.setBrush(filled ? QBrush(QColor::fromRgba(fill)) : QBrush(Qt::NoBrush));
    const QRectF rect(at[0], at[1], at[2], at[3]);
    switch (kind) {
    case Kind::Line:
        painter.drawLine(QLineF(at[0], at[1], at[2], at[3]));
        break;
    case Kind::Box:
        painter.drawRect(rect);
        break;
    case Kind::Ellipse:
        painter.drawEllipse(rect);
        break;
    case Kind::Arc:
        painter.drawArc(rect, startAngle, spanAngle);
        break;
    case Kind::Text:
    case Kind::Covered:
        break;
    }
}

// The steps since the last clear that can still show, in the order they were drawn. Each figure
// is indexed by its latest step; an opaque step of the same figure covers that one, which is
// then marked covered and left out when the list is next compacted.
class Surface::Record {
public:
    Record() : figures_(0, FigureHash{&steps_}, SameFigure{&steps_}) {}
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    bool complete() const { return complete_; }
    std::size_t size() const { return steps_.size() - covered_; }
    const std::vector<Step>& steps() const { return steps_; }

    void clear() {
        steps_.clear();
        figures_.clear();
        covered_ = 0;
        bytes_ = 0;
        complete_ = true;
    }

    void add(Step step) {
        if (!complete_) return;
        bytes_ += step.bytes();
        steps_.push_back(std::move(step));
        index(std::uint32_t(steps_.size() - 1));
        if (covered_ > 64 && covered_ * 2 > steps_.size()) compact();
        if (bytes_ > maxRecordBytes) {
            clear();
            steps_.shrink_to_fit();
            complete_ = false;
        }
    }

private:
    struct FigureHash {
        const std::vector<Step>* steps;
        std::size_t operator()(std::uint32_t i) const { return (*steps)[i].figureHash(); }
    };
    struct SameFigure {
        const std::vector<Step>* steps;
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            return (*steps)[a].sameFigure((*steps)[b]);
        }
    };

    // Makes step i the latest of its figure: an opaque step covers every earlier step of the
    // figure; one that shows them through keeps them below it.
    void index(std::uint32_t i) {
        Step& step = steps_[i];
        step.below = Step::noStep;
        if (const auto found = figures_.find(i); found != figures_.end()) {
            const std::uint32_t earlier = *found;
            figures_.erase(found);
            if (step.opaque()) {
                for (std::uint32_t k = earlier; k != Step::noStep; k = steps_[k].below) cover(k);
            } else {
                step.below = earlier;
            }
        }
        figures_.insert(i);
    }

    void cover(std::uint32_t i) {
        Step& step = steps_[i];
        bytes_ -= step.bytes();
        step.kind = Step::Kind::Covered;
        step.text = QString();
        ++covered_;
    }

    void compact() {
        std::erase_if(steps_, [](const Step& s) { return s.kind == Step::Kind::Covered; });
        covered_ = 0;
        figures_.clear();
        for (std::uint32_t i = 0; i < steps_.size(); ++i) index(i);
    }

    std::vector<Step> steps_;
    std::unordered_set<std::uint32_t, FigureHash, SameFigure> figures_;
    std::size_t covered_ = 0;
    std::size_t bytes_ = 0;
    bool complete_ = true;
};

Surface::Surface(QWidget* parent) : QWidget(parent), record_(std::make_unique<Record>()) {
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
    return printFont(fontSize_, fontBold_);
}

// ---- The image ---------------------------------------------------------------------------

bool Surface::imageIsCurrent() const {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QSize device(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    return !image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio;
}

void Surface::ensureImage() const {
    if (imageIsCurrent()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    QImage fresh(QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)),
                 QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.setDotsPerMeterX(dotsPerMeter96);
    fresh.setDotsPerMeterY(dotsPerMeter96);
    fresh.fill(backColor_);
    blank_ = backColor_.rgba();
    if (!image_.isNull()) {
        blank_.reset();
        QPainter painter(&fresh);
        if (image_.devicePixelRatio() == ratio) {
            painter.drawImage(QPointF(0, 0), image_); // a resize: the pixels stay top left
        } else if (record_->complete()) {
            for (const Step& step : record_->steps())
                if (step.kind != Step::Kind::Covered) step.render(painter);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
        }
    }
    image_ = std::move(fresh);
}

void Surface::clearImage() {
    // An image of another size is dropped: the next use makes it anew, all BackColor. One that
    // is still all BackColor (a surface cleared again before anything was drawn, as at the
    // start) is left as it is.
    if (!imageIsCurrent()) {
        image_ = QImage();
        blank_.reset();
    } else if (blank_ != backColor_.rgba()) {
        image_.fill(backColor_);
        blank_ = backColor_.rgba();
    }
    record_->clear();
    update();
}

void Surface::draw(Step step) {
    ensureImage();
    {
        QPainter painter(&image_);
        step.render(painter);
    }
    blank_.reset();
    record_->add(std::move(step));
    update();
}

// ---- Drawing -----------------------------------------------------------------------------

void Surface::cls() {
    clearImage();
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    const QPointF from = toPixels(x1, y1), to = toPixels(x2, y2);
    Step step;
    step.kind = Step::Kind::Line;
    step.width = drawWidth_;
    step.pen = color.value_or(foreColor_).rgba();
    step.at = {from.x(), from.y(), to.x(), to.y()};
    draw(std::move(step));
    currentX_ = x2;
    currentY_ = y2;
}

Surface::Step Surface::outlined(Step::Kind kind, const QRectF& rect,
                                const std::optional<QColor>& color) const {
    Step step;
    step.kind = kind;
    step.width = drawWidth_;
    step.pen = color.value_or(foreColor_).rgba();
    step.filled = fillStyle_ == FillStyle::Solid && kind != Step::Kind::Arc;
    step.fill = fillColor_.rgba();
    step.at = {rect.x(), rect.y(), rect.width(), rect.height()};
    return step;
}

void Surface::box(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    const QRectF rect = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    draw(outlined(Step::Kind::Box, rect, color));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::circle(double x, double y, double radius, std::optional<QColor> color) {
    const double r = std::abs(radius * userToPixels().m11());
    const QPointF centre = toPixels(x, y);
    draw(
        outlined(Step::Kind::Ellipse, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), color));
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
    const QPointF centre = toPixels(x, y);
    Step step =
        outlined(Step::Kind::Arc, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), color);
    step.startAngle = qRound(qRadiansToDegrees(start) * 16);
    step.spanAngle = qRound(qRadiansToDegrees(span) * 16);
    draw(std::move(step));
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
        Step step;
        step.kind = Step::Kind::Text;
        step.pen = foreColor_.rgba();
        step.fontSize = fontSize_;
        step.bold = fontBold_;
        const QFontMetricsF metrics(textFont(), &image_);
        const QPointF baseline = toPixels(currentX_, currentY_) + QPointF(0, metrics.ascent());
        step.at = {baseline.x(), baseline.y(), 0, 0};
        step.text = text;
        draw(std::move(step));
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

void Surface::paintEvent(QPaintEvent* event) {
    ensureImage();
    QPainter painter(this);
    // Rectangle by rectangle: the region to paint leaves out the controls on the surface, and
    // under a clip of that shape QPainter takes its general path, which starts helper threads
    // to draw a large image; under a rectangle it copies the lines.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(QPointF(0, 0), image_);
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
    return record_->complete() ? record_->size() : 0;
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
