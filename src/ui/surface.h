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
// A change of the device pixel ratio (the window moved to another screen) replays the recorded
// drawing steps since the last clear into a new image, so it stays sharp and never counts as
// a paint request. Resizing keeps the image's pixels at the top left.
//
// The record keeps only the steps that can still show. A step that draws the same figure again
// (same kind, place, size, draw width, fill or none, font and text) in opaque colours covers
// exactly the pixels of the earlier one at every pixel ratio, so the earlier step is forgotten:
// the roll display erases by drawing over and the labels print over themselves, so a long game
// keeps about one step for each figure it ever drew. Beyond a megabyte of steps between two
// clears the record is dropped, and a change of screen scales the image instead.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace quib {

// The colours of the classic 16-colour palette, by index 0 to 15 (1 is RGB(0, 0, 128),
// 5 is RGB(128, 0, 128), 12 is RGB(255, 0, 0)); any other index gives black.
QColor paletteColor(int index);

class Surface : public QWidget {
    Q_OBJECT

public:
    enum class FillStyle { Solid, Transparent };
    // How a print ends: a line end, or a separator that keeps the position after the text.
    enum class Ending { NewLine, Separator };

    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    // The user scale. Until one is set a unit is a logical pixel, origin top left. A set scale
    // keeps its units when the surface is resized. Zero widths or heights are ignored.
    void setScale(double width, double height); // origin top left, y downwards
    void setScaleCorners(double x1, double y1, double x2, double y2); // top left, bottom right
    void setScaleWidth(double width);                                 // keeps the left edge
    void setScaleHeight(double height);                               // keeps the top edge
    void resetScale();                                                // back to logical pixels
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color); // clears the surface to the colour
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels); // logical pixels, at least 1
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    double currentX() const { return currentX_; }
    void setCurrentX(double x) { currentX_ = x; }
    double currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = y; }
    bool isPersistent() const { return persistent_; }
    void setPersistent(bool on) { persistent_ = on; }

    // Clears to BackColor; CurrentX and CurrentY become 0.
    void cls();
    // Ends with CurrentX, CurrentY at (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
    // Outline in the colour (else ForeColor), filled with FillColor when FillStyle is solid.
    // Ends with CurrentX, CurrentY at (x2, y2).
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
    // The radius is in x units in every direction, so a circle stays round on any scale.
    // Outlined and filled like box(); ends with CurrentX, CurrentY at the centre.
    void circle(double x, double y, double radius, std::optional<QColor> color = {});
    // Angles in radians, 0 pointing right, counter-clockwise as seen on the screen whatever
    // the scale's orientation; taken modulo a full turn, equal angles give the whole circle.
    // Never filled; ends with CurrentX, CurrentY at the centre.
    void arc(double x, double y, double radius, double startAngle, double endAngle,
             std::optional<QColor> color = {});

    // Text in ForeColor with its top left at CurrentX, CurrentY. A line end moves CurrentX to
    // the scale's left edge and CurrentY one line down; a separator moves CurrentX past the text.
    void print(const QString& text, Ending ending = Ending::NewLine);
    // A number with a leading blank for its sign (or the minus) and a trailing blank: " 3 ".
    void printNumber(double value, Ending ending = Ending::NewLine);
    // Moves CurrentX to text column `column` (1 at the scale's left edge; a column is the
    // width of the font's average character), on the next line if this one is already past it.
    void tab(int column);
    // In units of the scale, signed along its axes: adding them moves right and down on screen.
    double textWidth(const QString& text) const;
    double textHeight() const;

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
    enum class StepKind : unsigned char { Line, Box, Ellipse, Arc, Text, Covered };
    struct Step;
    class Record;

    QTransform userToPixels() const;
    QFont textFont() const;
    double lineHeightPx() const;
    bool imageIsCurrent() const; // of the widget's size at its pixel ratio
    void ensureImage() const;
    void clearImage();
    // A box, circle or arc step inside `rect`: outlined, and filled as the state says.
    Step outlined(StepKind kind, const QRectF& rect, const std::optional<QColor>& color) const;
    void draw(Step step);
    void raisePaint();

    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    std::optional<double> scaleWidth_;  // unset: the widget's width in logical pixels
    std::optional<double> scaleHeight_; // unset: its height

    QColor foreColor_ = Qt::black;
    QColor backColor_;
    QColor fillColor_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
    bool persistent_ = false;
    bool leftPressed_ = false;

    // The image is a rendering of the drawing steps for the current screen; const readers
    // bring it up to date with the widget's size and pixel ratio first.
    mutable QImage image_;
    mutable std::optional<QRgb> blank_; // the one colour of the whole image, if nothing was drawn
    std::unique_ptr<Record> record_;    // the steps since the last clear, in logical pixels
};

} // namespace quib
