// Load run: COUNT solves in a row (100,000 by default) through the main
// window's Solve command, offscreen, alternating a real-roots and a
// complex-mode equation. Prints the time, the process's resident memory after
// the first tenth and at the end, and checks that the log then holds exactly
// COUNT complete records.
//
//   zorkun_solve_load [COUNT]
#include "app/main_window_for1.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

// Resident set size in KiB, from /proc/self/status.
long residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100'000;
    if (count < 10) {
        std::fprintf(stderr, "usage: %s [COUNT >= 10]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    QApplication::setFont(ui::defaultWindowFont());

    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    for1 window(logPath, QLocale(QLocale::Russian, QLocale::Russia));
    window.Show();

    // 1x² - 3x + 2 (real roots 2 and 1, 279 bytes) and, in complex mode,
    // 1x² + 2x + 5 (roots -1±2i, 341 bytes).
    const auto solve = [&window](long i) {
        const bool complex = i % 2 == 1;
        window.Проверка1->setChecked(complex);
        window.Текст1->setText(u"1"_s);
        window.Текст2->setText(complex ? u"2"_s : u"-3"_s);
        window.Текст3->setText(complex ? u"5"_s : u"2"_s);
        window.SkinButton1->click();
        QCoreApplication::processEvents();
    };

    QElapsedTimer timer;
    timer.start();
    const long tenth = count / 10;
    for (long i = 0; i < tenth; ++i)
        solve(i);
    const long rssTenth = residentKiB();
    const double msTenth = timer.nsecsElapsed() / 1e6;
    for (long i = tenth; i < count; ++i)
        solve(i);
    const long rssEnd = residentKiB();
    const double msEnd = timer.nsecsElapsed() / 1e6;

    QFile log(logPath);
    const qint64 expected = (count / 2) * 341 + (count - count / 2) * 279;
    const bool sizeOk = log.size() == expected;
    bool recordsOk = false;
    if (log.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = log.readAll();
        const QByteArray title = "\xD0\xE5\xF8\xE5\xED\xE8\xE5 \xF3\xF0\xEE\xE2\xED\xE5\xED\xE8\xFF\r\n";
        recordsOk = bytes.count(title) == count && bytes.endsWith("x2=-1-2i\r\n") == (count % 2 == 0);
    }

    std::printf("solves: %ld in %.0f ms (%.1f us each)\n", count, msEnd, msEnd * 1e3 / count);
    std::printf("resident memory after %ld solves: %.1f MB\n", tenth, rssTenth / 1024.0);
    std::printf("resident memory after %ld solves: %.1f MB (%+.2f MB)\n", count, rssEnd / 1024.0,
                (rssEnd - rssTenth) / 1024.0);
    std::printf("time per solve: first tenth %.1f us, the rest %.1f us\n", msTenth * 1e3 / tenth,
                (msEnd - msTenth) * 1e3 / (count - tenth));
    std::printf("log: %lld bytes, %s\n", static_cast<long long>(log.size()),
                sizeOk && recordsOk ? "exactly one complete record per solve" : "WRONG");
    return sizeOk && recordsOk ? 0 : 1;
}
