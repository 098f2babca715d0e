// Fonts as the designs name them: a face, a size in points, weight and
// slant. Faces that Linux desktops lack get close substitutes, installed once
// at start-up; the face name itself is handed to font selection unchanged.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

class QLineEdit;

namespace zorkun::ui {

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

[[nodiscard]] QFont designFont(const QString &face, qreal points, int style = kRegular);

// The font, set letter by letter: without pair kerning, as the Windows
// controls set their texts. The windows' fonts are set so, and the controls'
// own fonts take it from them; the application's font, which dialogs show
// file names in, stays shaped.
[[nodiscard]] QFont withoutShaping(QFont font = QFont());

// Whether the text holds a character that is drawn right only when shaped:
// any outside Latin, Cyrillic and the signs common to all scripts (Arabic
// letters join, a combining accent sits on its letter).
[[nodiscard]] bool needsShaping(QStringView text);

// The box shapes its text while the text needs it (a user may type or paste
// anything), and sets it letter by letter otherwise.
void shapeTypedText(QLineEdit *box);

// The font of the controls that name none in a design (text boxes, check
// boxes, plain push buttons): the size their places were drawn for, set
// letter by letter. Each fixed window holds it, whatever size the desktop's
// font is: the twips and the window's size stay, so a larger desktop font
// would only cut the controls' text off. A user who wants larger text scales
// the whole program.
[[nodiscard]] QFont windowDefaultFont();

// Registers substitutes for the Windows faces the designs use, and makes the
// application's font the windows' default font (shaped), until the desktop's theme
// gives its own (the menu bar follows that one). Once, after the
// QApplication.
void installDesignFonts();

} // namespace zorkun::ui
