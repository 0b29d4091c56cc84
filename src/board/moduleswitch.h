// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/module.h"

#include <filesystem>
#include <string>

struct ProgramState;

// Leaves the active module for another: a letter module's board is saved to its own file, the
// board is emptied, the keyboard of the new module is built and that module's saved board is
// restored; the puzzle builds its own pieces, and keeps its puzzle itself before it is left.
// Nothing happens when the module is already active. The result is that of the save (ok when
// nothing needed saving); a board that could not be saved is held in memory and comes back with
// its module.
[[nodiscard]] platform::WriteResult switchModule(ProgramState& state, Module target);

// The active letter module's board kept in its own file (keepBoardFile); ok when the module
// keeps no board.
[[nodiscard]] platform::WriteResult keepModuleBoard(ProgramState& state,
                                                    bool replaceCutFile = false);

// The module switch without the save: for a caller that kept the module being left already.
void changeModule(ProgramState& state, Module target);

// The keyboard of the active module with its characters and picture, shift and page off.
void buildActiveKeyboard(ProgramState& state);

// Opens an exercise or saved board the user chose: a file naming the other letter module
// switches to it first (the board being left is kept, or held in memory when it cannot be, and
// why is put in `state.exercise.notices`), then its text goes on the board.
// Returns an empty text when done, else the French message saying why not; the board is then
// left as it was.
[[nodiscard]] std::string openExerciseFile(ProgramState& state, const std::filesystem::path& path);
