// The keys of the main window, for the desktop and the page alike. A front-end
// names a key press as the browser does (KeyboardEvent.code and .key) and
// learns what it stands for: a step on the board or the roll.
#pragma once

#include <string_view>

namespace quib {

// A step from the Quib's cell: (0, 0) is its own cell, the pass; rows count
// down the board, so dr -1 is a step towards row 1.
struct BoardStep {
    int dc = 0, dr = 0;
    bool operator==(const BoardStep&) const = default;
};

struct KeyPress {
    std::string_view code; // the key's place: "Numpad7", "Enter", "NumpadEnter", "KeyQ", ...
    std::string_view key;  // what it types: "q", "Home", ...
    bool shift = false, ctrl = false, alt = false, meta = false;
};

struct KeyCommand {
    enum class Kind { None, Step, Roll };
    Kind kind = Kind::None;
    BoardStep step; // for Kind::Step
    bool operator==(const KeyCommand&) const = default;
};

// The numeric keypad's 1 to 9 (by their place, so with NumLock on and off),
// the letters Q W E / A S D / Z X C as typed, with Y for Z where Y and Z swap
// places, and Enter or the keypad's Enter for the roll. Nothing while Shift,
// Ctrl, Alt or Meta is held: the menus' access keys stay theirs.
KeyCommand keyCommand(const KeyPress& press);

} // namespace quib
