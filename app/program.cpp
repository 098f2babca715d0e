#include "app/program.h"

#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zorkun {

Program::Program(const QString &logPath, const QLocale &locale, Clock clock)
    : m_log(logPath), m_locale(withProgramConventions(locale)),
      m_separator(zorkun::decimalSeparator(m_locale)), m_clock(std::move(clock))
{
    m_windows.setLastUnloaded([] { QCoreApplication::quit(); });
    // While a click waits for another copy to let the log's lock go. What
    // could not wait longer is asked for again, out of the user's way.
    m_askAgain.setInterval(kAskAgain);
    QObject::connect(&m_askAgain, &QTimer::timeout, &m_askAgain, [this] { writeWaitingRecords(); });
    m_log.setLockWaitNotice([this](bool waiting) {
        if (!waiting)
            m_askAgain.start(); // stops at once when nothing was left waiting
        if (!qGuiApp)
            return;
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

// The windows are gone; records that still wait get a last chance at the
// lock, and otherwise stay in this copy's file for the next copy.
Program::~Program()
{
    m_log.writeWaiting(kLastChance);
}

void Program::writeWaitingRecords()
{
    if (m_log.writeWaiting())
        m_askAgain.stop();
}

std::unique_ptr<WindowObject> Program::make(Window which)
{
    switch (which) {
    case Window::Main:
        return std::make_unique<for1>(*this, m_windows);
    case Window::Detail:
        return std::make_unique<b>(*this, m_windows);
    case Window::About:
        return std::make_unique<a>(m_windows);
    case Window::Formulas:
        return std::make_unique<форма>(m_windows);
    }
    return nullptr; // not reached: -Wswitch asks a case of every window
}

WindowObject &Program::window(Window which)
{
    std::unique_ptr<WindowObject> &object = m_made[static_cast<std::size_t>(which)];
    if (!object)
        object = make(which);
    return *object;
}

std::vector<WindowObject *> Program::madeWindows() const
{
    std::vector<WindowObject *> made;
    for (const std::unique_ptr<WindowObject> &object : m_made)
        if (object)
            made.push_back(object.get());
    return made;
}

for1 &Program::main()
{
    return static_cast<for1 &>(window(Window::Main));
}

b &Program::detail()
{
    return static_cast<b &>(window(Window::Detail));
}

a &Program::about()
{
    return static_cast<a &>(window(Window::About));
}

форма &Program::formulas()
{
    return static_cast<форма &>(window(Window::Formulas));
}

b *Program::detailWindow() const
{
    return static_cast<b *>(made(Window::Detail));
}

a *Program::aboutWindow() const
{
    return static_cast<a *>(made(Window::About));
}

форма *Program::formulasWindow() const
{
    return static_cast<форма *>(made(Window::Formulas));
}

} // namespace zorkun
