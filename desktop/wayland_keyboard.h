// The keymap the Wayland compositor gives the program's own keyboard of its
// seat. Qt keeps its own keyboard's keymap to itself; a second wl_keyboard of
// the same seat, on an event queue of its own, receives the same keymap event
// (and each new one when the keyboard changes). Built with Qt 6.5 and later,
// whose QNativeInterface::QWaylandApplication gives the display and the seat.
#pragma once

#include <functional>

namespace zorkun::desktop {

class KeyboardGroups;

// The groups of the compositor's current keymap, empty until one came;
// asking dispatches what the compositor sent since. An empty function off
// Wayland or while the seat has no keyboard.
using WaylandGroups = std::function<const KeyboardGroups &()>;
[[nodiscard]] WaylandGroups waylandKeyboardGroups();

} // namespace zorkun::desktop
