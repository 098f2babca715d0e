// The two-frame animation of the About and detailed-solution windows. Two
// hidden holders keep the decoded frames; the visible image shows one of
// them. The load step shows the first holder's picture; each step then moves
// the pictures round: image <- holder 1, holder 1 <- holder 2, holder 2 <-
// image. So the first frame shows for two intervals, then the frames take
// turns at every step. A step only swaps which decoded picture each holder
// shows: QPixmap is shared, nothing is decoded or copied.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace zorkun::ui {

class PictureRotation {
public:
    // The holders' pictures must already be set; none of the labels is owned.
    PictureRotation(QLabel *image, QLabel *holder1, QLabel *holder2);

    void load();
    void step();

private:
    QLabel *m_image;
    QLabel *m_holder1;
    QLabel *m_holder2;
};

// A hidden picture holder with its decoded picture, out of a screen reader's
// sight too.
QLabel *pictureHolder(QWidget *parent, const QString &name, QRect geometry, const QPixmap &picture);

// The visible image: no border, no scaling, picture at its top-left corner;
// a screen reader names it by what it shows.
QLabel *pictureImage(QWidget *parent, const QString &name, QRect geometry, const QString &shows);

} // namespace zorkun::ui
