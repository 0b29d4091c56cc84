// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How an entry's phonemes are compared: loose lets the pairs French speakers of France
// commonly merge (o/O, Y/W, a/A, E~/W~) stand for each other.
enum class Comparison { Strict, Loose };

// One line of the list: the text as the board holds it (UTF-8), the phonemes a French child of
// France should hear, in espeak-ng's phoneme mnemonics.
struct PronunciationEntry {
    int line = 0;
    std::string text;
    std::string phonemes;
    Comparison comparison = Comparison::Strict;
    std::string note;
};

struct PronunciationList {
    std::vector<PronunciationEntry> entries;
    std::vector<std::string> errors; // one per malformed line, with its number
};

// Reads the list's text: "#" starts a comment line; an entry has 3 or 4 tab-separated fields
// (text, phonemes, mode, note).
PronunciationList parsePronunciationList(std::string_view text);
PronunciationList readPronunciationList(const std::string& path);

// The list writes [ɥ] "H", which espeak-ng 1.51 says and writes "y": the two agree here, and
// whether that "y" is heard as a glide is measured in the sound, not in its name.
bool phonemesAgree(std::string_view expected, std::string_view spoken, Comparison comparison);

// espeak-ng marks a switch to another language's rules with its name in brackets: "(en)".
bool switchesLanguage(std::string_view phonemes);

// Every word of the word lists in `folder` (*.txt), sentences split into words, in lower case,
// once each: the words the list must hold.
std::vector<std::string> wordsOfWordLists(const std::string& folder);
