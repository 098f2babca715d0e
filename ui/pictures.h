// Pictures compiled into the program (resources/), decoded by the reader of
// their own format only. Qt (6.4) otherwise loads every image plugin there is
// (and the SVG library with them) to guess a file's format, which costs the
// program's start time and memory for a picture whose format is known.
//
// A picture may come in two densities: "name.jpg" and "name@2x.jpg", the
// same picture drawn with twice the pixels in each direction for screens of
// a device pixel ratio above 1 (a scale factor of 2, a HiDPI screen).
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

namespace zorkun::ui {

// The picture at a resource path ending in .png or .jpg; a null pixmap when
// it cannot be read. Above a device pixel ratio of 1 it is the path's @2x
// picture where there is one, with a device pixel ratio of 2: it takes the
// same logical size as the plain one. (Pass the ratio of the window that
// shows it.)
[[nodiscard]] QPixmap compiledPicture(const QString &path, qreal devicePixelRatio = 1);

// The sizes in pixels at which the program icon is shipped as drawn.
[[nodiscard]] QList<int> programIconSizes();

// The sizes of it that a window hands to the window manager: those window
// managers draw (task bars, title bars, switchers).
[[nodiscard]] QList<int> windowIconSizes();

// The program icon of the main window, the detailed-solution window and the
// About window: every shipped size as drawn, any other size drawn from the
// icon's SVG source (through Qt's SVG icon plugin, loaded only when such a
// size is asked for; without it the nearest shipped size is scaled). It
// lists the window sizes only.
[[nodiscard]] QIcon programIcon();

} // namespace zorkun::ui
