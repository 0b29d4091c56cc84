// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Which caller's replacements apply: a word speaks more signs by name than a whole board.
enum class SpokenNamesFor { Word, Board };

// Turns board text (Windows-1252) into what the child should hear: a lone letter or sign
// becomes its French name, signs inside the text become words, and every "$" (a cell that must
// not be heard) is removed. The minus sign is read as such only in the mathematics module.
std::string ApplySpokenNames(std::string text, SpokenNamesFor caller, bool mathMode);

// The same text, with for each of its characters the index of the board text's character it
// was made from: a sign's words come from the sign, a whole-text name from the first character
// that is not a blank. This is how a word heard is traced back to its cells.
struct SpokenText {
    std::string text;
    std::vector<int> sources; // one per character of `text`
};
SpokenText spokenNamesWithSources(const std::string& text, SpokenNamesFor caller, bool mathMode);
