// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/moduleswitch.h"

#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "board/keyboardchanges.h"
#include "state/programstate.h"

void buildActiveKeyboard(ProgramState& state)
{
    state.keys.shiftOn = 0;
    state.keys.secondPage = 0;
    buildKeyboard(state);
    writeKeyCharacters(state);
}

platform::WriteResult keepModuleBoard(ProgramState& state, bool replaceCutFile)
{
    if (const std::filesystem::path* file = moduleBoardFile(state)) {
        return keepBoardFile(state, *file, replaceCutFile);
    }
    return {true, {}};
}

platform::WriteResult switchModule(ProgramState& state, Module target)
{
    if (state.module == target) {
        return {true, {}};
    }
    // A board that cannot be saved is held in memory and comes back with its module.
    platform::WriteResult saved = keepModuleBoard(state);
    changeModule(state, target);
    return saved;
}

void changeModule(ProgramState& state, Module target)
{
    if (state.module == target) {
        return;
    }
    resetBoardWithoutAnimation(state);
    state.damage += keyboardRect(state.tileSet, state.module == Module::Mathematics);
    const bool fromPuzzle = state.module == Module::Puzzle;
    state.module = target;
    if (target == Module::Puzzle) {
        return; // the puzzle cuts its pieces into the records itself
    }
    if (fromPuzzle) {
        // Cells and tiles take the keys' size again instead of the pieces'.
        state.board.cellSize = keyCellSize(state.keyboard.keyScale);
    }
    buildActiveKeyboard(state);
    state.damage += keyboardRect(state.tileSet, state.module == Module::Mathematics);
    if (const std::filesystem::path* file = moduleBoardFile(state)) {
        loadBoardFile(state, *file);
    }
}

std::string openExerciseFile(ProgramState& state, const std::filesystem::path& path)
{
    const BoardFileRead read = readBoardFile(path);
    if (!read.content) {
        return read.error;
    }
    const int marker = read.content->module;
    if (marker == 1 || marker == 2) {
        const platform::WriteResult saved =
            switchModule(state, marker == 2 ? Module::Mathematics : Module::French);
        if (!saved.error.empty()) {
            state.exercise.notices.push_back(saved.error); // the board left is held in memory
        }
    }
    openBoardFile(state, path, read);
    return {};
}
