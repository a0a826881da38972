// Quib: builds the application and the main window, nothing more.
#include "ui/first_paint_probe.h"
#include "ui/lazy_icon_style.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quib"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setStyle(new quib::LazyIconStyle(QApplication::style()));
    quib::FirstPaintProbe::installIfAsked(app);
    quib::MainWindow window;
    window.show();
    return app.exec();
}
