// What a screen reader is shown of the windows. Qt hands its accessibility
// tree (QAccessible) to AT-SPI, where Orca reads it. Two corrections to what
// Qt 6.4 gives by itself: a window of the program is a window (AT-SPI
// "frame"), named by its title; and the controls marked hidden from the reader
// (ui/screen_reader.h) are left out of the tree, where they would stand as
// nameless objects that a reader announces. The announcements of ui/ read as
// notifications.
#pragma once

#include <QString>

namespace zorkun::desktop {

// Makes the windows' surfaces (plain QWidgets: the windows and the main
// window's client area) give the screen reader this view. Once per run, for
// every window; later calls do nothing.
void installScreenReaderView();

// Names the application for the screen reader, which otherwise reads the
// application id that names the desktop entry. Before the application is
// made: its accessible object is made once, when first asked for.
void nameApplicationForScreenReader(const QString &name);

} // namespace zorkun::desktop
