// The game's windows at any size: every control at its designed place and font times one
// factor, the zoom, and the drawing surfaces drawn at it, sharp. The design is what a window
// builds at 100 %; it is taken from each control the first time the window is zoomed.
#pragma once

#include <QRect>

#include <array>

class QMenu;
class QWidget;

namespace quib::zoom {

// The steps of Ctrl++ and Ctrl+-, from 100 %.
inline constexpr std::array<double, 8> kSteps{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
double stepUp(double zoom);   // the next step above, or the last
double stepDown(double zoom); // the next step below, or 1

// Lays out the controls inside `window` (and a window of fixed size itself) at `zoom` times
// their design. A surface draws at the zoom; a control marked to follow its parent is left to it.
void apply(QWidget* window, double zoom);
// The zoom a control was last laid out at (1 before any).
double of(const QWidget* control);
// Places `control` at a designed rectangle, at the zoom it is shown at now.
void place(QWidget* control, const QRect& design);
// Marks a control that places itself over its parent (an overlay): apply leaves it alone.
void followParent(QWidget* control);

} // namespace quib::zoom

#include <QWidget>

#include <functional>

namespace quib {

// A window's central area that shows its content at the largest zoom at which it fits (at
// least 100 %), centred; what is left over around it shows the content's background. The
// window's other windows (its dialogs and message boxes) open at the same zoom.
class ZoomFrame : public QWidget {
public:
    ZoomFrame(QWidget* content, std::function<QColor()> background, QWidget* parent);
    double zoom() const { return zoom_; }
    // Resizes the window for `zoom`, as far as the screen allows (a step lower each time it
    // does not); a maximised window is first restored.
    void zoomWindowTo(double zoom);
    // The menu's entries of the size, with their keys: larger (Ctrl++, or Ctrl+= where + needs
    // Shift), smaller (Ctrl+-) and normal size (Ctrl+0).
    void offerSizes(QMenu* menu);
    // The size the content takes at `zoom`.
    QSize sizeAt(double zoom) const;
    QSize sizeHint() const override { return sizeAt(zoom_); }
    QSize minimumSizeHint() const override { return sizeAt(1); }
    // Told after the content was laid out at a new zoom.
    void onZoomed(std::function<void(double)> zoomed) { zoomed_ = std::move(zoomed); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    QSize design_;
    std::function<QColor()> background_;
    std::function<void(double)> zoomed_;
    double zoom_ = 1;
    double asked_ = 0; // by zoomWindowTo, until the window has grown to it: keys pressed
                       // faster than the window grows step on from it
};

} // namespace quib
