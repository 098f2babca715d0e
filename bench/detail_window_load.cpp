// Window b on big logs, one case a process so that each peak of memory is its
// own: the time of the Detailed solution command, clicked in the shown main
// window, until b is shown, and the peak resident memory above what the
// process held before it. Of window b also the collected text (UTF-16) and
// the resident memory above the same start after b is closed again.
//   window N   a log of N records (half of each kind)
//   bare N     the same text, already in memory, given to a bare
//              QPlainTextEdit: the text box's own cost
//   long MB    MB megabytes without a comma or line end (NUL bytes)
//   lines MB   the same bytes in 100-byte lines
//   commas MB  MB megabytes of commas, cr MB of CR: millions of empty items
// Offscreen, with the program's fonts.
#include "app/detail_window_b.h"
#include "app/main_window_for1.h"
#include "app/program.h"
#include "start/heap_settings.h"
#include "start/start_up.h"
#include "store/codepage.h"
#include "store/solution_log.h"
#include "support/worked_examples.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <memory>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

long statusKiB(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts a new peak at the memory held now (VmHWM back to VmRSS). The heap
// that setting up the case freed is handed back first: a case that reused it
// would look cheaper than it is.
long resetPeakKiB()
{
    ::malloc_trim(0);
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKiB("VmRSS:");
}

bool writeLog(const QString &path, const QByteArray &bytes)
{
    SolutionLog(path).append(test::kRealRoots.coefficients, test::kRealRoots.result); // creates the folder
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray records(long count)
{
    const QByteArray pair = test::recordInLog(test::kRealRoots) + test::recordInLog(test::kComplexRoots);
    return pair.repeated(count / 2);
}

QByteArray inLines(qsizetype size)
{
    QByteArray line(98, '\0');
    line += "\r\n";
    return line.repeated(size / 100);
}

double megabytes(long kib)
{
    return kib / 1024.0;
}

void report(const char *what, double ms, long baseKiB)
{
    std::printf("%-52s %9.1f ms  peak +%6.1f MB\n", what, ms, megabytes(statusKiB("VmHWM:") - baseKiB));
}

// The timed part: the command and the events until b is shown. A function
// of its own, so that a profile can take it alone:
//   valgrind --tool=callgrind
//     --toggle-collect='(anonymous namespace)::clickDetailedSolution(zorkun::for1&)'
[[gnu::noinline]] void clickDetailedSolution(for1 &main)
{
    main.SkinButton3_Click();
    QCoreApplication::processEvents();
}

// The Detailed solution command of a fresh main window, until b is shown.
void showWindow(const QString &path, const char *what)
{
    Program program(path);
    for1 &main = program.main();
    // The command is a click in the shown main window, whose first showing
    // has loaded the font database.
    main.Show();
    QCoreApplication::processEvents();
    const long base = resetPeakKiB();
    QElapsedTimer timer;
    timer.start();
    clickDetailedSolution(main);
    report(what, timer.nsecsElapsed() / 1e6, base);

    const double textMB = program.detail().collectedText().size() * 2 / 1048576.0;
    program.detail().Form_CloseFromFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    std::printf("%-52s collected text %.1f MB, held after closing +%.1f MB\n", "", textMB,
                megabytes(statusKiB("VmRSS:") - base));
}

void showBare(const QString &text, const char *what)
{
    // The font database, which a program has loaded by its first window:
    // not the box's cost.
    [[maybe_unused]] const QStringList families = QFontDatabase::families();
    const long base = resetPeakKiB();
    QElapsedTimer timer;
    timer.start();
    auto box = std::make_unique<QPlainTextEdit>();
    box->setPlainText(text);
    box->show();
    QCoreApplication::processEvents();
    report(what, timer.nsecsElapsed() / 1e6, base);
}

} // namespace

int main(int argc, char **argv)
{
    // The program's heap as the program sets it; the bare box keeps the C
    // library's own.
    if (argc > 1 && qstrcmp(argv[1], "bare") != 0)
        fixLargeBlockMapping();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installDesignFonts();
    installProcessWideViews();
    const QByteArray kind = argc > 2 ? argv[1] : "";
    const long size = argc > 2 ? std::atol(argv[2]) : 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zorkun/tempa.dat"_s);
    char what[128];

    if (size <= 0) {
        std::fprintf(stderr, "usage: %s window|bare COUNT | long|lines|commas|cr MEGABYTES\n", argv[0]);
        return 2;
    }
    const qsizetype megabytes = qsizetype{size} * 1024 * 1024;
    if (kind == "window" || kind == "bare") {
        if (!writeLog(path, records(size)))
            return 1;
    } else {
        const QByteArray bytes = kind == "long"     ? QByteArray(megabytes, '\0')
                                 : kind == "commas" ? QByteArray(megabytes, ',')
                                 : kind == "cr"     ? QByteArray(megabytes, '\r')
                                                    : inLines(megabytes);
        if (!writeLog(path, bytes))
            return 1;
    }
    if (kind == "bare") {
        // Read as b reads it, the bytes gone before the box takes the text.
        QString text;
        LogExtent consumed;
        {
            QByteArray lines;
            if (!SolutionLog(path).readAllLines(lines, consumed))
                return 1;
            text = decodeAnsi(lines);
        }
        std::snprintf(what, sizeof what, "bare QPlainTextEdit::setPlainText, %ld records", size);
        showBare(text, what);
    } else {
        if (kind == "window")
            std::snprintf(what, sizeof what, "window b, %ld records", size);
        else
            std::snprintf(what, sizeof what, "window b, %ld MB %s", size,
                          kind == "long"     ? "in one line"
                          : kind == "commas" ? "of commas"
                          : kind == "cr"     ? "of CR"
                                             : "in 100-byte lines");
        showWindow(path, what);
    }
    return 0;
}
