// How many windows of a run are loaded, as its window objects report it. The
// run ends when the last loaded window unloads: the count then calls its
// handler.
#pragma once

#include <functional>
#include <utility>

namespace zorkun {

class WindowCount {
public:
    WindowCount() = default;
    WindowCount(const WindowCount &) = delete;
    WindowCount &operator=(const WindowCount &) = delete;

    void loaded() { ++m_loaded; }
    void unloaded()
    {
        if (--m_loaded == 0 && m_lastUnloaded)
            m_lastUnloaded();
    }
    // A loaded window destroyed with its object, at the end of the run: no
    // handler then.
    void destroyed() { --m_loaded; }

    [[nodiscard]] int loadedCount() const { return m_loaded; }
    void setLastUnloaded(std::function<void()> handler) { m_lastUnloaded = std::move(handler); }

private:
    int m_loaded = 0;
    std::function<void()> m_lastUnloaded;
};

} // namespace zorkun
