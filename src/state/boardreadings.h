// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardcells.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PronunciationTable;

// How one letter of a word is read, as the reading aids' colours show it.
struct LetterReading {
    bool silent = false;
    std::uint8_t writtenSyllable = 0; // the syllable's number within its word, from 0
    std::uint8_t oralSyllable = 0;

    bool operator==(const LetterReading&) const = default;
};

// The letters of one sound on cells firstCol..lastCol of a line (two letters or more).
struct SoundArc {
    int line = 0;
    int firstCol = 0;
    int lastCol = 0;

    bool operator==(const SoundArc&) const = default;
};

// The board's words as they are read, worked out when the board's letters change and read by
// painting. A cell without a reading is drawn as it always was: no word there, a word the
// analysis could not read, or colours off.
struct BoardReadings {
    CellGrid<std::optional<LetterReading>> letters;
    std::vector<SoundArc> arcs;
    // What the readings were worked out from, so that only changed lines are read again.
    CellGrid<char> readText{};
    CellGrid<std::uint8_t> readVisible{};
    bool current = false; // false: every line is read again at the next change
    // The corrections the voice reads with (the program's and the teacher's), so that the colours
    // follow what is heard; null before the first are loaded.
    std::shared_ptr<const PronunciationTable> corrections;

    bool operator==(const BoardReadings&) const = default;
};
