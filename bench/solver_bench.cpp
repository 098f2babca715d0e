// Figures for the computation: the numeric-text check the entry filter runs
// at every change, the Solve computation, and cutting a 10,000-record log's
// text (about 3 MB) into items. The files' figures are store_bench's.
#include "solver/log_items.h"
#include "solver/numeric_text.h"
#include "solver/solve.h"
#include "support/worked_examples.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

const QChar kComma = u',';

using test::kComplexRoots;
using test::kRealRoots;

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

// 5,000 records of each kind, cut as the detailed-solution window reads
// them. Latin-1 gives the Cyrillic a '?' each: one byte a character and no
// delimiter, as the log's code page does.
void splitTenThousandRecords(benchmark::State &state)
{
    const QByteArray bytes = (kRealRoots.record + kComplexRoots.record).repeated(5000).toLatin1();
    for (auto _ : state) {
        QByteArray lines;
        benchmark::DoNotOptimize(appendLogItemLines(bytes, true, lines));
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(splitTenThousandRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
