#include "app/program.h"

#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zorkun {

namespace {

// Made on first call, then the same object for the run.
template <typename Window, typename... Arguments>
Window &madeOnce(std::unique_ptr<Window> &window, Arguments &...arguments)
{
    if (!window)
        window = std::make_unique<Window>(arguments...);
    return *window;
}

} // namespace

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

for1 &Program::main()
{
    return madeOnce(m_for1, *this, m_windows);
}

b &Program::detail()
{
    return madeOnce(m_b, *this, m_windows);
}

a &Program::about()
{
    return madeOnce(m_a, m_windows);
}

форма &Program::formulas()
{
    return madeOnce(m_форма, m_windows);
}

} // namespace zorkun
