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

// The nine steps numbered as they lie around the Quib, row by row from the top left: 0 is up
// and left, 4 the Quib's own cell (the pass), 8 down and right. A page passes steps so.
int stepNumber(BoardStep step);
BoardStep stepOfNumber(int number); // the pass for a number outside 0 to 8

// What a key does in the windows with keys of their own. A key held with Ctrl, Alt or Meta
// does nothing there: those are the menus' and the system's.
enum class DialogKey {
    None,
    RaiseBet, // the money window: + raises the bet,
    LowerBet, // - lowers it (and the context-menu key on the bet button),
    Confirm,  // Enter and Esc are its OK
    First,    // the review: Home, End and the arrows step through the game
    Previous,
    Next,
    Last,
};
enum class KeyedWindow { Money, MoneyRules, Review };
// `onBetButton`: the bet button has the focus; `onCloseBox`: a close box has it, which takes
// Enter as any button does. Shift is allowed with + and - (some keyboards need it) but not with
// Enter, Esc or the review's keys, which step only unshifted.
DialogKey dialogKey(KeyedWindow window, const KeyPress& press, bool onBetButton = false,
                    bool onCloseBox = false);
// What the page calls each: "raiseBet", "lowerBet", "confirm", "first", "previous", "next",
// "last", and "" for None; and the key of such a name (None for another).
std::string_view dialogKeyName(DialogKey key);
DialogKey dialogKeyNamed(std::string_view name);

} // namespace quib
