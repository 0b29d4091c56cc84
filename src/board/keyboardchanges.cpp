// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboardchanges.h"

#include "app/programstate.h"
#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "view/layout.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<float, 5> iconScales = {0.5F, 0.625F, 0.67F, 0.67F, 0.67F};

// The saved board of the active module; the list module keeps none.
const std::filesystem::path* moduleBoardFile(const ProgramState& state)
{
    if (state.module.listMode || state.module.puzzleMode) {
        return nullptr;
    }
    return state.module.mathMode ? &state.paths.mathBoardFilePath
                                 : &state.paths.letterBoardFilePath;
}

void writeKeyCharacters(ProgramState& state)
{
    if (state.module.mathMode) {
        setMathCharacters(state);
    } else {
        setFrenchCharacters(state, state.keys.shiftOn, state.keys.secondPage);
    }
}

// Empties the board, writes the keys again in the chosen pictures and brings back the module's
// saved board.
void reloadBoard(ProgramState& state, BoardOnScreen board)
{
    const std::filesystem::path* file = moduleBoardFile(state);
    if (file && board == BoardOnScreen::Keep) {
        saveBoardFile(state, *file);
    }
    resetBoardWithoutAnimation(state);
    if (!state.module.puzzleMode) {
        writeKeyCharacters(state);
    }
    if (file) {
        loadBoardFile(state, *file, ModuleMarker::Ignore);
    }
    state.damage += QRect(QPoint(0, 0), state.board.clientSize);
}

} // namespace

void applyZoomScales(ProgramState& state, int zoomIndex)
{
    const int index = std::clamp(zoomIndex, 0, 4);
    state.keyboard.keyScale = keyboardZoom(index);
    state.keyboard.iconScale = iconScales[static_cast<size_t>(index)];
    const int cell = static_cast<int>(40.0F * state.keyboard.keyScale);
    state.board.cellSize = QSize(cell, cell);
    computeLayout(state, false);
}

void changeColourScheme(ProgramState& state, int colourScheme, BoardOnScreen board)
{
    state.keys.colourScheme = std::clamp(colourScheme, 0, 2);
    reloadBoard(state, board);
}

void changeKeyboardZoom(ProgramState& state, int zoomIndex, int colourScheme, BoardOnScreen board)
{
    if (state.module.puzzleMode) {
        return;
    }
    applyZoomScales(state, zoomIndex);
    state.keys.zoomIndex = std::clamp(zoomIndex, 0, 4);
    state.keys.colourScheme = std::clamp(colourScheme, 0, 2);
    const std::filesystem::path* file = moduleBoardFile(state);
    if (file && board == BoardOnScreen::Keep) {
        saveBoardFile(state, *file); // before the rebuild drops the placed tiles
    }
    buildKeyboard(state);
    reloadBoard(state, BoardOnScreen::Restore);
}
