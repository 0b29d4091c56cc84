// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A word read one oral syllable at a time, each said as it sounds inside the word ("cha", "peau"
// of "chapeau"; "ta" then "ble" would say another word, so "table" is one): espeak-ng input made
// of each syllable's phonemes between "[[" and "]]", parted by a comma, whose pause the child
// hears between them.
struct SyllableReading {
    struct Syllable {
        std::size_t textStart = 0;  // character of `text` where the voice says it starts
        std::size_t firstGroup = 0; // its letter groups in the word's analysis
        std::size_t groupCount = 0;
        bool operator==(const Syllable&) const = default;
    };
    std::string text; // ASCII
    std::vector<Syllable> syllables;

    bool operator==(const SyllableReading&) const = default;
};

// Nothing when the word has a single oral syllable (it is read whole, as always), when a
// syllable does not start on a group, or when a sound is not one of French.
std::optional<SyllableReading> syllableReading(const WordAnalysis& word);
