/*
 * Turns a key press, named as the browser names it, into a board step, the roll, or an action in
 * the money, money rules or review window. The nine steps share one table, kAround, indexed row by
 * row from the top left; the keypad digits and the letters Q to C are both mapped onto its
 * indices, and stepNumber and stepOfNumber convert between a step and that index. Dialog actions
 * and their page names sit in one table of pairs, searched straight through in either direction.
 */
#include "keys.h"

#include <cctype>
#include <utility>

namespace quib {

namespace {

// The steps as they lie around the Quib, read row by row from the top left.
constexpr BoardStep kAround[9] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

KeyCommand step(int around) {
    return {KeyCommand::Kind::Step, kAround[around]};
}

} // namespace

// For dc and dr in -1 to 1 this is the index of the step in kAround, so stepOfNumber undoes it:
// {1, -1}, up and right, gives 0 * 3 + 2 = 2.
int stepNumber(BoardStep step) {
    return (step.dr + 1) * 3 + step.dc + 1;
}

BoardStep stepOfNumber(int number) {
    return number >= 0 && number < 9 ? kAround[number] : BoardStep{};
}

KeyCommand keyCommand(const KeyPress& press) {
    // Any modifier yields the None command.
    if (press.shift || press.ctrl || press.alt || press.meta) return {};
    if (press.code == "Enter" || press.code == "NumpadEnter") return {KeyCommand::Kind::Roll, {}};
    if (press.code.size() == 7 && press.code.starts_with("Numpad") && press.code[6] >= '1' &&
        press.code[6] <= '9') {
        // The keypad's rows run from 7 8 9 at the top to 1 2 3 at the bottom.
        const int digit = press.code[6] - '1';
        // Flips the keypad's rows onto the table's: Numpad7 gives digit 6 and (2 - 2) * 3 + 0 = 0,
        // up and left; Numpad1 gives digit 0 and 2 * 3 + 0 = 6, down and left; Numpad5 gives 4,
        // the pass.
        return step((2 - digit / 3) * 3 + digit % 3);
    }
    if (press.key.size() != 1) return {};
    // Lower-cased so that a capital letter (Caps Lock) picks the same step; keys whose name is
    // longer than one character were dropped above.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(press.key[0])));
    if (c == 'y') return step(6); // Y for Z: on German keyboards the two swap places
    static constexpr std::string_view letters = "qweasdzxc";
    // A letter's place in this string is its index in kAround: q up and left, s the pass, c down
    // and right.
    const std::size_t at = letters.find(c);
    return at == std::string_view::npos ? KeyCommand{} : step(static_cast<int>(at));
}

DialogKey dialogKey(KeyedWindow window, const KeyPress& press, bool onBetButton, bool onCloseBox) {
    if (press.ctrl || press.alt || press.meta) return DialogKey::None;
    const std::string_view key = press.key;
    // A key that reports itself as "Enter" counts too; with Shift, or while a close box has the
    // focus, Enter is left alone so that box takes it.
    const bool enter = (press.code == "Enter" || press.code == "NumpadEnter" || key == "Enter") &&
                       !press.shift && !onCloseBox;
    switch (window) {
    case KeyedWindow::Money:
        if (key == "+") return DialogKey::RaiseBet;
        if (key == "-") return DialogKey::LowerBet;
        if (key == "ContextMenu" && onBetButton) return DialogKey::LowerBet;
        if (enter || (key == "Escape" && !press.shift)) return DialogKey::Confirm;
        return DialogKey::None;
    case KeyedWindow::MoneyRules: // left by its OK or its close box only: Esc does nothing
        return enter ? DialogKey::Confirm : DialogKey::None;
    case KeyedWindow::Review:
        if (press.shift) return DialogKey::None;
        if (key == "Home") return DialogKey::First;
        if (key == "ArrowLeft") return DialogKey::Previous;
        if (key == "ArrowRight") return DialogKey::Next;
        if (key == "End") return DialogKey::Last;
        return DialogKey::None;
    }
    return DialogKey::None;
}

namespace {

constexpr std::pair<DialogKey, std::string_view> kDialogKeyNames[] = {
    {DialogKey::RaiseBet, "raiseBet"}, {DialogKey::LowerBet, "lowerBet"},
    {DialogKey::Confirm, "confirm"},   {DialogKey::First, "first"},
    {DialogKey::Previous, "previous"}, {DialogKey::Next, "next"},
    {DialogKey::Last, "last"},
};

} // namespace

std::string_view dialogKeyName(DialogKey key) {
    for (const auto& [k, name] : kDialogKeyNames)
        if (k == key) return name;
    // None is not in the table, so it gets the empty name.
    return {};
}

DialogKey dialogKeyNamed(std::string_view name) {
    for (const auto& [k, n] : kDialogKeyNames)
        if (n == name) return k;
    return DialogKey::None;
}

} // namespace quib
