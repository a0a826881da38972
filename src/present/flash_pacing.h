// How a flash at the end of a game shows on the screen. Of its 200 states (erased, drawn,
// in turn) a window holds the first two of every `period`, an erase and a drawing that
// make one blink, and the last, in the colour the piece keeps; each for `holdMs`. The
// states between are drawn but not waited for: a screen could not show them anyway.
// The desktop's window and the page pace a flash alike.
#pragma once

namespace quib {

struct FlashPacing {
    int states = 200;
    int period = 20;
    int holdMs = 50;
    constexpr bool holds(int state) const { return (state - 1) % period < 2 || state == states; }
    constexpr int blinks() const { return states / period; }
    constexpr int heldStates() const { return 2 * blinks() + 1; }
    constexpr int milliseconds() const { return heldStates() * holdMs; }
};

inline constexpr FlashPacing kFlashPacing{};

} // namespace quib
