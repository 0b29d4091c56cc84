// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <optional>
#include <string>
#include <string_view>

// A word's analysis as four tab-separated columns, the form teachers read and the reference
// is written in: the letter groups separated by "|"; each group's sound in IPA separated by
// "|", "#" for a silent group; the written syllables joined by "-"; the oral syllables joined
// by "-". "chapeau" gives "ch|a|p|eau	ʃ|a|p|o	cha-peau	cha-peau".
struct AnalysisColumns {
    std::string groups;
    std::string sounds;
    std::string writtenSyllables;
    std::string oralSyllables;
};

// `word` is the UTF-8 word the analysis is of, its letters shown as they are written.
AnalysisColumns formatAnalysis(std::string_view word, const WordAnalysis& analysis);

// Nothing when the columns do not describe `word` (UTF-8, any case): groups that do not spell
// it, a sound count that differs from the group count, syllables that do not spell it or do not
// start on a letter.
std::optional<WordAnalysis> parseAnalysis(std::string_view word, const AnalysisColumns& columns);
