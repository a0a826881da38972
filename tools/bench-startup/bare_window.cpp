// The yardstick of the start-up benchmark: a bare Qt window of the game's outer size (the
// benchmark passes it: the inner area and the menu bar's height) in the game's font, which
// paints one line of text, where the game's menu bar would be.
#include "ui/first_paint.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(QPoint(6, fontMetrics().ascent() + 3), QStringLiteral("Quib"));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    quib::FirstPaintProbe::installIfAsked(app);
    BareWindow w;
    w.resize(argc > 2 ? std::atoi(argv[1]) : 497, argc > 2 ? std::atoi(argv[2]) : 423);
    w.show();
    return app.exec();
}
