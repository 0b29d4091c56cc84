// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <string>
#include <string_view>
#include <vector>

// The letter groups of one word piece (lower-case French letters only, no joiner) by ordered
// rules: at each letter the first rule whose letters, left context and right context match
// consumes its letters as one group. Positions count from the piece's first letter.
std::vector<LetterGroup> groupsByRules(std::u32string_view piece);

// Whether an IPA sound holds a vowel (a nucleus), as opposed to consonants or glides only.
bool hasVowelSound(std::string_view sound);
// [j], [w] or [ɥ] alone: the i of "piano", the ou of "oui", the u of "nuit".
bool isGlideSound(std::string_view sound);
// The phonemes of a sound, one IPA string each ("ʃ", "ɑ̃"): "ks" is two.
std::vector<std::string> phonemesOfSound(std::string_view sound);

// Whether some letter rule gives these letters this sound: what a pronunciation correction may
// make them say.
bool canSound(std::u32string_view letters, std::string_view sound);
