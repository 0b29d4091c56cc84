// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/spokennames.h"

#include <functional>
#include <optional>
#include <QPoint>
#include <vector>

class SpeechWorker;
struct WordAnalysis;
struct SyllableReading;

// Told, from the audio's thread, the cells of each word (or syllable) of a text as it starts to
// be heard with no group, then, inside it, the cells of each letter group as its sound starts;
// empty lists once the whole text has been heard. A word whose sounds cannot be followed
// through its letters keeps its own outline and no group.
using HeardCells =
    std::function<void(const std::vector<QPoint>& word, const std::vector<QPoint>& group)>;

// The cells a character of a text to speak was taken from (board coordinates): those of its
// word, and its own when it is one letter of the board.
struct CharacterCells {
    std::vector<QPoint> word;
    std::optional<QPoint> own;
};
using CellsOfCharacters = std::vector<CharacterCells>;

// Speaks `spoken`, whose characters come from the characters of a text with `cells`; with
// `heard`, each word reports its cells as the voice reaches it, and each of its letter groups as
// its sound is heard. Only the text and its cells reach the voice: where they came from is the
// caller's.
void speakFollowed(SpeechWorker& speechWorker, const SpokenText& spoken,
                   const CellsOfCharacters& cells, const HeardCells& heard);

// Says `word`, whose letters are in `letterCells`, one oral syllable after the other as
// `reading` spells them, each syllable reported as a word and its groups inside it.
void speakSyllables(SpeechWorker& speechWorker, const WordAnalysis& word,
                    const SyllableReading& reading, const std::vector<QPoint>& letterCells,
                    const HeardCells& heard);
