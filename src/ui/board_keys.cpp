#include "board_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <string>

namespace quib {

namespace {

// The keypad's place of a key, as the page names it: Qt gives the digit with
// NumLock on and Home, Up, PageUp ... with it off.
std::string_view keypadCode(int key) {
    switch (key) {
    case Qt::Key_7:
    case Qt::Key_Home:
        return "Numpad7";
    case Qt::Key_8:
    case Qt::Key_Up:
        return "Numpad8";
    case Qt::Key_9:
    case Qt::Key_PageUp:
        return "Numpad9";
    case Qt::Key_4:
    case Qt::Key_Left:
        return "Numpad4";
    case Qt::Key_5:
    case Qt::Key_Clear:
        return "Numpad5";
    case Qt::Key_6:
    case Qt::Key_Right:
        return "Numpad6";
    case Qt::Key_1:
    case Qt::Key_End:
        return "Numpad1";
    case Qt::Key_2:
    case Qt::Key_Down:
        return "Numpad2";
    case Qt::Key_3:
    case Qt::Key_PageDown:
        return "Numpad3";
    case Qt::Key_Enter:
        return "NumpadEnter";
    default:
        return {};
    }
}

} // namespace

KeyCommand keyCommandOf(int key, Qt::KeyboardModifiers modifiers) {
    KeyPress press;
    press.shift = modifiers & Qt::ShiftModifier;
    press.ctrl = modifiers & Qt::ControlModifier;
    press.alt = modifiers & Qt::AltModifier;
    press.meta = modifiers & Qt::MetaModifier;
    std::string letter;
    if (modifiers & Qt::KeypadModifier)
        press.code = keypadCode(key);
    else if (key == Qt::Key_Return)
        press.code = "Enter";
    else if (key == Qt::Key_Enter)
        press.code = "NumpadEnter";
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        letter = static_cast<char>('a' + (key - Qt::Key_A));
    press.key = letter;
    return keyCommand(press);
}

KeyCommand windowKeyCommandOf(const QWidget& window, QObject* receiver, const QKeyEvent& key,
                              QWidget& focusBack) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != &window || QApplication::activePopupWidget()) return {};
    const KeyCommand command = keyCommandOf(key.key(), key.modifiers());
    if (command.kind == KeyCommand::Kind::None) return {};
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        // The menu bar walked by keyboard keeps its keys while it shows an entry. Menus closed
        // with Esc can leave it holding the focus with nothing shown: then the keys are the
        // board's again, and the focus goes back to the game.
        if (bar->activeAction() || !bar->hasFocus()) return {};
        focusBack.setFocus(Qt::OtherFocusReason);
    }
    return command;
}

// The keys the windows with keys of their own know, by the page's names of them; with NumLock
// off the keypad's arrows, Home and End are the same keys.
DialogKey dialogKeyOf(KeyedWindow window, int key, Qt::KeyboardModifiers modifiers,
                      bool onBetButton) {
    KeyPress press;
    press.shift = modifiers & Qt::ShiftModifier;
    press.ctrl = modifiers & Qt::ControlModifier;
    press.alt = modifiers & Qt::AltModifier;
    press.meta = modifiers & Qt::MetaModifier;
    switch (key) {
    case Qt::Key_Plus:
        press.key = "+";
        break;
    case Qt::Key_Minus:
        press.key = "-";
        break;
    case Qt::Key_Menu:
        press.key = "ContextMenu";
        break;
    case Qt::Key_Escape:
        press.key = "Escape";
        break;
    case Qt::Key_Return:
        press.code = "Enter";
        press.key = "Enter";
        break;
    case Qt::Key_Enter:
        press.code = "NumpadEnter";
        press.key = "Enter";
        break;
    case Qt::Key_Left:
        press.key = "ArrowLeft";
        break;
    case Qt::Key_Right:
        press.key = "ArrowRight";
        break;
    case Qt::Key_Home:
        press.key = "Home";
        break;
    case Qt::Key_End:
        press.key = "End";
        break;
    default:
        return DialogKey::None;
    }
    return dialogKey(window, press, onBetButton);
}

} // namespace quib
