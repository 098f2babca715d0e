#include "app/window_object.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>

namespace zorkun {

// Turns a close request from the window's frame into the window's own
// handler; the window is destroyed by Unload(), never by Qt's close.
class WindowObject::CloseWatcher : public QObject {
public:
    explicit CloseWatcher(WindowObject *owner) : m_owner(owner) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched == m_owner->window()) {
            event->ignore();
            m_owner->Form_CloseFromFrame();
            return true;
        }
        return false;
    }

private:
    WindowObject *m_owner;
};

WindowObject::WindowObject(WindowCount &windows)
    : m_windows(windows), m_watcher(std::make_unique<CloseWatcher>(this))
{
}

WindowObject::~WindowObject()
{
    if (isLoaded()) {
        m_windows.destroyed();
        delete m_window.data();
    }
}

void WindowObject::Show()
{
    if (isLoaded()) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window = create().release();
    m_windows.loaded();
    m_window->installEventFilter(m_watcher.get());
    Form_Load();
    // The load step may have unloaded the window again.
    if (isLoaded()) {
        m_window->show();
        m_window->activateWindow();
    }
}

void WindowObject::Hide()
{
    if (isLoaded())
        m_window->hide();
}

void WindowObject::Unload()
{
    if (!isLoaded())
        return;
    Form_Unload();
    QWidget *window = m_window.data();
    m_window = nullptr;
    window->removeEventFilter(m_watcher.get());
    window->hide();
    // Its timers end with it, though the widgets themselves go only later:
    // no tick of theirs reaches a handler, nor a window shown since.
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        timer->stop();
        timer->disconnect();
    }
    // Deferred: Unload() is usually called from a handler of the window's
    // own controls, which must not be destroyed under it.
    window->deleteLater();
    m_windows.unloaded();
}

} // namespace zorkun
