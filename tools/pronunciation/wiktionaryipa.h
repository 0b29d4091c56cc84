// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Wiktionary's French pronunciations, as Debian's WikDict dictionaries (dict-freedict-fra-*)
// carry them: a headword line "mot /ipa/ /ipa/ <nature>". They are CC-BY-SA: read where they
// are installed, never copied.
using WiktionaryIpa = std::map<std::string, std::vector<std::string>>; // lower-case word → IPA

// Adds every pronunciation of a gzip'd dictd file; false when it cannot be read.
bool addDictionary(const std::string& dictDzPath, WiktionaryIpa& into);

enum class IpaComparison { Strict, Loose };
// Compares espeak-ng's IPA with Wiktionary's, without stress, syllable dots, length or blanks;
// an optional sound in brackets, "p(ə)tit", may be there or not. espeak-ng's "y" before [i] or
// [ɛ̃] counts as [ɥ]: the voice makes it a glide there (the tests measure it in the sound).
bool ipaAgrees(std::string_view espeak, std::string_view wiktionary, IpaComparison comparison);
