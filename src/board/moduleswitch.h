// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ProgramState;

enum class Module { French, Mathematics };

// Leaves the active letter module for another: its board is saved to its own file, the board is
// emptied, the keyboard of the new module is built and that module's saved board is restored.
// Nothing happens when the module is already active.
void switchModule(ProgramState& state, Module target);

// The keyboard of the active module with its characters and picture, shift and page off.
void buildActiveKeyboard(ProgramState& state);
