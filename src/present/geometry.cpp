#include "geometry.h"

namespace quib {

namespace {
// The number of the open interval ((k - 1) size, k size) that holds v, if
// one does: a value on a grid line lies in none. Each bound is an exact
// multiple of the cell size, so the division only guesses k (v is at least
// -size here); the bounds decide.
std::optional<int> openCell(float v, float size) {
    int k = static_cast<int>(v / size) + 1;
    if (!(static_cast<float>(k - 1) * size < v)) --k; // rounded up onto a line, or v below 0
    if (static_cast<float>(k - 1) * size < v && v < static_cast<float>(k) * size) return k;
    return std::nullopt;
}
} // namespace

std::optional<Cell> BoardGeometry::cellAt(float x, float y) const {
    const float extent = static_cast<float>(this->extent());
    if (!(x >= 0 && x <= extent && y >= 0 && y <= extent)) return std::nullopt;
    const float size = static_cast<float>(kCell);
    if (borderless_) { // the margin is column and row 0
        x -= size;
        y -= size;
    }
    const std::optional<int> column = openCell(x, size), row = openCell(y, size);
    if (!column || !row) return std::nullopt;
    return Cell{*column, *row};
}

} // namespace quib
