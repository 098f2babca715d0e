// What a screen reader is shown of the windows. Qt hands its accessibility
// tree (QAccessible) to AT-SPI, where Orca reads it. Two corrections to what
// Qt gives by itself: a window of the program is a window (AT-SPI "frame"),
// named by its title; and the controls that only decorate (the rectangle
// shapes, the rule) or only hold a picture out of sight (the picture
// rotation's holders) are left out of the tree, where they would stand as
// nameless objects that a reader announces. And an object that only a
// reader meets: the announcement of a result.
#pragma once

#include <QLabel>
#include <QWidget>

namespace zorkun::ui {

// Makes the windows' surfaces (plain QWidgets: the windows and the main
// window's client area) give the screen reader this view. Once per run, for
// every window; later calls do nothing.
void installScreenReaderView();

// Names the application for the screen reader, which otherwise reads the
// application id that names the desktop entry. Before the application is
// made: its accessible object is made once, when first asked for.
void nameApplicationForScreenReader(const QString &name);

// Leaves a control out of its parent's children as the screen reader sees
// them. The control is drawn and used as before.
void hideFromScreenReader(QWidget *control);

// A notification that a screen reader speaks when it is shown: Orca speaks
// the text of an object of that role as it appears ("notification X1=2
// X2=1"), whatever has the focus. It has no size, so it draws nothing, takes
// no focus and lies outside every design's layout; nothing but the reader
// knows it is there.
class Announcement : public QLabel {
    Q_OBJECT
public:
    Announcement(QWidget *parent, const QString &name);

    // Shows the text anew, so that the same text again is spoken again;
    // blank: hidden, nothing to speak or to read back later.
    void announce(const QString &text);
};

} // namespace zorkun::ui
