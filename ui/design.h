// Helpers that place the standard controls of a window's design: every
// control gets its design name as objectName and its geometry in twips.
// There is no layout logic: controls keep their place whatever the window's
// size.
#pragma once

#include "ui/twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace zorkun::ui {

// Names a control and places it at a rectangle given in twips.
template <typename W>
W *place(W *widget, const QString &name, QRect twipsGeometry)
{
    widget->setObjectName(name);
    widget->setGeometry(twipsGeometry);
    return widget;
}

// A plain label: drawn on its parent, left-aligned, broken into lines at
// blanks to fit its width; what does not fit its height is cut off.
QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry);

// The lines of a plain label's text at a width in pixels. Lines break only at
// blanks (and at line feeds), never after a hyphen or other punctuation; each
// line takes as many words as fit. Blanks at a break are dropped, blanks at
// the start of the text stay on the first line. A word wider than the label
// stands alone on its line.
[[nodiscard]] QStringList blankWrappedLines(const QString &text, const QFontMetrics &metrics, int width);

// Sets a text box's text and shows it from its first character, as a Windows
// box does; QLineEdit would leave the caret at the end and show the tail of
// a text longer than the box.
void setBoxText(QLineEdit *box, const QString &text);

// The outline of a rectangle, without fill. A decoration: a screen reader
// does not see it.
QFrame *rectangleShape(QWidget *parent, const QString &name, QRect geometry);

} // namespace zorkun::ui
