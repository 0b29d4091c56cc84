// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The phonemes, one IPA string each ("ʃ", "ɑ̃"), of groups' sounds in order.
std::vector<std::string> phonemesOfGroups(const std::vector<LetterGroup>& groups);

// espeak-ng's French phoneme mnemonics as a pronunciation correction writes them between "[["
// and "]]" ("d'o", "On^'O~"), in IPA; stress, length and pauses dropped. Nothing for a mnemonic
// the French voice has no use for, or an English word switch.
std::optional<std::vector<std::string>> phonemesOfMnemonics(std::string_view mnemonics);

// The groups of the lower-case written word with the sounds a corrected pronunciation gives
// them: each group keeps its sound where the heard phonemes have it, or falls silent, or takes
// heard phonemes in its place: a vowel's letters any vowel, other letters only a sound the
// letter rules ever give them (the s of "fils" may sound, its l may not sound [s]). Nothing when
// that takes more than two changes: the correction then says another word than the one written,
// and no colouring of its letters would be true.
std::optional<std::vector<LetterGroup>> alignToHeard(std::u32string_view word,
                                                     const std::vector<LetterGroup>& written,
                                                     const std::vector<std::string>& heard);
