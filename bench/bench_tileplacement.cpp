// SPDX-License-Identifier: GPL-3.0-or-later
// What a child's click costs: the two animation steps every 50 ms tick runs with many tiles
// flying, and one press on a key through to the repainted window. Run from the build tree:
// build/bench/bench_tileplacement
#include "app/startstate.h"
#include "board/tileplacement.h"
#include "silentservices.h"
#include "gui/clexiblocview.h"

#include <QApplication>
#include <QWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 300 tiles flying home from far above the keyboard, put back before each step so that every
// step moves all of them.
void animationStepWith300TilesFlying(benchmark::State& run)
{
    const QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    auto state = buildStartState({path, path});
    TileSet& tileSet = state->tileSet;
    for (int i = 0; i < 300; ++i) {
        tileSet.tiles[static_cast<size_t>(tileSet.tileCount)] = tileSet.tiles[static_cast<size_t>(i % 30)];
        ++tileSet.tileCount;
    }
    IdleTimers timers;
    PlacementServices services{timers, {}};
    for (auto _ : run) {
        for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
            Tile& tile = tileSet.tiles[static_cast<size_t>(i)];
            tile.y = tile.homeY - 600;
            tile.atHome = 0;
        }
        benchmark::DoNotOptimize(animateReturns(*state));
        benchmark::DoNotOptimize(animatePlacement(*state, services));
        state->damage = QRegion();
    }
}
BENCHMARK(animationStepWith300TilesFlying)->Unit(benchmark::kMicrosecond);

// A press on the "a" key makes a tile that is painted at once; the release on the keyboard
// throws it away again, so every round starts from the same board.
void pressToRepaint(benchmark::State& run)
{
    QTemporaryDir data;
    ViewSetup setup;
    setup.programFolder = LEXIBLOC_APP_DIR;
    setup.dataFolder = data.path().toStdString();
    setup.timers = std::make_unique<IdleTimers>();
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.speechEngine = std::make_unique<SilentSpeech>();
    CLexiBlocView view(std::move(setup));
    view.resize(1200, 850);
    view.show();
    for (int i = 0; i < 20 && !view.windowHandle()->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!view.windowHandle()->isExposed()) {
        run.SkipWithError("the window was never shown");
        return;
    }
    view.repaint();
    const Tile& keyA = view.state().tileSet.tiles[0];
    const QPoint onKey(keyA.x + keyA.width / 2, keyA.y + keyA.height / 2);
    const int tilesBefore = view.state().tileSet.tileCount;
    for (auto _ : run) {
        view.OnLButtonDown(onKey);
        view.repaint();
        view.OnLButtonUp(onKey);
    }
    if (view.state().tileSet.tileCount != tilesBefore) {
        run.SkipWithError("the typed tiles were not thrown away");
    }
}
BENCHMARK(pressToRepaint)->Unit(benchmark::kMillisecond);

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
