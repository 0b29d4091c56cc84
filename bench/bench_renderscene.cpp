// SPDX-License-Identifier: GPL-3.0-or-later
// One full paint of the French screen (1200 x 850) with a full board of 8 x 40 tiles, drawn from
// the generated keyboard sheets, glyph table and command icons as the program draws it.
#include "app/programstate.h"
#include "board/boardtext.h"
#include "board/keyboardchanges.h"
#include "board/moduleswitch.h"
#include "silentservices.h"
#include "view/draworder.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>

namespace
{

void renderFullFrenchScreen(benchmark::State& run)
{
    SilentMessages messages;
    auto state = std::make_unique<ProgramState>();
    ViewPictures loaded;
    loaded.keyboard = loadKeyboardSheets(LEXIBLOC_APP_DIR, messages);
    loadCommandIcons(loaded.commandIcons, state->commandBar, LEXIBLOC_APP_DIR,
                     state->keyboard.iconScale);
    const LoadedScenePictures pictures(loaded);

    state->board.clientSize = QSize(1200, 850);
    state->panel.lineCountIndex = 7;
    state->panel.cellsPerLineIndex = 19;
    state->display.boardRestorePending = 0;
    applyZoomScales(*state, 0);
    buildActiveKeyboard(*state);
    std::string text;
    for (int line = 0; line < 8; ++line) {
        text += "lesenfantsjouentdanslejardinavecunballon\n"; // 40 letters
    }
    applyText(*state, text);
    if (state->tileSet.tileCount != 41 + 320) {
        run.SkipWithError("the board is not full");
        return;
    }
    QImage backBuffer(state->board.clientSize, QImage::Format_RGB32);
    for (auto _ : run) {
        updateDrawOrder(state->tileSet, false, state->tileSet.tileCount - 1);
        QPainter painter(&backBuffer);
        renderScene(painter, *state, pictures);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
}
BENCHMARK(renderFullFrenchScreen)->Unit(benchmark::kMillisecond);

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
