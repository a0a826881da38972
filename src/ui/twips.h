#pragma once

// The windows are laid out in twips, 1/1440 inch. At 96 dots per inch a logical pixel is 15
// twips; this is the one place that knows it. Font sizes stay in points: QFont takes them as
// they are.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace quib {

inline constexpr double twipsPerPixel = 15.0;

constexpr double twipsToPx(double twips) {
    return twips / twipsPerPixel;
}
constexpr double pxToTwips(double px) {
    return px * twipsPerPixel;
}

// Whole logical pixels, rounded to the nearest; the layouts are multiples of 15 nearly everywhere.
inline int twipsToPxRounded(double twips) {
    return qRound(twipsToPx(twips));
}

inline QPoint twipsPoint(double left, double top) {
    return {twipsToPxRounded(left), twipsToPxRounded(top)};
}

inline QSize twipsSize(double width, double height) {
    return {twipsToPxRounded(width), twipsToPxRounded(height)};
}

inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace quib
