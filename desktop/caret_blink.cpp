/*
 * Sets the program's cursor flash time to 0 when a single-shot timer runs out, and puts the saved
 * value back at the next input. An event filter on the application sees that input and starts the
 * timer afresh each time.
 */
#include "desktop/caret_blink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace zorkun::desktop {

CaretBlinkTimeout::CaretBlinkTimeout(std::chrono::milliseconds timeout)
    : m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeout);
    connect(&m_timer, &QTimer::timeout, this, &CaretBlinkTimeout::timedOut);
    QCoreApplication::instance()->installEventFilter(this);
    m_timer.start();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

void CaretBlinkTimeout::timedOut()
{
    // A direct call may come while the timer still runs; stopping it makes waiting() false.
    m_timer.stop();
    // Text boxes follow the change at once and show the caret steadily.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

bool CaretBlinkTimeout::blinking() const
{
    return QGuiApplication::styleHints()->cursorFlashTime() != 0;
}

bool CaretBlinkTimeout::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        // If the saved time is 0, this sets 0 again and the caret stays steady.
        if (!blinking())
            QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
        m_timer.start(); // the spell starts again
        break;
    default:
        break;
    }
    return false;
}

} // namespace zorkun::desktop
