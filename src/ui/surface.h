#pragma once

// A drawing surface in the terms the windows are described in: a user scale, fore, back and
// fill colours, a fill style, a draw width, a font size and a current position, with clear,
// line, box, circle, arc, print and tab.
//
// Every drawing step goes into a backing image at the screen's device pixel ratio; paintEvent
// only shows that image. Nothing is antialiased: the game erases a figure by drawing it again
// in the background colour and redraws labels over themselves, which only leaves no trace
// when every pixel is either fully painted or untouched.
//
// Paint requests. A surface without persistent drawing (the board, the chart) has a paint
// handler, connected to paintRequested(). It runs
//   - when the surface is shown: the show event that Qt sends just before a hidden widget
//     becomes visible (first showing, showing again after a hide), and
//   - on requestRepaint(), while the surface is visible,
// each time after the image has been cleared to BackColor, as the window system would erase
// the area first. Nothing else raises it: paintEvent never does, whoever caused the paint
// (our own update() after a drawing step, a resize, an uncovered window), because the image
// still holds every pixel. Qt's backing store and a compositing window system keep an
// uncovered window's content, so there is no lost content to ask the handler for; a window
// that wants the game's behaviour of redrawing a board it covered calls requestRepaint() on it.
// Spontaneous show events (a window restored from the task bar) are ignored for the same
// reason. A surface with persistent drawing never raises the request.
//
// A change of the device pixel ratio (the window moved to another screen) replays the canvas's
// record of the drawing steps since the last clear into a new image, so it stays sharp and never
// counts as a paint request; once that record was dropped, the old image is scaled instead.
// Resizing keeps the image's pixels at the top left.
//
// The drawing services themselves, and the steps they make, are the canvas's (present/canvas.h):
// a window draws on canvas(), and the surface is its painter with QPainter.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include "present/canvas.h"

#include <memory>
#include <optional>

class QPainter;

namespace quib {

class Surface : public QWidget {
    Q_OBJECT

public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    // The canvas the surface paints: the pictures draw on it directly.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // The background colour, in Qt's type: setting it clears the surface.
    void setBackColor(const QColor& color) { canvas_.setBackColor(toRgba(color)); }
    bool isPersistent() const { return persistent_; }
    void setPersistent(bool on) { persistent_ = on; }

    static Rgba toRgba(const QColor& color) { return Rgba::fromArgb(color.rgba()); }
    static QColor toQColor(Rgba color) { return QColor::fromRgba(color.argb()); }

    // The window's zoom: the widget is its design size times the zoom, and the canvas draws in
    // design units at the zoom, sharp (a change of zoom is a change of pixel ratio, below).
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // The program asks for a repaint: see the header comment.
    void requestRepaint();

    // Where a point of the user scale lands, in logical pixels of the widget, and back.
    QPointF toPixels(double x, double y) const;
    QPointF toUser(const QPointF& pixels) const;

    // The backing image (at the device pixel ratio) and the colour of the device pixel under a
    // point of the user scale; an invalid colour outside the surface.
    QImage image() const;
    QColor pixelAt(double x, double y) const;
    // How many drawing steps are kept for a change of pixel ratio; 0 once the record is dropped.
    std::size_t recordedSteps() const;

signals:
    // A surface without persistent drawing must be drawn: see the header comment.
    void paintRequested();
    // A mouse button went down; the place is in units of the current scale.
    void mousePressed(Qt::MouseButton button, double x, double y);
    // The left button went down and up again on the surface.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class ImagePainter;

    QTransform userToPixels() const;
    bool imageIsCurrent() const; // of the widget's size at its pixel ratio
    void ensureImage() const;
    void clearImage(const QColor& back);
    void drawStep(const Step& step);
    void raisePaint();

    std::unique_ptr<ImagePainter> painter_;
    Canvas canvas_;
    bool persistent_ = false;
    double zoom_ = 1;
    bool leftPressed_ = false;

    // The image is a rendering of the drawing steps for the current screen; const readers
    // bring it up to date with the widget's size and pixel ratio first.
    mutable QImage image_;
    mutable std::optional<QRgb> blank_; // the one colour of the whole image, if nothing was drawn
};

} // namespace quib
