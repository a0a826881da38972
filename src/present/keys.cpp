#include "keys.h"

#include <cctype>

namespace quib {

namespace {

// The steps as they lie around the Quib, read row by row from the top left.
constexpr BoardStep kAround[9] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

KeyCommand step(int around) {
    return {KeyCommand::Kind::Step, kAround[around]};
}

} // namespace

KeyCommand keyCommand(const KeyPress& press) {
    if (press.shift || press.ctrl || press.alt || press.meta) return {};
    if (press.code == "Enter" || press.code == "NumpadEnter") return {KeyCommand::Kind::Roll, {}};
    if (press.code.size() == 7 && press.code.starts_with("Numpad") && press.code[6] >= '1' &&
        press.code[6] <= '9') {
        // The keypad's rows run from 7 8 9 at the top to 1 2 3 at the bottom.
        const int digit = press.code[6] - '1';
        return step((2 - digit / 3) * 3 + digit % 3);
    }
    if (press.key.size() != 1) return {};
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(press.key[0])));
    if (c == 'y') return step(6); // Y for Z: on German keyboards the two swap places
    static constexpr std::string_view letters = "qweasdzxc";
    const std::size_t at = letters.find(c);
    return at == std::string_view::npos ? KeyCommand{} : step(static_cast<int>(at));
}

} // namespace quib
