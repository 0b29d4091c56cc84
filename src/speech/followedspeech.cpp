// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/followedspeech.h"

#include "speech/speechworker.h"

#include <memory>

// Speaks a text and turns the voice's character positions into board cells, using a table the
// callback keeps alive.
void speakFollowed(SpeechWorker& speechWorker, const SpokenText& spoken,
                   const CellsOfCharacters& cells, const HeardCells& heard)
{
    if (!heard) {
        speechWorker.SpeakText("%s", spoken.text);
        return;
    }
    // Shared by every call the audio's thread makes for this text.
    auto cellsHeard = std::make_shared<CellsOfCharacters>();
    // Sources 0, 0, 2 give cells[0], cells[0], cells[2]; each must be a valid index of cells.
    for (const int source : spoken.sources) {
        cellsHeard->push_back(cells[static_cast<std::size_t>(source)]);
    }
    speechWorker.SpeakFollowed(spoken.text, [cellsHeard, heard](int character) {
        if (character < 0) {
            heard({});
        } else if (static_cast<std::size_t>(character) < cellsHeard->size() &&
                   !(*cellsHeard)[static_cast<std::size_t>(character)].empty()) {
            // A character without cells reports nothing, since an empty list means the end.
            heard((*cellsHeard)[static_cast<std::size_t>(character)]);
        }
    });
}
