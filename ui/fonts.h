// Fonts as the designs name them: a face, a size in points, weight and
// slant. Faces that Linux desktops lack get close substitutes, installed once
// at start-up; the face name itself is handed to font selection unchanged.
#pragma once

#include <QFont>
#include <QString>

namespace zorkun::ui {

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

[[nodiscard]] QFont designFont(const QString &face, qreal points, int style = kRegular);

// Registers substitutes for the Windows faces the designs use, and makes the
// windows' default font (for controls that name none: text boxes, check
// boxes, push buttons) the application's font. Once, after the QApplication.
void installDesignFonts();

} // namespace zorkun::ui
