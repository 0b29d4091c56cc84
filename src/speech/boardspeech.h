// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programstate.h"

class SpeechWorker;

// Speaks the word holding cell (col, line), or the word starting just after it when the cell is
// empty; hidden letters are not heard. In a fixed exercise only a word whose cells all hold
// their letters is spoken, and `effectArea` is set round it. True when that word is one the
// child found among hidden cells while the exercise goes on: its reward effect is due.
// Nothing at all happens while the sound is off.
bool SpeakWordAt(ProgramState& state, SpeechWorker& speechWorker, int col, int line);

// Speaks the whole board as it is written, hidden words included; drops any dragged tile.
void SpeakBoard(ProgramState& state, SpeechWorker& speechWorker);
