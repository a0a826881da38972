#include "window_size.h"

#include "main_window.h"
#include "zoom.h"

#include <QSettings>

namespace quib {

namespace {
constexpr const char* kZoom = "window/zoom";
constexpr const char* kMaximized = "window/maximized";
} // namespace

QSettings windowSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quib"),
                     QStringLiteral("window"));
}

void restoreWindowSize(MainWindow& window, const QSettings& settings) {
    bool ok = false;
    const double zoom = settings.value(kZoom).toDouble(&ok);
    // A hand-edited or foreign value is no zoom: the window keeps its 100 %.
    if (ok && zoom > 1 && zoom <= zoom::kSteps.back()) window.zoomTo(zoom);
    if (settings.value(kMaximized).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void keepWindowSize(const MainWindow& window, QSettings& settings) {
    const bool maximized = window.isMaximized() || window.isFullScreen();
    settings.setValue(kMaximized, maximized);
    // A maximised window's zoom is the screen's; the one before it is kept.
    if (!maximized) settings.setValue(kZoom, window.zoom());
    settings.sync();
}

} // namespace quib
