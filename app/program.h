// One run of the program, the object main() makes. It owns what belongs to
// the whole run: the solution log (and the records waiting while another
// copy holds its lock), the locale (its decimal separator and
// time format), the clock the main window shows, and the window objects,
// each made at its first use and kept until the run ends, with the count of
// those loaded; the windows reach each other through it, by the base class.
// It also holds the rule that ends the program: when the last loaded window
// unloads, the application quits.
#pragma once

#include "app/window_count.h"
#include "store/solution_log.h"

#include <QLocale>
#include <QTime>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zorkun {

class for1;
class b;
class a;
class форма;
class WindowObject;

class Program {
public:
    using Clock = std::function<QTime()>;

    explicit Program(const QString &logPath, const QLocale &locale = QLocale::system(),
                     Clock clock = &QTime::currentTime);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    [[nodiscard]] SolutionLog &log() { return m_log; }
    // How often the log's lock is asked for again while records wait, and
    // the last chance they get when the run ends.
    static constexpr std::chrono::milliseconds kAskAgain{100}, kLastChance{3000};
    // Writes what waits for the log's lock if it is free now; the timer
    // that asks again stops once nothing waits.
    void writeWaitingRecords();
    [[nodiscard]] bool askingAgain() const { return m_askAgain.isActive(); }
    // The user's locale, with the Russian conventions for the C/POSIX one.
    [[nodiscard]] const QLocale &locale() const { return m_locale; }
    [[nodiscard]] QChar decimalSeparator() const { return m_separator; }
    [[nodiscard]] QTime now() const { return m_clock(); }

    // The windows of the run: the main window, the detailed solution, About
    // and the formulas.
    enum class Window { Main, Detail, About, Formulas };
    // Its object, made at first use.
    [[nodiscard]] WindowObject &window(Window which);
    // The objects made so far, in the order above.
    [[nodiscard]] std::vector<WindowObject *> madeWindows() const;

    // The same objects by their own classes, for the start and the tests.
    [[nodiscard]] for1 &main();
    [[nodiscard]] b &detail();
    [[nodiscard]] a &about();
    [[nodiscard]] форма &formulas();
    // The same, or nullptr before their first use.
    [[nodiscard]] b *detailWindow() const;
    [[nodiscard]] a *aboutWindow() const;
    [[nodiscard]] форма *formulasWindow() const;

    [[nodiscard]] int loadedCount() const { return m_windows.loadedCount(); }
    // Called once the last loaded window has been unloaded, in place of
    // quitting the application.
    void setLastWindowUnloaded(std::function<void()> handler)
    {
        m_windows.setLastUnloaded(std::move(handler));
    }

private:
    static constexpr std::size_t kWindows = static_cast<std::size_t>(Window::Formulas) + 1;
    [[nodiscard]] std::unique_ptr<WindowObject> make(Window which);
    [[nodiscard]] WindowObject *made(Window which) const
    {
        return m_made[static_cast<std::size_t>(which)].get();
    }

    SolutionLog m_log;
    QTimer m_askAgain;
    QLocale m_locale;
    QChar m_separator;
    Clock m_clock;
    // Kept up to date by every window object of the run, and so made before
    // them and destroyed after them.
    WindowCount m_windows;
    // Destroyed in reverse: b, which shows the main window again, before it.
    std::array<std::unique_ptr<WindowObject>, kWindows> m_made;
};

} // namespace zorkun
