// A key pressed in one of the game's windows, named as the page names it (see
// present/keys.h), and what it stands for there.
#pragma once

#include "present/keys.h"

#include <Qt>

namespace quib {

// The keypad's keys (KeypadModifier, with NumLock on or off) by their place,
// Return and Enter, and the letters: what present/keys.h makes of them.
KeyCommand keyCommandOf(int key, Qt::KeyboardModifiers modifiers);

// A key pressed in one of the windows with keys of their own (present/keys.h).
DialogKey dialogKeyOf(KeyedWindow window, int key, Qt::KeyboardModifiers modifiers,
                      bool onBetButton = false);

} // namespace quib
