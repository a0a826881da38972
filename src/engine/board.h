// Small value types of the board, and arrays numbered from 1 as the game
// numbers columns, the places of a roll, faces and dice.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quib {

inline constexpr int kColumns = 9; // and as many rows
inline constexpr int kBaseRow = 9; // the row the Quib starts from and chips must not reach
inline constexpr int kGoalRow = 1; // the row the Quib must reach, where chips start
inline constexpr int kDice = 3;    // the numbers of a roll, one from each die
inline constexpr int kFaces = 6;

// An array numbered 1..N. The number is checked in debug builds.
template <typename T, int N> class Numbered {
public:
    T& operator()(int number) {
        assert(number >= 1 && number <= N);
        return v_[static_cast<std::size_t>(number - 1)];
    }
    const T& operator()(int number) const {
        assert(number >= 1 && number <= N);
        return v_[static_cast<std::size_t>(number - 1)];
    }
    void fill(const T& x) { v_.fill(x); }
    const std::array<T, N>& values() const { return v_; }
    bool operator==(const Numbered&) const = default;

private:
    std::array<T, N> v_{};
};

// One value for each column 1..9: a chip's row, how often a number was rolled.
template <typename T> using PerColumn = Numbered<T, kColumns>;

// One value for each place 1..3 of a roll, in the order the chips advance.
template <typename T> using PerRollPlace = Numbered<T, kDice>;

// The three numbers of a roll, in the order their chips advance. Each number
// is the column of the chip it moves.
using Roll = PerRollPlace<int>;

// The numbers on the dice: faces(die, face), die 1..3 and face 1..6.
class DiceFaces {
public:
    constexpr DiceFaces() = default;
    // The numbers of each die in turn, face 1 first.
    constexpr explicit DiceFaces(const std::array<std::array<int, kFaces>, kDice>& numbers) {
        for (int die = 1; die <= kDice; ++die)
            for (int face = 1; face <= kFaces; ++face)
                v_[static_cast<std::size_t>((face - 1) * kDice + (die - 1))] =
                    numbers[static_cast<std::size_t>(die - 1)][static_cast<std::size_t>(face - 1)];
    }
    constexpr int operator()(int die, int face) const {
        assert(face >= 1 && face <= kFaces && die >= 1 && die <= kDice);
        return v_[static_cast<std::size_t>((face - 1) * kDice + (die - 1))];
    }

private:
    std::array<int, kFaces * kDice> v_{};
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

} // namespace quib
