// The keys that stand for presses on the board: the eight cells around the
// Quib and the Quib's own cell, laid out as they lie around it.
#pragma once

#include <Qt>

#include <optional>

namespace quib {

// A step from the Quib's cell: (0, 0) is its own cell, the pass; rows count
// down the board, so dr -1 is a step towards row 1.
struct BoardStep {
    int dc = 0, dr = 0;
    bool operator==(const BoardStep&) const = default;
};

// The step `key` stands for: the numeric keypad's 1 to 9 (with NumLock off its
// Home, Up, PageUp, Left, Clear, Right, End, Down, PageDown), or the letters
// Q W E / A S D / Z X C on any keyboard, with Y for Z where Y and Z swap
// places. Nothing for other keys, nor when any modifier but the keypad's is
// held, so the menus' Alt keys and the buttons' own keys stay theirs.
std::optional<BoardStep> boardStepOfKey(int key, Qt::KeyboardModifiers modifiers);

// Return or the keypad's Enter without other modifiers: the roll button.
bool isRollKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace quib
