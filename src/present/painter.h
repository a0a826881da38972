// The drawing steps every picture of the game is made of, and what a painter
// must do with each. The canvas (canvas.h) turns the drawing services of the
// windows (scale, colours, fill, width, font, current position; line, box,
// circle, arc, print) into these steps; a painter puts them on a screen: one
// with QPainter on the desktop, one with a canvas 2D context in the browser.
// The same steps make the same picture.
//
// Units. Every coordinate of a step is in logical pixels of the drawing area
// (window units after the scale): x to the right, y downwards, (0, 0) the top
// left corner of the area's top left pixel. A painter with a device pixel
// ratio r puts the logical point (x, y) at the device point (r x, r y); a step
// is drawn at full device resolution, never as a scaled image.
//
// Pixels. Nothing is antialiased: the game erases a figure by drawing it
// again in the background colour and prints a label over itself, which only
// leaves no trace when every device pixel is either fully painted or not
// touched. The desktop's painter (QPainter's raster engine without
// antialiasing) decides pixel by pixel, in device pixels:
//   - Fills, and outlines whose device width (w * ratio) is more than 1: a
//     pixel is painted when its centre lies inside the figure, a centre on
//     the figure's left or top edge counting as outside and one on its right
//     or bottom edge as inside (as if the figure were moved right and down
//     by a small fraction of a pixel). So a line at x = 10 of width 3 at
//     ratio 1 (the band 8.5..11.5) paints the columns 9, 10 and 11; at ratio
//     2 (device band 17..23) the columns 17 to 22.
//   - Outlines one device pixel wide (w = 1 at ratio 1) are drawn by a thin
//     line stroker instead: one pixel wide, through the pixels that contain
//     the points of the mathematical line (the pixel right of and below a
//     point on a pixel corner), both ends included. A box of w = 1 at ratio 1
//     on whole coordinates thus covers the pixel columns x and x + width and
//     the rows y and y + height; its fill the pixels between.
// Where a painter cannot switch antialiasing off (a canvas 2D context for
// paths and text), pixels on a figure's edge may differ by a blend; the
// figure itself (where it is, its width, its colour) must not.
//
// Colours are straight (not premultiplied) RGBA, 8 bits a channel; a step is
// blended over what is there with the usual source-over rule, so an opaque
// colour replaces the pixel. The game itself draws only opaque colours.
//
// The figure of each kind, for a draw width w (whole logical pixels, >= 1):
//
//   Line     at = {x1, y1, x2, y2}. The segment from (x1, y1) to (x2, y2)
//            stroked w wide (w/2 to either side), with round caps: every
//            point within w/2 of the segment. A segment of no length (an
//            empty bar of the roll history) paints nothing, except by the
//            thin line stroker, which paints the one pixel holding it.
//   Box      at = {x, y, width, height}, width and height >= 0. With `filled`
//            the rectangle x..x+width, y..y+height is first filled in `fill`;
//            then its outline, the band within w/2 either side of its four
//            edges with square (mitred) corners, in `pen`.
//   Ellipse  at = {x, y, width, height}: the ellipse inscribed in that
//            rectangle (a circle when width == height). With `filled` its
//            inside is first filled in `fill`; then its outline, stroked w
//            wide centred on the curve, in `pen`.
//   Arc      at = {x, y, width, height} as for the ellipse; never filled. The
//            part of that ellipse's outline from `startAngle` through
//            `spanAngle`, both in sixteenths of a degree, 0 pointing right
//            (+x) and positive angles turning counter-clockwise on the screen
//            (90 * 16 points up, towards smaller y); 0 < spanAngle <= 5760.
//            Stroked w wide with round caps, in `pen`.
//   Text     at = {x, y, 0, 0}: the top left of the text's line box. The
//            text (UTF-8, one line) is drawn in `pen` in the font of
//            `fontSize` and `bold` (see Font) with its baseline starting at
//            (x, y + ascent), ascent as this painter's own metrics() give it.
//            `width` and `fill` mean nothing for a text.
//
// Steps come in drawing order; a later step paints over an earlier one.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace quib {

// A colour: red, green, blue and opacity, 0 to 255 each.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Rgba&) const = default;
    bool opaque() const { return a == 255; }
    // As 0xAARRGGBB, the way Qt's QRgb holds it.
    constexpr std::uint32_t argb() const {
        return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
    }
    static constexpr Rgba fromArgb(std::uint32_t v) {
        return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v),
                std::uint8_t(v >> 24)};
    }
};

// The game's one typeface, "DejaVu Sans" (DejaVuSans.ttf, and
// DejaVuSans-Bold.ttf when bold), at a size in points laid out at 96 dots per
// inch on every screen: a point is 4/3 of a logical pixel, and the em size is
// that rounded to whole logical pixels (8 and 8.25 points are both 11
// pixels, 10 points 13, 12 points 16, 14 points 19). Unhinted horizontal
// advances, no antialiasing. The desktop measures, in logical pixels:
//   em 11: ascent 10.2,  line spacing 12.8,  average char 5.578 (bold 6.297)
//   em 13: ascent 12.06, line spacing 15.12, average char 6.594 (bold 7.453)
//   em 16: ascent 14.86, line spacing 18.64, average char 8.109 (bold 9.172)
//   em 19: ascent 17.64, line spacing 22.12, average char 9.625 (bold 10.88)
// and the advance of "Quib" at em 11 as 25.64 (bold 28.8), of "1/4" as 17.67.
struct Font {
    double points = 8.25;
    bool bold = false;

    bool operator==(const Font&) const = default;
    // The em size in logical pixels.
    double pixels() const { return std::round(points * 4.0 / 3.0); }
};

// What a painter measures of a font, in logical pixels.
struct FontMetrics {
    double ascent = 0;      // from the top of the line box to the baseline
    double lineSpacing = 0; // from one line's baseline to the next (ascent + descent + leading)
    double averageCharWidth = 0; // the font's average character width (its OS/2 xAvgCharWidth)
};

enum class StepKind : std::uint8_t { Line, Box, Ellipse, Arc, Text };

// One drawing step: see the header comment for each kind.
struct Step {
    StepKind kind = StepKind::Line;
    bool filled = false; // Box and Ellipse: filled in `fill` under the outline
    bool bold = false;   // Text
    int width = 1;       // the draw width in logical pixels, >= 1
    Rgba pen;            // the outline, the line, the arc or the text
    Rgba fill;           // the fill, when `filled`
    int startAngle = 0;  // Arc: sixteenths of a degree
    int spanAngle = 0;
    double fontSize = 0; // Text: points
    std::array<double, 4> at{};
    std::string text; // Text: UTF-8

    Font font() const { return {fontSize, bold}; }
    // Every colour the step paints is opaque.
    bool opaque() const { return pen.opaque() && (!filled || fill.opaque()); }
    // Whether two steps cover the same pixels, whatever their colours.
    bool sameFigure(const Step& o) const {
        return kind == o.kind && filled == o.filled && bold == o.bold && width == o.width &&
               startAngle == o.startAngle && spanAngle == o.spanAngle && fontSize == o.fontSize &&
               at == o.at && text == o.text;
    }
};

// What puts steps on a screen. A painter is the drawing area: it knows its
// size and its fonts.
class Painter {
public:
    virtual ~Painter() = default;

    // The drawing area's size in logical pixels.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Every pixel of the area becomes `back` (opaque).
    virtual void clear(Rgba back) = 0;
    virtual void paint(const Step& step) = 0;
    // The metrics of a font, as the painter draws it.
    virtual FontMetrics metrics(const Font& font) const = 0;
    // How far the pen moves drawing `text` (UTF-8, one line) in the font:
    // the sum of its glyphs' unhinted advances, kerned as the text shaper
    // draws it. The width of the empty text is 0.
    virtual double advance(const Font& font, std::string_view text) const = 0;
};

} // namespace quib
