// A drawing area in the terms the game's pictures are described in: a user
// scale, fore, back and fill colours, a fill style, a draw width, a font size
// and weight, with clear, line, box, circle, arc and text, and a current
// position with print and tab for lines of text one after another. Each call
// becomes one primitive step in logical pixels (painter.h), handed to the
// painter and kept in the canvas's record, from which a painter at another
// pixel ratio can draw the picture again.
#pragma once

#include "painter.h"
#include "step_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

// A point in logical pixels or in units of a scale.
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

class Canvas {
public:
    enum class FillStyle { Solid, Transparent };
    // How a print ends: a line end, or a separator that keeps the position after the text.
    enum class Ending { NewLine, Separator };

    // Draws with `painter`, which must outlive the canvas. The background
    // starts as `back`, without a clear.
    explicit Canvas(Painter& painter, Rgba back = {255, 255, 255, 255});

    // The user scale. Until one is set a unit is a logical pixel, origin top
    // left. A set scale keeps its units when the area is resized; an unset
    // width or height follows the painter's. Zero widths or heights are ignored.
    void setScale(double width, double height); // origin top left, y downwards
    void setScaleCorners(double x1, double y1, double x2, double y2); // top left, bottom right
    void setScaleWidth(double width);                                 // keeps the left edge
    void setScaleHeight(double height);                               // keeps the top edge
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;

    Rgba foreColor() const { return foreColor_; }
    void setForeColor(Rgba color) { foreColor_ = color; }
    Rgba backColor() const { return backColor_; }
    void setBackColor(Rgba color); // clears the area to the colour
    Rgba fillColor() const { return fillColor_; }
    void setFillColor(Rgba color) { fillColor_ = color; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels); // logical pixels, at least 1
    double fontSize() const { return fontSize_; }
    void setFontSize(double points); // ignored unless positive
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    Font font() const { return {fontSize_, fontBold_}; }
    double currentX() const { return currentX_; }
    void setCurrentX(double x) { currentX_ = x; }
    double currentY() const { return currentY_; }
    void setCurrentY(double y) { currentY_ = y; }

    // Clears to BackColor; CurrentX and CurrentY become 0.
    void cls();
    // Clears to BackColor and forgets the record, keeping the current position
    // (what the window system's erase before a paint does).
    void erase();
    // Ends with CurrentX, CurrentY at (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<Rgba> color = {});
    // Outline in the colour (else ForeColor), filled with FillColor when FillStyle is solid.
    // Ends with CurrentX, CurrentY at (x2, y2).
    void box(double x1, double y1, double x2, double y2, std::optional<Rgba> color = {});
    // The radius is in x units in every direction, so a circle stays round on any scale.
    // Outlined and filled like box(); ends with CurrentX, CurrentY at the centre.
    void circle(double x, double y, double radius, std::optional<Rgba> color = {});
    // Angles in radians, 0 pointing right, counter-clockwise as seen on the screen whatever
    // the scale's orientation; taken modulo a full turn, equal angles give the whole circle.
    // Never filled; ends with CurrentX, CurrentY at the centre.
    void arc(double x, double y, double radius, double startAngle, double endAngle,
             std::optional<Rgba> color = {});

    // Text (UTF-8) in ForeColor with its top left at (x, y); the current position stays.
    void text(double x, double y, std::string_view content);
    // Text at CurrentX, CurrentY, as text() draws it, for lines laid out one after another. A
    // line end moves CurrentX to the scale's left edge and CurrentY one line down; a separator
    // moves CurrentX past the text.
    void print(std::string_view text, Ending ending = Ending::NewLine);
    // Moves CurrentX to text column `column` (1 at the scale's left edge; a column is the
    // width of the font's average character), on the next line if this one is already past it.
    void tab(int column);
    // In units of the scale, signed along its axes: adding them moves right and down on screen.
    double textWidth(std::string_view text) const;
    double textHeight() const;

    // Where a point of the user scale lands, in logical pixels: x * scaleX() + offsetX(),
    // y * scaleY() + offsetY().
    Point toPixels(double x, double y) const;
    double scaleX() const; // logical pixels per unit, signed
    double scaleY() const;
    double offsetX() const { return -scaleLeft_ * scaleX(); }
    double offsetY() const { return -scaleTop_ * scaleY(); }

    const StepRecord& record() const { return record_; }
    Painter& painter() const { return painter_; }

private:
    Step outlined(StepKind kind, double x, double y, double w, double h,
                  std::optional<Rgba> color) const;
    void draw(Step step);
    FontMetrics fontMetrics() const;

    Painter& painter_;
    StepRecord record_;

    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    std::optional<double> scaleWidth_;  // unset: the painter's width in logical pixels
    std::optional<double> scaleHeight_; // unset: its height

    Rgba foreColor_{0, 0, 0, 255};
    Rgba backColor_;
    Rgba fillColor_{0, 0, 0, 255};
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
};

} // namespace quib
