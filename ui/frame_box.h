// The frame of the designs: a rectangle around a group of controls with its
// caption set into the top border line, as a Windows group box draws it: the
// line runs through the middle of the caption's height and breaks around the
// caption, which starts a little right of the left edge. The line is etched,
// in the palette's shadow and light colours.
#pragma once

#include <QGroupBox>

namespace zorkun::ui {

class FrameBox : public QGroupBox {
public:
    FrameBox(const QString &caption, QWidget *parent);

    // Where the caption is drawn, in the frame's own coordinates.
    [[nodiscard]] QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zorkun::ui
