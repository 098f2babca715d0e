// What a key with Alt costs to look up in every keyboard group: in a keymap
// compiled anew for the key (from the layout names us,ru, as xkbcommon
// compiles the X server's), and in the keymap kept until the keyboard
// changes.
#include "desktop/keyboard_groups.h"

#include <benchmark/benchmark.h>

using namespace zorkun::desktop;

namespace {

constexpr quint32 kKeyT = 28; // T and Е on a us,ru keyboard

void keymapCompiledForTheKey(benchmark::State &state)
{
    for (auto _ : state) {
        QStringList characters = KeyboardGroups::fromLayouts(QStringLiteral("us,ru")).characters(kKeyT);
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(keymapCompiledForTheKey)->Unit(benchmark::kMicrosecond);

void keptKeymap(benchmark::State &state)
{
    KeptKeyboardGroups kept([](int *xkbEventBase) {
        *xkbEventBase = -1;
        return KeyboardGroups::fromLayouts(QStringLiteral("us,ru"));
    });
    for (auto _ : state) {
        QStringList characters = kept.groups().characters(kKeyT);
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(keptKeymap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
