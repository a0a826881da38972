#include "board_keys.h"

#include <span>

namespace quib {

namespace {

struct KeyStep {
    int key;
    BoardStep step;
};

// The keypad with NumLock on and off: both give the same steps.
constexpr KeyStep kKeypad[] = {
    {Qt::Key_7, {-1, -1}},    {Qt::Key_8, {0, -1}},    {Qt::Key_9, {1, -1}},
    {Qt::Key_4, {-1, 0}},     {Qt::Key_5, {0, 0}},     {Qt::Key_6, {1, 0}},
    {Qt::Key_1, {-1, 1}},     {Qt::Key_2, {0, 1}},     {Qt::Key_3, {1, 1}},
    {Qt::Key_Home, {-1, -1}}, {Qt::Key_Up, {0, -1}},   {Qt::Key_PageUp, {1, -1}},
    {Qt::Key_Left, {-1, 0}},  {Qt::Key_Clear, {0, 0}}, {Qt::Key_Right, {1, 0}},
    {Qt::Key_End, {-1, 1}},   {Qt::Key_Down, {0, 1}},  {Qt::Key_PageDown, {1, 1}},
};

// The letters in the same block on the left of the keyboard. Y stands for Z
// too: on German keyboards the two swap places.
constexpr KeyStep kLetters[] = {
    {Qt::Key_Q, {-1, -1}}, {Qt::Key_W, {0, -1}}, {Qt::Key_E, {1, -1}}, {Qt::Key_A, {-1, 0}},
    {Qt::Key_S, {0, 0}},   {Qt::Key_D, {1, 0}},  {Qt::Key_Z, {-1, 1}}, {Qt::Key_X, {0, 1}},
    {Qt::Key_C, {1, 1}},   {Qt::Key_Y, {-1, 1}},
};

} // namespace

std::optional<BoardStep> boardStepOfKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers == Qt::KeypadModifier;
    if (!keypad && modifiers != Qt::NoModifier) return {};
    for (const KeyStep& k : keypad ? std::span<const KeyStep>(kKeypad) : kLetters)
        if (k.key == key) return k.step;
    return {};
}

bool isRollKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return) return modifiers == Qt::NoModifier;
    return key == Qt::Key_Enter && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier);
}

} // namespace quib
