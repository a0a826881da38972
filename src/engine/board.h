// Small value types of the board and 1-based arrays that read like the rules.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace quib {

// An array indexed 1..N, as the rules count columns, rows, faces and dice.
template <typename T, int N> class Arr1 {
public:
    T& operator()(int i) {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& x) { v_.fill(x); }
    const std::array<T, N>& values() const { return v_; }
    bool operator==(const Arr1&) const = default;

private:
    std::array<T, N> v_{};
};

// A table indexed (1..R, 1..C): chipRows(i), faces(face, die).
template <typename T, int R, int C> class Arr2 {
public:
    T& operator()(int r, int c) {
        assert(r >= 1 && r <= R && c >= 1 && c <= C);
        return v_[static_cast<std::size_t>((r - 1) * C + (c - 1))];
    }
    const T& operator()(int r, int c) const {
        assert(r >= 1 && r <= R && c >= 1 && c <= C);
        return v_[static_cast<std::size_t>((r - 1) * C + (c - 1))];
    }

private:
    std::array<T, R * C> v_{};
};

// A cell of the board: column 1 to 9 from the left, row 1 (the top) to 9 (the
// base row the Quib starts from).
struct Cell {
    int column = 5;
    int row = 9;
    bool operator==(const Cell&) const = default;
};

// The two start setups of the chips: a Y in the top rows, or all in row 1.
enum class Setup { Y, T };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// How drawPiece draws a piece: erased in the board's background, or
// filled red or blue (the colour follows playerToMove at the moment of drawing).
enum class Piece { Erase, Red, Blue };

} // namespace quib
