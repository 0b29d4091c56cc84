// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboardchanges.h"

#include "board/boardfile.h"
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "state/programstate.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<float, 5> iconScales = {0.5F, 0.625F, 0.67F, 0.67F, 0.67F};

platform::WriteResult saveBeforeRebuild(ProgramState& state, BoardOnScreen board)
{
    const std::filesystem::path* file = moduleBoardFile(state);
    if (file && board == BoardOnScreen::Keep) {
        return keepBoardFile(state, *file);
    }
    return {true, {}};
}

// Empties the board, writes the keys again in the chosen pictures and brings back the module's
// saved board. When that board could not be saved first, the board as it was is put back
// instead of an older file: the child's work stays on screen.
void reloadBoard(ProgramState& state, const platform::WriteResult& saved)
{
    const BoardFileContent onScreen{0, state.exercise.fixedExercise, state.exercise.editorText};
    resetBoardWithoutAnimation(state);
    writeKeyCharacters(state);
    if (!saved.ok) {
        putBoardOnScreen(state, onScreen);
    } else if (const std::filesystem::path* file = moduleBoardFile(state)) {
        loadBoardFile(state, *file); // without a saved board yet the board stays empty
    }
    state.damage += QRect(QPoint(0, 0), state.board.clientSize);
}

} // namespace

void applyZoomScales(ProgramState& state, int zoomIndex)
{
    const int index = std::clamp(zoomIndex, 0, 4);
    state.keyboard.keyScale = keyboardZoom(index);
    state.keyboard.iconScale = iconScales[static_cast<size_t>(index)];
    state.board.cellSize = keyCellSize(state.keyboard.keyScale);
    applyLayout(state, computeLayout(state), false);
}

QSize keyCellSize(float keyScale)
{
    const int cell = static_cast<int>(40.0F * keyScale);
    return {cell, cell};
}

platform::WriteResult changeColourScheme(ProgramState& state, int colourScheme,
                                         BoardOnScreen board)
{
    state.keys.colourScheme = std::clamp(colourScheme, 0, 2);
    platform::WriteResult saved = saveBeforeRebuild(state, board);
    reloadBoard(state, saved);
    return saved;
}

platform::WriteResult changeKeyboardZoom(ProgramState& state, int zoomIndex, int colourScheme,
                                         BoardOnScreen board)
{
    if (state.module == Module::Puzzle) {
        return {true, {}};
    }
    applyZoomScales(state, zoomIndex);
    state.keys.zoomIndex = std::clamp(zoomIndex, 0, 4);
    state.keys.colourScheme = std::clamp(colourScheme, 0, 2);
    // Before the rebuild drops the placed tiles.
    platform::WriteResult saved = saveBeforeRebuild(state, board);
    buildKeyboard(state);
    reloadBoard(state, saved);
    return saved;
}
