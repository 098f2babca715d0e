// Pictures compiled into the program (resources/), decoded by the reader of
// their own format only. Qt otherwise loads every image plugin there is (and
// the SVG library with them) to guess a file's format, which costs the
// program's start time and memory for a picture whose format is known.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zorkun::ui {

// The picture at a resource path ending in .png or .jpg; a null pixmap when
// it cannot be read.
[[nodiscard]] QPixmap compiledPicture(const QString &path);

// The program icon of the main window, the detailed-solution window and the
// About window.
[[nodiscard]] QIcon programIcon();

} // namespace zorkun::ui
