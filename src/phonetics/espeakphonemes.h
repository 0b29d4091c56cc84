// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A French sound in espeak-ng's IPA ("ʃ", "ɑ̃", "ks") as the phoneme names espeak-ng reads
// between "[[" and "]]" ("S", "A~", "ks"); stress and length marks are dropped. Nothing when
// a phoneme of it is not one of French: only names from our own table ever reach the voice.
std::optional<std::string> espeakPhonemesOf(std::string_view ipa);
