// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle at its largest: a 1,000-piece puzzle on a 1200 x 850 window. One step of a drag as
// the window lives it (the pointer's move through the program, then the whole frame drawn into
// the back buffer), cutting the pieces, and a 12-megapixel photograph opened and cut.
#include "app/program.h"
#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzlepictures.h"
#include "silentservices.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace
{

constexpr int Left = 1;

std::unique_ptr<Program> silentProgram(const std::filesystem::path& dataFolder)
{
    ProgramSetup setup;
    setup.folders = {LEXIBLOC_APP_DIR, dataFolder};
    setup.timers = std::make_unique<IdleTimers>();
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.speechEngine = std::make_unique<SilentSpeech>();
    setup.randomSeed = 1;
    return std::make_unique<Program>(std::move(setup));
}

void dragOnePieceOverAThousand(benchmark::State& run)
{
    const QTemporaryDir dataFolder;
    auto program = silentProgram(dataFolder.path().toStdString());
    program->command(CommandIcon::ModulePuzzle);
    program->puzzlePanelChoices().choosePuzzleZoom(15); // 2.0: the largest pieces' picture
    program->puzzlePanelChoices().choosePieceCount(1000);
    program->command(CommandIcon::PuzzleScatter);
    const ProgramState& state = program->state();
    // 1,000 wanted on this picture rounds to 37 x 27.
    if (state.tileSet.keyCount < 990) {
        run.SkipWithError("far fewer than 1,000 pieces");
        return;
    }
    run.counters["pieces"] = state.tileSet.keyCount;
    // The piece drawn on top, taken by its middle.
    const Tile& top = state.tileSet.tiles[static_cast<size_t>(
        state.tileSet.drawOrder[static_cast<size_t>(state.tileSet.tileCount - 1)])];
    QPoint pointer(top.x + top.width / 2, top.y + top.height / 2);
    program->press(pointer, Left);
    QImage backBuffer(state.board.clientSize, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : run) {
        pointer += QPoint(step++ % 2 == 0 ? 3 : -3, 1);
        benchmark::DoNotOptimize(program->move(pointer, Left));
        QPainter painter(&backBuffer);
        program->drawFrame(painter);
    }
}
BENCHMARK(dragOnePieceOverAThousand)->Unit(benchmark::kMillisecond);

void cutAThousandPieces(benchmark::State& run)
{
    ProgramState state;
    const std::optional<PuzzleGrid> grid = computePuzzleGrid({1066, 800}, 1000);
    for (auto _ : run) {
        cutPuzzle(state, *grid);
        benchmark::DoNotOptimize(state.tileSet.tiles.data());
    }
}
BENCHMARK(cutAThousandPieces)->Unit(benchmark::kMillisecond);

// A photograph's worth of detail, so that the JPEG is not trivially small.
std::filesystem::path writePhotograph(const QTemporaryDir& folder)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            line[x] = qRgb((x * 7 + y) % 256, (x + y * 3) % 256, (x ^ y) % 256);
        }
    }
    const std::filesystem::path path = folder.path().toStdString() + "/photo.jpg";
    photo.save(QString::fromStdString(path.string()), "JPEG", 90);
    return path;
}

void openATwelveMegapixelPhotograph(benchmark::State& run)
{
    const QTemporaryDir folder;
    const std::filesystem::path photo = writePhotograph(folder);
    ProgramState state;
    for (auto _ : run) {
        PuzzlePictures pictures = loadPuzzlePicture(photo);
        renderPuzzleBitmap(pictures, state.puzzle.puzzleZoom);
        renderModelBitmap(pictures, state.puzzle);
        if (!buildPuzzle(state, pictures)) {
            run.SkipWithError("the photograph did not open");
            return;
        }
    }
}
BENCHMARK(openATwelveMegapixelPhotograph)->Unit(benchmark::kMillisecond);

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
