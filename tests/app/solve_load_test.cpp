// Many solves in a row through the main window's Solve command, offscreen:
// the log then holds exactly one complete record per solve, and the process's
// memory does not grow with the count. (bench/solve_load.cpp runs 100,000
// and prints the figures; this test runs fewer to stay quick.)
#include "app/main_window_for1.h"
#include "support/files.h"
#include "support/program_run.h"
#include "support/solve_load.h"
#include "support/worked_examples.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;

TEST(SolveLoad, TenThousandSolvesLogTenThousandRecordsInConstantMemory)
{
    constexpr int kWarmUp = 2'000;
    constexpr int kCount = 10'000;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    test::ProgramRun run(logPath);
    for1 &window = run.program.main();
    window.Show();

    for (int i = 0; i < kWarmUp; ++i)
        test::solveInTurn(window, i);
    const long afterWarmUp = test::residentKiB();
    for (int i = kWarmUp; i < kCount; ++i)
        test::solveInTurn(window, i);
    const long afterAll = test::residentKiB();
    window.Unload();

    const QByteArray real = test::recordInLog(test::kRealRoots);
    const QByteArray complex = test::recordInLog(test::kComplexRoots);
    const std::optional<QByteArray> log = test::bytesOf(logPath);
    ASSERT_TRUE(log);
    const QByteArray &bytes = *log;
    EXPECT_EQ(bytes.size(), kCount / 2 * (real.size() + complex.size()));
    EXPECT_TRUE(bytes == (real + complex).repeated(kCount / 2)) << "every record complete and in order";

#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose; it finds leaks
    // itself.
    (void)afterWarmUp;
    (void)afterAll;
#else
    ASSERT_GT(afterWarmUp, 0);
    EXPECT_LT(afterAll - afterWarmUp, 2048) << "KiB grown over " << kCount - kWarmUp << " solves";
#endif
}

} // namespace
} // namespace zorkun
