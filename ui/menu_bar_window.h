// A fixed window with a menu bar above its client area. The client area
// keeps its design size; the menu bar takes the height that its font and the
// desktop's style need (more rows, if its items do not fit the width), now
// and whenever the font or style changes while the program runs. The window
// grows or shrinks by the difference and moves so that the client area stays
// where it was on the screen.
#pragma once

#include <QMenuBar>
#include <QWidget>

namespace zorkun::ui {

// Sets up window with menuBar (a child of it) and returns the client area,
// a new child named "client" of clientSize whose top-left corner lies at
// clientOnScreen.
QWidget *setUpMenuBarWindow(QWidget *window, const QString &title, QMenuBar *menuBar, QSize clientSize,
                            QPoint clientOnScreen);

} // namespace zorkun::ui
