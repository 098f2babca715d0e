// The timer of a clock display, placed in a window with one call. What the
// display shows can change only at a second boundary or when the display is
// switched on or off, so the timer is armed for exactly those moments
// instead of polling: a clock that is off does not wake the program at all.
// The window's own handler runs at each tick, decides the caption and then
// arms the next tick (nextSecond) or stops the clock.
#pragma once

#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zorkun::ui {

class SecondClock {
public:
    // Makes the single-shot precise timer named timerName in window, whose
    // child it is; its first tick comes at once (after 1 ms). Each tick calls
    // onTick.
    SecondClock(QWidget *window, const QString &timerName, const std::function<void()> &onTick);

    [[nodiscard]] QTimer *timer() const { return m_timer; }

    // The next tick just past the second boundary after now.
    void nextSecond(QTime now);
    void stop();
    // A tick as soon as the event loop runs: the display was switched.
    void tickNow();

private:
    QPointer<QTimer> m_timer;
};

} // namespace zorkun::ui
