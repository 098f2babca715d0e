// Figures for the files: one append to the log, reading a 10,000-record log
// (about 3 MB) back as items, and decoding it on its own.
#include "store/codepage.h"
#include "store/solution_log.h"
#include "support/worked_examples.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

using test::kComplexRoots;
using test::kRealRoots;
using test::recordInLog;

// Open, write one record, close: what every shown solution costs on disk.
void appendOneRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    SolutionLog log(dir.filePath(u"zorkun/tempa.dat"_s));
    for (auto _ : state)
        if (!log.append(kRealRoots.coefficients, kRealRoots.result))
            state.SkipWithError("append failed");
    state.SetBytesProcessed(state.iterations() * recordInLog(kRealRoots).size());
}
BENCHMARK(appendOneRecord);

// 5,000 records of each kind, as the detailed-solution window would find them.
QByteArray tenThousandRecords()
{
    const QByteArray pair = recordInLog(kRealRoots) + recordInLog(kComplexRoots);
    return pair.repeated(5000);
}

void readAllTenThousandRecords(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tempa.dat"_s);
    const QByteArray bytes = tenThousandRecords();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the log");
            return;
        }
    }
    SolutionLog log(path);
    for (auto _ : state) {
        QByteArray lines;
        LogExtent consumed;
        if (!log.readAllLines(lines, consumed) || lines.count("\r\n") != 5000 * 12)
            state.SkipWithError("wrong items");
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readAllTenThousandRecords)->Unit(benchmark::kMillisecond);

// The decoding part of the read on its own (the cutting: solver_bench).
void decodeTenThousandRecords(benchmark::State &state)
{
    const QByteArray bytes = tenThousandRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeAnsi(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeTenThousandRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
