// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardreadings.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class PronunciationTable;
struct ProgramState;

// The letters of one sound in a text, as code point positions [first, first + count).
struct SoundSpan {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const SoundSpan&) const = default;
};

// How the words of a text are read: one entry per code point, empty where no word could be
// read (a blank, a sign, a word the analysis does not know how to read), and the sounds of two
// letters or more.
struct TextReadings {
    std::vector<std::optional<LetterReading>> letters;
    std::vector<SoundSpan> sounds;
};

// A word is a run of letters, an apostrophe or a hyphen between two letters joining its parts
// ("l'arbre", "arc-en-ciel"); a joined word the analysis cannot read whole is read part by part.
// A word is read with the corrections the voice uses, so that its colours follow what is heard.
TextReadings readWords(std::u32string_view text, const PronunciationTable* corrections);

// One line of the editor's text: the marks of hidden and linked letters ("[", "]", "(", ")")
// take no place in a word, as they take no cell on the board, and are left without a reading.
TextReadings readEditorLine(std::u32string_view line, const PronunciationTable* corrections);

// The board's lines whose letters changed since they were last read are read again, their
// readings kept in `state.readings` and their cells and the gap under them added to the damage.
// A word holding a hidden letter is left unread: its colours would tell what is hidden. With the
// colours off, nothing is read and no reading is kept.
void followBoardReadings(ProgramState& state);
