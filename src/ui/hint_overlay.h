// The hint on the board: an outline around the cell to press, drawn on a
// transparent layer over the board so that the board's own drawing never
// holds it. Mouse presses pass through to the board.
#pragma once

#include <QRectF>
#include <QWidget>

#include <optional>

namespace quib {

class HintOverlay : public QWidget {
    Q_OBJECT

public:
    // `board` is the surface the layer covers.
    explicit HintOverlay(QWidget* board);

    // Outlines `press` and, when the Quib comes out on the other side of a
    // borderless board, more thinly `arrival`; both in the board's pixels at 100 % (drawn
    // at the zoom of the board).
    void showCells(const QRectF& press, const std::optional<QRectF>& arrival);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF press_;
    std::optional<QRectF> arrival_;
};

} // namespace quib
