// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/moduleswitch.h"

#include "app/programstate.h"
#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"

void buildActiveKeyboard(ProgramState& state)
{
    state.keys.shiftOn = 0;
    state.keys.secondPage = 0;
    buildKeyboard(state);
    if (state.module.mathMode) {
        setMathCharacters(state);
    } else {
        setFrenchCharacters(state, 0, 0);
    }
}

void switchModule(ProgramState& state, Module target)
{
    const bool toMathematics = target == Module::Mathematics;
    if (state.module.puzzleMode || (state.module.mathMode != 0) == toMathematics) {
        return;
    }
    if (state.module.mathMode) {
        saveBoardFile(state, state.paths.mathBoardFilePath);
    } else if (!state.module.listMode) {
        saveBoardFile(state, state.paths.letterBoardFilePath);
    }
    resetBoardWithoutAnimation(state);
    state.damage += keyboardRect(state);
    state.module.mathMode = toMathematics ? 1 : 0;
    state.module.listMode = 0;
    buildActiveKeyboard(state);
    state.damage += keyboardRect(state);
    loadBoardFile(state,
                  toMathematics ? state.paths.mathBoardFilePath : state.paths.letterBoardFilePath,
                  ModuleMarker::Ignore);
}
