// The two-frame animation of the About and detailed-solution windows, placed
// in a window with one call: the visible image, two hidden holders that keep
// the decoded frames, and the timer that steps it. The load step shows the
// first holder's picture; each step then moves the pictures round: image <-
// holder 1, holder 1 <- holder 2, holder 2 <- image. So the first frame
// shows for two intervals, then the frames take turns at every step. A step
// only swaps which decoded picture each holder shows: QPixmap is shared,
// nothing is decoded or copied.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <tuple>

namespace zorkun::ui {

struct PictureHolderDesign {
    QString name;
    QRect geometry;
    QString picture; // the compiled picture's resource path
};

struct PictureRotationDesign {
    QString imageName;
    QRect imageGeometry;
    QString shows; // what the image shows, its name to a screen reader
    PictureHolderDesign first, second;
    QString timerName;
    int intervalMs;
};

class PictureRotation {
public:
    // Makes the image, the holders and the running timer in window, in that
    // order; they are the window's children and go with it. Both frames are
    // decoded here, at the density of the screen the window opens on. Each
    // tick of the timer calls onTick, the window's own handler, which steps
    // the rotation.
    PictureRotation(QWidget *window, const PictureRotationDesign &design,
                    const std::function<void()> &onTick);

    // The image, the first and second holder and the timer.
    [[nodiscard]] std::tuple<QLabel *, QLabel *, QLabel *, QTimer *> controls() const;

    void load();
    void step();

private:
    QPointer<QLabel> m_image;
    QPointer<QLabel> m_holder1;
    QPointer<QLabel> m_holder2;
    QPointer<QTimer> m_timer;
};

} // namespace zorkun::ui
