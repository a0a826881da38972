// A key pressed in one of the game's windows, named as the page names it (see
// present/keys.h), and what it stands for there.
#pragma once

#include "present/keys.h"

#include <Qt>

class QKeyEvent;
class QObject;
class QWidget;

namespace quib {

// The keypad's keys (KeypadModifier, with NumLock on or off) by their place,
// Return and Enter, and the letters: what present/keys.h makes of them.
KeyCommand keyCommandOf(int key, Qt::KeyboardModifiers modifiers);

// A key sent to `receiver` for the board and the roll button of `window`: what it stands for
// there, or None for any other key and where a menu (opened, or the menu bar walked by
// keyboard) or another window has the keys. A menu bar left holding the focus with nothing
// shown gives the keys back to the game, and the focus to `focusBack`.
KeyCommand windowKeyCommandOf(const QWidget& window, QObject* receiver, const QKeyEvent& key,
                              QWidget& focusBack);

// A key pressed in one of the windows with keys of their own (present/keys.h).
DialogKey dialogKeyOf(KeyedWindow window, int key, Qt::KeyboardModifiers modifiers,
                      bool onBetButton = false);

} // namespace quib
