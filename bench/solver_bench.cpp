// Figures for the core: the numeric-text check the entry filter runs at every
// change, the Solve computation, one append to the log, and reading a
// 10,000-record log (about 3 MB) back as items.
#include "solver/codepage.h"
#include "solver/numeric_text.h"
#include "solver/solution_log.h"
#include "solver/solve.h"
#include "support/worked_examples.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

const QChar kComma = u',';

using test::kComplexRoots;
using test::kRealRoots;
using test::recordInLog;

// What a box typically holds, numeric or not.
const QString kTexts[] = {u"1"_s,   u"-3"_s,  u" 2,5 "_s,        u"1e5"_s,
                          u"12a"_s, u"1,,"_s, u"-0,000123E-7"_s, u""_s};

void isNumericText(benchmark::State &state)
{
    for (auto _ : state)
        for (const QString &text : kTexts)
            benchmark::DoNotOptimize(zorkun::isNumericText(text, kComma));
    state.SetItemsProcessed(state.iterations() * std::size(kTexts));
}
BENCHMARK(isNumericText);

void textToDouble(benchmark::State &state)
{
    for (auto _ : state)
        for (const QString &text : kTexts)
            benchmark::DoNotOptimize(zorkun::textToDouble(text, kComma));
    state.SetItemsProcessed(state.iterations() * std::size(kTexts));
}
BENCHMARK(textToDouble);

void solveRealRoots(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(solveQuadratic(kRealRoots.coefficients, false, kComma));
}
BENCHMARK(solveRealRoots);

// 1x² + x + 1: both parts of the roots written with fifteen digits.
void solveComplexRoots(benchmark::State &state)
{
    const Coefficients typed{u"1"_s, u"1"_s, u"1"_s};
    for (auto _ : state)
        benchmark::DoNotOptimize(solveQuadratic(typed, true, kComma));
}
BENCHMARK(solveComplexRoots);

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
    const SolutionLog log(path);
    for (auto _ : state) {
        const LogItems items = log.readAll();
        if (!items.ok || items.items.size() != 5000 * 12)
            state.SkipWithError("wrong items");
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readAllTenThousandRecords)->Unit(benchmark::kMillisecond);

// The parts of the read on their own: decoding and cutting into items.
void decodeTenThousandRecords(benchmark::State &state)
{
    const QByteArray bytes = tenThousandRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeAnsi(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeTenThousandRecords)->Unit(benchmark::kMillisecond);

void splitTenThousandRecords(benchmark::State &state)
{
    const QString text = decodeAnsi(tenThousandRecords());
    for (auto _ : state)
        benchmark::DoNotOptimize(splitLogItems(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(splitTenThousandRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
