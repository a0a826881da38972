/*
 * Scales a window's controls by one factor and fits a window's content to its frame. The first
 * apply reads each control's design (font, fixed size, hand-placed geometry) into widget
 * properties, and every later apply scales from those, never from an already scaled value.
 * ZoomFrame turns a resize of its window into a zoom in whole percents and applies it to its
 * content. Through an application-wide event filter it also applies that zoom to the window's
 * other windows as they show. zoomWindowTo and the menu entries drive the frame by resizing the
 * window.
 */
#include "zoom.h"

#include "surface.h"

#include <QFont>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quib::zoom {

namespace {

// Dynamic property names under which each widget carries its design and its state; remember writes
// the design ones only while they are unset.
constexpr const char* kDesignGeometry = "quibDesignGeometry";
constexpr const char* kDesignFont = "quibDesignFont";
constexpr const char* kDesignSize = "quibDesignFixedSize";
constexpr const char* kZoom = "quibZoom";
constexpr const char* kFollowsParent = "quibFollowsParent";

int scaled(int v, double zoom) {
    return int(std::lround(v * zoom));
}

QRect scaled(const QRect& r, double zoom) {
    // The edges scaled, so that neighbours stay neighbours.
    const int left = scaled(r.left(), zoom), top = scaled(r.top(), zoom);
    // QRect's right and bottom are inclusive, so the far edge is the scaled left plus width, less
    // one. At 1.5 a rect at left 10, width 15 gets left 15 and right 38 − 1 = 37; a neighbour at
    // 25 starts at 38, with no gap or overlap.
    return QRect(QPoint(left, top), QPoint(scaled(r.left() + r.width(), zoom) - 1,
                                           scaled(r.top() + r.height(), zoom) - 1));
}

QFont scaled(QFont font, double zoom) {
    // A font has either a point size or a pixel size, and Qt reports the unset one as -1, so only
    // the set one is scaled.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize(), zoom));
    return font;
}

// The widgets a window places itself: not those of a layout, nor a window of their own.
bool placedByHand(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (w->isWindow() || !parent) return false;
    if (w->property(kFollowsParent).toBool()) return false;
    // A widget counts as hand-placed when its parent has no layout or the layout does not list it;
    // a layout widget's geometry is left to the layout.
    return !parent->layout() || parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

// Each design value is taken only once. A fixed size counts only if minimum and maximum were equal
// when first seen, and geometry is kept only for hand-placed widgets.
void remember(QWidget* w) {
    if (!w->property(kDesignFont).isValid()) w->setProperty(kDesignFont, w->font());
    if (w->minimumSize() == w->maximumSize() && !w->property(kDesignSize).isValid())
        w->setProperty(kDesignSize, w->minimumSize());
    if (placedByHand(w) && !w->property(kDesignGeometry).isValid())
        w->setProperty(kDesignGeometry, w->geometry());
}

} // namespace

double stepUp(double zoom) {
    // The 1e-6 margin lets a zoom already on a step move past it: stepUp(1.25) gives 1.5,
    // stepUp(1.3) gives 1.5 too, and stepUp(4) stays 4.
    for (double s : kSteps)
        if (s > zoom + 1e-6) return s;
    return kSteps.back();
}

// stepDown(1.3) gives 1.25, stepDown(1.5) gives 1.25, and anything at or below 1 gives 1.
double stepDown(double zoom) {
    for (auto s = kSteps.rbegin(); s != kSteps.rend(); ++s)
        if (*s < zoom - 1e-6) return *s;
    return kSteps.front();
}

double of(const QWidget* control) {
    const QVariant z = control->property(kZoom);
    return z.isValid() ? z.toDouble() : 1.0;
}

void followParent(QWidget* control) {
    control->setProperty(kFollowsParent, true);
}

void apply(QWidget* window, double zoom) {
    // A first apply runs even at 1, because the zoom property is still unset; that call is the one
    // that records the design.
    if (zoom == of(window) && window->property(kZoom).isValid()) return;
    // The design is read from everything first: a font set on a parent reaches its children.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    remember(window);
    for (QWidget* w : controls) remember(w);

    // findChildren is recursive, so every descendant is rescaled. A follower is still remembered,
    // but it gets neither a zoom property nor a new font.
    for (QWidget* w : QList<QWidget*>{window} + controls) {
        if (w->property(kFollowsParent).toBool()) continue;
        w->setProperty(kZoom, zoom);
        w->setFont(scaled(w->property(kDesignFont).value<QFont>(), zoom));
        if (const QVariant fixed = w->property(kDesignSize); fixed.isValid()) {
            const QSize s = fixed.toSize();
            w->setFixedSize(scaled(s.width(), zoom), scaled(s.height(), zoom));
        }
        if (const QVariant g = w->property(kDesignGeometry); g.isValid())
            w->setGeometry(scaled(g.toRect(), zoom));
        if (auto* surface = qobject_cast<Surface*>(w)) surface->setZoom(zoom);
    }
}

void place(QWidget* control, const QRect& design) {
    // The new design is recorded only where apply would set geometry from it, so a later zoom
    // moves the control there too. Either way the control is placed now at its current zoom:
    // design (10,10,100,50) at 2 lands at (20,20,200,100).
    if (control->property(kDesignGeometry).isValid()) control->setProperty(kDesignGeometry, design);
    control->setGeometry(scaled(design, of(control)));
}

} // namespace quib::zoom

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include "look.h"
#include "texts/names.h"
#include "texts/texts.h"

namespace quib {

// design_ is the content's size when the frame is built, taken as its 100 % size, and the minimum
// keeps the frame from shrinking below it. The application-wide filter lets the frame see the Show
// events of the window's dialogs.
ZoomFrame::ZoomFrame(QWidget* content, std::function<QColor()> background, QWidget* parent)
    : QWidget(parent), content_(content), design_(content->size()),
      background_(std::move(background)) {
    content_->setParent(this);
    content_->move(0, 0);
    setMinimumSize(design_);
    qApp->installEventFilter(this);
}

void ZoomFrame::zoomWindowTo(double zoom) {
    QWidget* w = window();
    if (w->isMaximized() || w->isFullScreen()) w->showNormal();
    // The menu bar: as laid out once the window shows, as it would be before.
    const QSize around = w->isVisible() ? w->size() - size() : w->sizeHint() - sizeHint();
    const QSize decorations = w->frameGeometry().size() - w->size();
    const QRect room = w->screen()->availableGeometry();
    auto fits = [&](double z) {
        const QSize whole = sizeAt(z) + around + decorations;
        return whole.width() <= room.width() && whole.height() <= room.height();
    };
    while (zoom > 1 && !fits(zoom)) zoom = zoom::stepDown(zoom);
    // asked_ holds the target until resizeEvent reaches it; asking for the zoom already shown
    // leaves nothing pending.
    asked_ = zoom == zoom_ ? 0 : zoom;
    w->resize(sizeAt(zoom) + around);
}

void ZoomFrame::offerSizes(QMenu* menu) {
    menu->addSeparator();
    // The size is no move of the game: a flash does not hold it back.
    auto entry = [this, menu](const char* name, QList<QKeySequence> keys, auto zoomed) {
        QAction* a = menu->addAction(qs(texts::caption(names::mainWindow, name)->de));
        a->setObjectName(name);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this,
                [this, zoomed] { zoomWindowTo(zoomed(asked_ > 0 ? asked_ : zoom_)); });
    };
    entry(names::zoomInAction, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          zoom::stepUp);
    entry(names::zoomOutAction, {QKeySequence::ZoomOut}, zoom::stepDown);
    entry(names::zoomResetAction, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](double) { return 1.0; });
}

bool ZoomFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only top-level windows whose parent belongs to this window, other than the window itself
        // and menus, are zoomed. Show arrives before they become visible, so they appear already
        // zoomed; apply returns at once when the zoom is unchanged.
        if (w && w != window() && w->isWindow() && w->parentWidget() &&
            w->parentWidget()->window() == window() && !qobject_cast<QMenu*>(w))
            zoom::apply(w, zoom_);
    }
    // The event is passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

QSize ZoomFrame::sizeAt(double zoom) const {
    return {int(std::lround(design_.width() * zoom)), int(std::lround(design_.height() * zoom))};
}

void ZoomFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Half a pixel more: a size made by sizeAt, rounded, gives its zoom back.
    const double fit =
        std::min((width() + 0.5) / design_.width(), (height() + 0.5) / design_.height());
    // In whole percents: a frame a pixel wider than the content (a long menu bar) stays at 100 %.
    const double zoom = std::max(1.0, std::floor(fit * 100 + 1e-9) / 100);
    if (zoom != zoom_) {
        zoom_ = zoom;
        // Reaching the asked zoom clears it, so later key presses step from the zoom shown.
        if (zoom_ == asked_) asked_ = 0;
        zoom::apply(content_, zoom_);
        if (zoomed_) zoomed_(zoom_);
    }
    const QSize shown = content_->size();
    // Integer division centres the content, and an odd leftover pixel goes to the right or bottom.
    // update() repaints the margins, because the content may have moved.
    content_->move((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    update();
}

void ZoomFrame::paintEvent(QPaintEvent*) {
    // The whole frame is filled on each paint, and the content draws over its own part.
    // background_ is called each time, so a changed colour shows at the next paint.
    QPainter(this).fillRect(rect(), background_());
}

} // namespace quib
