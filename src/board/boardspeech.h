// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/followedspeech.h"

#include <optional>
#include <vector>

struct ProgramState;
class SpeechWorker;

// The board's side of reading aloud: which cells make the word to say, and what the board says.
// The voice is handed only texts and the cells their characters come from.

// The word a cell belongs to, as it was examined for speaking.
struct SpokenWord {
    std::vector<int> columns; // its cells on `line`, left to right
    int line = 0;
    // A word the child found among hidden cells while the exercise goes on: its reward is due.
    bool hiddenWordFound = false;
};

// Speaks the word holding cell (col, line), or the word starting just after it when the cell is
// empty; hidden letters are not heard. In a fixed exercise only a word whose cells all hold
// their letters is spoken. Nothing at all happens while the sound is off or off the board.
// Outside the list module, the reading aids' letter echo says the name of the letter in the
// cell (the tile that just landed there) before the word, or instead of it.
std::optional<SpokenWord> SpeakWordAt(const ProgramState& state, SpeechWorker& speechWorker,
                                      int col, int line, const HeardCells& heard = {});

// Speaks the whole board as it is written, hidden words included; drops any dragged tile.
void SpeakBoard(ProgramState& state, SpeechWorker& speechWorker, const HeardCells& heard = {});
