#include "ui/second_clock.h"

namespace zorkun::ui {

namespace {

constexpr int kFirstTickMs = 1;
// Aimed just past each second boundary: the timer's clock and the wall clock
// differ a little, and a tick that came early would show the old second.
constexpr int kBoundarySlackMs = 1;

} // namespace

SecondClock::SecondClock(QWidget *window, const QString &timerName, const std::function<void()> &onTick)
{
    m_timer = new QTimer(window);
    m_timer->setObjectName(timerName);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, onTick);
    m_timer->start(kFirstTickMs);
}

void SecondClock::nextSecond(QTime now)
{
    m_timer->start(1000 - now.msec() + kBoundarySlackMs);
}

void SecondClock::stop()
{
    m_timer->stop();
}

void SecondClock::tickNow()
{
    m_timer->start(0);
}

} // namespace zorkun::ui
