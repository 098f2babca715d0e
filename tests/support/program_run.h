// The program's run as the window tests make it: a Program on a log path of
// the test's, in the Russian locale, with an injected clock and without
// quitting the application when its last window unloads.
#pragma once

#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "app/program.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zorkun::test {

inline QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// One run. At its end every window of it is unloaded and the deferred
// deletes run: no on-screen window outlives it.
class ProgramRun {
public:
    explicit ProgramRun(const QString &logPath, Program::Clock clock = &QTime::currentTime)
        : program(logPath, russian(), std::move(clock))
    {
        program.setLastWindowUnloaded({});
    }
    ~ProgramRun()
    {
        // The main window last: b shows it again as it goes.
        const std::vector<WindowObject *> made = program.madeWindows();
        for (auto w = made.rbegin(); w != made.rend(); ++w)
            (*w)->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    Program program;
};

// A run per test on zorkun/tempa.dat in a folder of the test's own. The
// clock reads `now`; the program's end is counted in `programEnded`.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        newRun();
    }
    void TearDown() override { m_run.reset(); }

    // A new run of the program: fresh window objects, none of them loaded;
    // the log and the folder stay.
    void newRun()
    {
        m_run.reset();
        m_run = std::make_unique<ProgramRun>(logPath, [this] { return now; });
        m_run->program.setLastWindowUnloaded([this] { ++programEnded; });
    }

    [[nodiscard]] Program &program() { return m_run->program; }
    [[nodiscard]] for1 &main() { return m_run->program.main(); }

    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("zorkun/tempa.dat"));
    QTime now{0, 0};
    int programEnded = 0;

private:
    std::unique_ptr<ProgramRun> m_run;
};

} // namespace zorkun::test
