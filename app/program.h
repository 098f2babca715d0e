// One run of the program, the object main() makes. It owns what belongs to
// the whole run: the solution log (and the records waiting while another
// copy holds its lock), the locale (its decimal separator and
// time format), the clock the main window shows, and the four window objects,
// each made at its first use and kept until the run ends, with the count of
// those loaded. It also holds the rule that ends the program: when the last
// loaded window unloads, the application quits.
#pragma once

#include "app/window_count.h"
#include "store/solution_log.h"

#include <QLocale>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace zorkun {

class for1;
class b;
class a;
class форма;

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

    // The window objects, made at first use: the main window, the detailed
    // solution, About and the formulas.
    [[nodiscard]] for1 &main();
    [[nodiscard]] b &detail();
    [[nodiscard]] a &about();
    [[nodiscard]] форма &formulas();
    // The same, or nullptr before their first use.
    [[nodiscard]] b *detailWindow() const { return m_b.get(); }
    [[nodiscard]] a *aboutWindow() const { return m_a.get(); }
    [[nodiscard]] форма *formulasWindow() const { return m_форма.get(); }

    [[nodiscard]] int loadedCount() const { return m_windows.loadedCount(); }
    // Called once the last loaded window has been unloaded, in place of
    // quitting the application.
    void setLastWindowUnloaded(std::function<void()> handler)
    {
        m_windows.setLastUnloaded(std::move(handler));
    }

private:
    SolutionLog m_log;
    QTimer m_askAgain;
    QLocale m_locale;
    QChar m_separator;
    Clock m_clock;
    // Kept up to date by every window object of the run, and so made before
    // them and destroyed after them.
    WindowCount m_windows;
    // Destroyed in reverse: b, which shows the main window again, before it.
    std::unique_ptr<for1> m_for1;
    std::unique_ptr<b> m_b;
    std::unique_ptr<a> m_a;
    std::unique_ptr<форма> m_форма;
};

} // namespace zorkun
