// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up picture loading from the generated program folder: what a child waits for before
// the window appears. Run from the build tree: build/bench/bench_assetloading
#include "state/programstate.h"
#include "silentservices.h"
#include "view/iconpictures.h"
#include "view/fireworkframes.h"
#include "view/keyboardpictures.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace
{

const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

// What the start decodes: the four letter sheets and the keypad of zoom 1 in blue, scaled to that
// zoom, and the glyph table cut from them.
void KeyboardSheetsOnScreen(benchmark::State& state)
{
    SilentMessages messages;
    for (auto _ : state) {
        KeyboardPictures pictures = loadKeyboardSheets(
            AppFolder, messages, LetterTypeface::LiberationSans, KeptSheets::onScreen(0, 0, 0));
        benchmark::DoNotOptimize(pictures.glyphHandle(0, 0, 3, 40));
    }
}
BENCHMARK(KeyboardSheetsOnScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A new zoom chosen: its five sheets decoded, the old ones let go.
void KeyboardZoomChange(benchmark::State& state)
{
    SilentMessages messages;
    KeyboardPictures pictures = loadKeyboardSheets(
        AppFolder, messages, LetterTypeface::LiberationSans, KeptSheets::onScreen(0, 0, 0));
    int zoomIndex = 0;
    for (auto _ : state) {
        zoomIndex = zoomIndex == 0 ? 2 : 0;
        pictures.keep(KeptSheets::onScreen(zoomIndex, zoomIndex, 0), messages);
        benchmark::DoNotOptimize(pictures.glyphHandle(zoomIndex, 0, 3, 40));
    }
}
BENCHMARK(KeyboardZoomChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Every sheet at every zoom, as the program once decoded at start: 14 sheets, 5 zoom steps each,
// the 2,640-entry glyph table.
void KeyboardSheets(benchmark::State& state)
{
    SilentMessages messages;
    for (auto _ : state) {
        KeyboardPictures pictures = loadKeyboardSheets(AppFolder, messages);
        benchmark::DoNotOptimize(pictures.glyphHandle(4, 2, 3, 40));
    }
}
BENCHMARK(KeyboardSheets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void CommandIconsAtFirstZoom(benchmark::State& state)
{
    CommandBar commandBar;
    for (auto _ : state) {
        IconPictures icons;
        loadCommandIcons(icons, commandBar, AppFolder, 0.5F);
        benchmark::DoNotOptimize(icons[IconPicture::Quit].constBits());
    }
}
BENCHMARK(CommandIconsAtFirstZoom)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Decoded on a thread of their own when the puzzle opens, not at start.
void FireworkFrames(benchmark::State& state)
{
    for (auto _ : state) {
        auto frames = loadFireworkFrames(AppFolder);
        benchmark::DoNotOptimize(frames[10].constBits());
    }
}
BENCHMARK(FireworkFrames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// Everything the view's construction loads, in its order.
void AllStartupPictures(benchmark::State& state)
{
    SilentMessages messages;
    CommandBar commandBar;
    for (auto _ : state) {
        KeyboardPictures pictures = loadKeyboardSheets(
            AppFolder, messages, LetterTypeface::LiberationSans, KeptSheets::onScreen(0, 0, 0));
        IconPictures icons;
        loadCommandIcons(icons, commandBar, AppFolder, 0.5F);
        benchmark::DoNotOptimize(pictures.glyphHandle(0, 0, 0, 0));
    }
}
BENCHMARK(AllStartupPictures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
