// Every window of the program is an object that lives for the whole run and
// creates its on-screen window when shown: Show() builds the window from its
// design values, runs its load step and shows it, or only brings an open one
// to the front. Unload() destroys the on-screen window with its controls and
// timers; the object, and what it holds, stays. Each object reports its
// loading and unloading to the run's WindowCount: the program ends when no
// window is loaded any more.
#pragma once

#include "app/window_count.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace zorkun {

class WindowObject {
public:
    explicit WindowObject(WindowCount &windows);
    virtual ~WindowObject();
    WindowObject(const WindowObject &) = delete;
    WindowObject &operator=(const WindowObject &) = delete;

    void Show();
    // Hides a loaded window; it stays loaded (Show() brings it back).
    void Hide();
    void Unload();

    [[nodiscard]] bool isLoaded() const { return !m_window.isNull(); }
    // The on-screen window while loaded, else nullptr.
    [[nodiscard]] QWidget *window() const { return m_window.data(); }

protected:
    // Builds the on-screen window with its design values.
    virtual std::unique_ptr<QWidget> create() = 0;
    // The load step, after creation and before the window is shown.
    virtual void Form_Load() {}
    // The unload step, while the window is still loaded, before it goes.
    virtual void Form_Unload() {}
    // The close box, the system menu's Close or the keyboard's close command.
    virtual void Form_CloseFromFrame() { Unload(); }

private:
    class CloseWatcher;
    WindowCount &m_windows;
    QPointer<QWidget> m_window;
    std::unique_ptr<CloseWatcher> m_watcher;
};

} // namespace zorkun
