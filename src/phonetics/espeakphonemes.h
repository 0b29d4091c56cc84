// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One of espeak-ng's French phoneme names with its IPA.
struct EspeakPhoneme {
    std::string_view name;
    std::string_view ipa;
};
// The French phonemes, longest names and sounds first, so that a reader matching from the start
// takes "A~" before "A" and "ɑ̃" before "ɑ"; the first entry of a sound is the name written for it,
// the later ones are other names the voice accepts for it ("R", and "H", the lists' [ɥ]).
std::span<const EspeakPhoneme> frenchEspeakPhonemes();

// A French sound in espeak-ng's IPA ("ʃ", "ɑ̃", "ks") as the phoneme names espeak-ng reads
// between "[[" and "]]" ("S", "A~", "ks"); stress and length marks are dropped. Nothing when
// a phoneme of it is not one of French: only names from our own table ever reach the voice.
std::optional<std::string> espeakPhonemesOf(std::string_view ipa);
