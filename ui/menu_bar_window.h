// A fixed window with a menu bar above its client area. The client area
// keeps its design size; the menu bar takes the height that its font and the
// desktop's style need, now and whenever the font or style changes while the
// program runs, and keeps its items in one row: at a font too large for the
// window's width it takes the largest size at which they fit. The window
// grows or shrinks by the difference and moves so that the client area stays
// where it was on the screen.
#pragma once

#include "ui/fixed_window.h"

#include <QMenuBar>
#include <QWidget>

namespace zorkun::ui {

// Puts menuBar (a child of window, its items already added) above the client
// area of a window made by makeFixedWindow(design) and returns the client
// area: a new child named "client" of the design's client size, whose
// top-left corner lies where the design puts it.
QWidget *setUpMenuBarWindow(QWidget *window, QMenuBar *menuBar, const FixedWindowDesign &design);

} // namespace zorkun::ui
