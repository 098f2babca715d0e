// Fonts as the designs name them: a face, a size in points, weight and
// slant. Faces that Linux desktops lack get close substitutes, installed once
// at start-up; the face name itself is handed to font selection unchanged.
#pragma once

#include <QFont>
#include <QString>

namespace zorkun::ui {

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

[[nodiscard]] QFont designFont(const QString &face, qreal points, int style = kRegular);

// The font, set letter by letter: without pair kerning, as the Windows
// controls set their texts. The windows' fonts are set so, and the controls'
// own fonts take it from them. Their texts are Latin and Cyrillic only (the
// boxes keep nothing but numbers, window b shows Windows-1251 text), which
// need no shaping; the application's font, which dialogs show file names in,
// stays shaped.
[[nodiscard]] QFont withoutShaping(QFont font = QFont());

// The font of the controls that name none in a design (text boxes, check
// boxes, plain push buttons): the size their places were drawn for, set
// letter by letter. Each fixed window holds it, whatever size the desktop's
// font is: the twips and the window's size stay, so a larger desktop font
// would only cut the controls' text off. A user who wants larger text scales
// the whole program.
[[nodiscard]] QFont windowDefaultFont();

// Registers substitutes for the Windows faces the designs use, and makes the
// application's font the windows' default font (shaped), until the desktop's
// theme gives its own (the menu bar follows that one). Once, after the
// QApplication.
void installDesignFonts();

} // namespace zorkun::ui
