// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <optional>
#include <string_view>

// Words the letter rules would read wrong, whole: the frequent short words whose reading a
// child must see right ("les", "et", "est"), and the true exceptions ("femme", "second",
// "oignon", "monsieur", "août"). Looked up by the lower-case word.
std::optional<WordAnalysis> exceptionalWord(std::u32string_view lowerWord);

// Every word of the table, lower case, UTF-8: what a check of the table goes through.
std::vector<std::string_view> exceptionalWords();
