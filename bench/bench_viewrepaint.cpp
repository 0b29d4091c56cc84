// SPDX-License-Identifier: GPL-3.0-or-later
// What a press on a key costs the window, from the press to its repaint done, in a maximised
// window: the layout keeps its size in the top middle, so most of a large screen never changes.
#include "silentservices.h"
#include "view/clexiblocview.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace
{

void pressAKeyAndRepaint(benchmark::State& run)
{
    const QSize screen(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    const QTemporaryDir dataFolder;
    ViewSetup setup;
    setup.programFolder = LEXIBLOC_APP_DIR;
    setup.dataFolder = dataFolder.path().toStdString();
    setup.timers = std::make_unique<IdleTimers>();
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.speechEngine = std::make_unique<SilentSpeech>();
    CLexiBlocView view(std::move(setup));
    view.resize(screen);
    view.show();
    view.OnCreate();
    QApplication::processEvents(); // the first paint draws the whole back buffer
    const Tile& key = view.state().tileSet.tiles[0];
    const QPoint onKey(key.x + key.width / 2, key.y + key.height / 2);
    for (auto _ : run) {
        // The press asks for its repaint; the event loop paints what it asked for.
        view.OnLButtonDown(onKey);
        QApplication::processEvents();
        run.PauseTiming();
        view.OnLButtonUp(onKey); // the new tile is thrown away over the keyboard
        QApplication::processEvents();
        run.ResumeTiming();
    }
}
BENCHMARK(pressAKeyAndRepaint)
    ->Args({1200, 850})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
