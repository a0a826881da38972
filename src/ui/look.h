// What every window of the game shares in its look: the sans-serif face,
// texts from the text tables, and colours of a label or an area.
#pragma once

#include "present/areas.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

namespace quib {

// A text of the tables (UTF-8) as a QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A place of the game's window as a rectangle of logical pixels.
inline QRect rectOf(const areas::Place& p) {
    return {p.left, p.top, p.width, p.height};
}

// A window with a fixed single border: a caption and a close box, nothing to
// resize, minimise or ask.
inline constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The game's sans-serif face at `points`.
inline QFont sansFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Background and text colour of a label or of a window's inner area.
inline void setColours(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace quib
