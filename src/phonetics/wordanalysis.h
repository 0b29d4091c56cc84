// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/pronunciationtable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The letters of one sound in a written word ("ch", "eau", "ill", a single letter), as letter
// (code point) positions in the word, with the sound they make in espeak-ng's IPA ("ʃ", "o");
// an empty sound is a silent group (the "t" of "chat", the last "e" of "table"). The sounds are
// written with a e ɛ i o ɔ u y ø œ ə ɑ̃ ɛ̃ ɔ̃ œ̃ p b t d k ɡ f v s z ʃ ʒ m n ɲ ŋ l ʁ j w ɥ, a group
// holding one or several ("ks" for the x of "taxi", "wa" for "oi"). Where espeak-ng's French
// voice writes [ɥ] as "y" and [ɲ] as "nj", the group has the French sound.
struct LetterGroup {
    std::size_t first = 0;
    std::size_t count = 0;
    std::string sound; // UTF-8 IPA; empty when silent

    bool silent() const { return sound.empty(); }
    bool operator==(const LetterGroup&) const = default;
};

// How a word is read: its letter groups, which cover every letter once and in order, and its
// syllables as the positions of the letters that start them. Written syllables are the school
// book's ("ta-ble", "pom-me"); oral syllables are those heard ("table" is one), each starting
// at a group's first letter, silent groups belonging to the syllable before.
struct WordAnalysis {
    std::vector<LetterGroup> groups;
    std::vector<std::size_t> writtenSyllableStarts; // first is 0
    std::vector<std::size_t> oralSyllableStarts;    // first is 0

    bool operator==(const WordAnalysis&) const = default;
};

// One French word in UTF-8 (letters only, an apostrophe or a hyphen inside allowed, any case).
// Nothing when the word cannot be analysed: the caller then colours nothing rather than
// something wrong. The corrections, when given, are those the voice reads the word with, so the
// colours follow what the child hears. Pure and fast: callable on the GUI thread for each tile.
std::optional<WordAnalysis> analyseWord(std::string_view utf8Word,
                                        const PronunciationTable* corrections = nullptr);
