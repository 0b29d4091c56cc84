// SPDX-License-Identifier: GPL-3.0-or-later
// What a child's click costs: the two animation steps every 50 ms tick runs with many tiles
// flying, and one press on a key through to the repainted window. Run from the build tree:
// build/bench/bench_tileplacement
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/tileplacement.h"
#include "gui/clexiblocview.h"
#include "silentservices.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

namespace
{

// 300 tiles flying home from far above the keyboard, put back before each step so that every
// step moves all of them.
void animationStepWith300TilesFlying(benchmark::State& run)
{
    const QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    auto state = buildStartState({path, path});
    TileSet& tileSet = state->tileSet;
    for (int i = 0; i < 300; ++i) {
        tileSet.tiles[static_cast<size_t>(tileSet.tileCount)] =
            tileSet.tiles[static_cast<size_t>(i % 30)];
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

// A view on the data folder, silent, shown and painted once; null when it is never shown.
std::unique_ptr<CLexiBlocView> shownSilentView(const QTemporaryDir& data)
{
    ViewSetup setup;
    setup.folders = {LEXIBLOC_APP_DIR, data.path().toStdString()};
    setup.timers = std::make_unique<IdleTimers>();
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.speechEngine = std::make_unique<SilentSpeech>();
    auto view = std::make_unique<CLexiBlocView>(std::move(setup));
    view->resize(1200, 850);
    view->show();
    for (int i = 0; i < 20 && !view->windowHandle()->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!view->windowHandle()->isExposed()) {
        return nullptr;
    }
    view->repaint();
    return view;
}

// A press on the "a" key makes a tile that is painted at once; the release on the keyboard
// throws it away again, so every round starts from the same board.
void pressToRepaint(benchmark::State& run)
{
    QTemporaryDir data;
    const std::unique_ptr<CLexiBlocView> shown = shownSilentView(data);
    if (!shown) {
        run.SkipWithError("the window was never shown");
        return;
    }
    CLexiBlocView& view = *shown;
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

// A tile dragged from the "s" key onto the cell after a twelve-letter word, painted, then thrown
// back onto the keyboard: the word is read again as the tile lands and as it leaves. The
// argument is the reading aids' colours (0 none, 1 syllables, 3 sounds), so that the figures
// with colours sit beside the figure without.
void dropBesideAWordToRepaint(benchmark::State& run)
{
    QTemporaryDir data;
    const std::string board = "$1\r\n$X10\r\n$Y5\r\n#0\r\nle papillonnant\r\n";
    {
        QFile file(data.filePath(QStringLiteral("defautabc")));
        file.open(QIODevice::WriteOnly);
        file.write(board.data(), static_cast<qint64>(board.size()));
        QFile aids(data.filePath(QStringLiteral("aides")));
        aids.open(QIODevice::WriteOnly);
        aids.write(QByteArray("couleurs=") + QByteArray::number(run.range(0)) + '\n');
    }
    const std::unique_ptr<CLexiBlocView> shown = shownSilentView(data);
    if (!shown) {
        run.SkipWithError("the window was never shown");
        return;
    }
    CLexiBlocView& view = *shown;
    const TileSet& tiles = view.state().tileSet;
    const Tile& keyS = tiles.tiles[12]; // "s", second row of the first page
    const QPoint onKey(keyS.x + keyS.width / 2, keyS.y + keyS.height / 2);
    const QPoint onCell = cellRect(view.state().board, 15, 0).center();
    const int tilesBefore = tiles.tileCount;
    for (auto _ : run) {
        view.OnLButtonDown(onKey);
        view.OnMouseMove(onCell);
        view.OnLButtonUp(onCell);
        view.repaint();
        view.OnLButtonDown(onCell);
        view.OnMouseMove(onKey);
        view.OnLButtonUp(onKey);
        view.repaint();
    }
    if (tiles.tileCount != tilesBefore || view.state().cells.cellText[0][15] != ' ' ||
        keyS.ch != 's') {
        run.SkipWithError("the dropped tile was not thrown away");
    }
    if (run.range(0) != 0 && !view.state().readings.letters[0][3]) {
        run.SkipWithError("the word was not read");
    }
}
BENCHMARK(dropBesideAWordToRepaint)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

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
