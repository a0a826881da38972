// The yardstick of the start-up benchmark: a bare Qt window of the game's size.
#include "ui/first_paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quib::FirstPaintProbe::installIfAsked(app);
    QWidget w;
    w.resize(497, 405);
    w.show();
    return app.exec();
}
