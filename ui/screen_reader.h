// What the controls tell a screen reader of themselves. The controls that
// only decorate (the rectangle shapes, the rule) or only hold a picture out
// of sight (the picture rotation's holders) are marked hidden, and the view
// the start installs (desktop/screen_reader_view.h) leaves them out. And an
// object that only a reader meets: the announcement of a result.
#pragma once

#include <QLabel>
#include <QWidget>

namespace zorkun::ui {

// Leaves a control out of its parent's children as the screen reader sees
// them. The control is drawn and used as before.
void hideFromScreenReader(QWidget *control);
[[nodiscard]] bool hiddenFromScreenReader(const QObject *control);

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
