// The one geometry of the board, in board units: a cell is 500 units wide
// and high; the borderless board has a margin of one cell all round, in which
// the columns and rows 0 and 10 lie. Clicks, keys, the pieces, the grid and
// the hint all take their places from here.
#pragma once

#include "engine/board.h"

#include <optional>

namespace quib {

struct BoardBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class BoardGeometry {
public:
    static constexpr int kCell = 500;

    explicit constexpr BoardGeometry(bool borderless) : borderless_(borderless) {}

    bool borderless() const { return borderless_; }
    // The board's width and height: 9 cells, or 11 with the margin.
    int extent() const { return (borderless_ ? 11 : 9) * kCell; }
    // Where column 1 and row 1 begin.
    int margin() const { return borderless_ ? kCell : 0; }
    // The lowest and the highest number of a column or row on this board.
    int first() const { return borderless_ ? 0 : 1; }
    int last() const { return borderless_ ? kColumns + 1 : kColumns; }
    bool contains(Cell c) const {
        return c.column >= first() && c.column <= last() && c.row >= first() && c.row <= last();
    }

    BoardBox box(Cell c) const {
        const double left = margin() + (c.column - 1) * kCell, top = margin() + (c.row - 1) * kCell;
        return {left, top, left + kCell, top + kCell};
    }
    double centreX(int column) const { return margin() + column * kCell - kCell / 2.0; }
    double centreY(int row) const { return centreX(row); }

    // The cell that holds the point (x, y) of the board; none off the board
    // or on a grid line. In single precision, as the board reports a press.
    std::optional<Cell> cellAt(float x, float y) const;

private:
    bool borderless_;
};

} // namespace quib
