// Figures for the detailed-solution window: showing b on a 10,000-record log
// (about 3 MB) up to the text shown in its box, reading and decoding the log
// included, beside the yardstick of a bare QPlainTextEdit given the same text.
// Offscreen, with the program's fonts.
#include "app/detail_window_b.h"
#include "app/main_window_for1.h"
#include "app/program.h"
#include "start/start_up.h"
#include "store/codepage.h"
#include "store/solution_log.h"
#include "support/worked_examples.h"
#include "ui/fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

QTemporaryDir *g_dir = nullptr;

QString logPath()
{
    return g_dir->filePath(u"zorkun/tempa.dat"_s);
}

// 5,000 records of each kind, written as the Solve command writes them.
bool writeTenThousandRecords()
{
    const QByteArray bytes =
        (test::recordInLog(test::kRealRoots) + test::recordInLog(test::kComplexRoots)).repeated(5000);
    SolutionLog(logPath()).append(test::kRealRoots.coefficients,
                                  test::kRealRoots.result); // creates the folder
    QFile file(logPath());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Both take some 150 ms an iteration and allocate a hundred megabytes; the
// fastest of five repetitions stands least in the way of the rest of the
// machine.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void dropDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Detailed solution command of a fresh run's main window object: b is made,
// created, loaded (read-all, items collected, text set) and shown. A fresh
// object each time, since b's collected text grows with every showing.
void showDetailWindow(benchmark::State &state)
{
    qsizetype shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(logPath());
        for1 &main = program->main();
        state.ResumeTiming();

        main.SkinButton3_Click();

        state.PauseTiming();
        b *window = program->detailWindow();
        shown = window->shownText().size();
        window->Unload();
        program.reset();
        dropDeferredDeletes();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(shown);
}
BENCHMARK(showDetailWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The yardstick: the same text, already in memory, given to a new bare box.
void bareSetPlainText(benchmark::State &state)
{
    QByteArray lines;
    LogExtent consumed;
    if (!SolutionLog(logPath()).readAllLines(lines, consumed))
        state.SkipWithError("cannot read the log");
    const QString text = decodeAnsi(lines);
    for (auto _ : state) {
        auto box = std::make_unique<QPlainTextEdit>();
        box->setPlainText(text);
        box->show();
        state.PauseTiming();
        box.reset();
        dropDeferredDeletes();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(bareSetPlainText)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installDesignFonts();
    installProcessWideViews();

    QTemporaryDir dir;
    g_dir = &dir;
    if (!writeTenThousandRecords())
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
