// SPDX-License-Identifier: GPL-3.0-or-later
// What colouring a word costs when a tile lands: its analysis runs on the GUI thread within the
// frame. Run from the build tree: build/bench/bench_wordanalysis
#include "phonetics/builtinpronunciations.h"
#include "phonetics/wordanalysis.h"

#include <benchmark/benchmark.h>

namespace
{

// Twelve letters through most of the rules: nasals, a mute e, a doubled consonant, a silent end.
void twelveLetterWord(benchmark::State& run)
{
    const PronunciationTable corrections = builtInPronunciations();
    for (auto _ : run) {
        benchmark::DoNotOptimize(analyseWord("appartements", &corrections));
    }
}
BENCHMARK(twelveLetterWord)->Unit(benchmark::kMicrosecond);

// The same word through a correction: the respelling is analysed and aligned as well.
void twelveLetterCorrectedWord(benchmark::State& run)
{
    PronunciationTable corrections = builtInPronunciations();
    corrections.set("appartements", "apartemans");
    for (auto _ : run) {
        benchmark::DoNotOptimize(analyseWord("appartements", &corrections));
    }
}
BENCHMARK(twelveLetterCorrectedWord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
