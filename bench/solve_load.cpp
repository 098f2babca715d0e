// Load run: COUNT solves in a row (100,000 by default) through the main
// window's Solve command, offscreen, alternating a real-roots and a
// complex-mode equation. Prints the time, the process's resident memory after
// the first tenth and at the end, and checks that the log then holds exactly
// COUNT complete records.
//
//   zorkun_solve_load [COUNT]
#include "support/solve_load.h"
#include "app/main_window_for1.h"
#include "app/program.h"
#include "start/start_up.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace zorkun;
using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // atol gives 0 for text that is no number, so the check below refuses that too.
    const long count = argc > 1 ? std::atol(argv[1]) : 100'000;
    // From 10 up, the first tenth holds at least one solve and the averages at the end never
    // divide by zero.
    if (count < 10) {
        std::fprintf(stderr, "usage: %s [COUNT >= 10]\n", argv[0]);
        return 2;
    }
    // Set before QApplication, which picks its platform when constructed; a platform the caller
    // chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installDesignFonts();
    installProcessWideViews();

    // Declared before the program, so the folder is removed only after the program and its log are
    // gone.
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    // A fixed locale keeps the decimal separator independent of the machine's settings.
    Program program(logPath, QLocale(QLocale::Russian, QLocale::Russia));
    for1 &window = program.main();
    window.Show();

    QElapsedTimer timer;
    timer.start();
    const long tenth = count / 10;
    for (long i = 0; i < tenth; ++i)
        test::solveInTurn(window, i);
    const long rssTenth = test::residentKiB();
    const double msTenth = timer.nsecsElapsed() / 1e6;
    for (long i = tenth; i < count; ++i)
        test::solveInTurn(window, i);
    const long rssEnd = test::residentKiB();
    // Counted from the same start as msTenth, so the rest took msEnd - msTenth.
    const double msEnd = timer.nsecsElapsed() / 1e6;

    QFile log(logPath);
    // Real roots come first and take the odd solve: a count of 11 means 5 complex records and 6
    // real ones.
    const qint64 expected =
        (count / 2) * test::kComplexRoots.recordBytes + (count - count / 2) * test::kRealRoots.recordBytes;
    const bool sizeOk = log.size() == expected;
    bool recordsOk = false;
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = log.readAll();
        const QByteArray title = "\xD0\xE5\xF8\xE5\xED\xE8\xE5 \xF3\xF0\xEE\xE2\xED\xE5\xED\xE8\xFF\r\n";
        // The size alone would not show the order or content. The last index is count - 1, so an
        // even count must end with a complex record and an odd one, such as 11, must not.
        recordsOk = bytes.count(title) == count
                    && bytes.endsWith(test::recordInLog(test::kComplexRoots)) == (count % 2 == 0);
    }

    std::printf("solves: %ld in %.0f ms (%.1f us each)\n", count, msEnd, msEnd * 1e3 / count);
    std::printf("resident memory after %ld solves: %.1f MB\n", tenth, rssTenth / 1024.0);
    std::printf("resident memory after %ld solves: %.1f MB (%+.2f MB)\n", count, rssEnd / 1024.0,
                (rssEnd - rssTenth) / 1024.0);
    std::printf("time per solve: first tenth %.1f us, the rest %.1f us\n", msTenth * 1e3 / tenth,
                (msEnd - msTenth) * 1e3 / (count - tenth));
    std::printf("log: %lld bytes, %s\n", static_cast<long long>(log.size()),
                sizeOk && recordsOk ? "exactly one complete record per solve" : "WRONG");
    // Status 1 tells a calling script that the log is wrong, as distinct from 2 for bad usage.
    return sizeOk && recordsOk ? 0 : 1;
}
