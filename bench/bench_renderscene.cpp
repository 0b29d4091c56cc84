// SPDX-License-Identifier: GPL-3.0-or-later
// One full paint of the French screen (1200 x 850) with a full board of 8 x 40 tiles, drawn from
// the generated keyboard sheets, glyph table and command icons as the program draws it. The
// argument is the reading aids' colours (0 none, 1 syllables, 3 sounds).
#include "app/startstate.h"
#include "board/boardtext.h"
#include "board/moduleswitch.h"
#include "board/wordreadings.h"
#include "silentservices.h"
#include "view/draworder.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace
{

void renderFullFrenchScreen(benchmark::State& run)
{
    SilentMessages messages;
    ViewPictures loaded;
    PictureLoading loading{loaded, messages};
    const QTemporaryDir dataFolder;
    auto state = buildStartState({LEXIBLOC_APP_DIR, dataFolder.path().toStdString()}, {}, &loading);
    const LoadedScenePictures pictures(loaded);

    state->panel.lineCountIndex = 7;
    state->panel.cellsPerLineIndex = 19;
    buildActiveKeyboard(*state);
    std::string text;
    for (int line = 0; line < 8; ++line) {
        text += "lesenfantsjouentdanslejardinavecunballon\n"; // 40 letters
    }
    applyText(*state, text);
    state->readingAids.colours = static_cast<LetterColours>(run.range(0));
    followBoardReadings(*state);
    if (state->tileSet.tileCount != 41 + 320) {
        run.SkipWithError("the board is not full");
        return;
    }
    QImage backBuffer(state->board.clientSize, QImage::Format_RGB32);
    updateDrawOrder(state->tileSet, false, state->tileSet.tileCount - 1);
    for (auto _ : run) {
        QPainter painter(&backBuffer);
        renderScene(painter, *state, pictures);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
}
BENCHMARK(renderFullFrenchScreen)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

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
