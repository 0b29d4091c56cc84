// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/espeakphonemes.h"

#include "phonetics/phonemealignment.h"

#include <array>
#include <utility>

namespace
{

// French phonemes of espeak-ng's "fr" tables, by their IPA; the nasal vowels (two code points)
// come first so that they are matched before their plain vowel.
constexpr std::array<std::pair<std::string_view, std::string_view>, 37> FrenchPhonemes = {{
    {"ɑ̃", "A~"}, {"ɛ̃", "E~"}, {"ɔ̃", "O~"}, {"œ̃", "W~"}, {"a", "a"},  {"ɑ", "a"}, {"e", "e"},
    {"ɛ", "E"},  {"i", "i"},  {"o", "o"},  {"ɔ", "O"},  {"u", "u"},  {"y", "y"}, {"ø", "Y"},
    {"œ", "W"},  {"ə", "@"},  {"b", "b"},  {"d", "d"},  {"f", "f"},  {"ɡ", "g"}, {"k", "k"},
    {"l", "l"},  {"m", "m"},  {"n", "n"},  {"p", "p"},  {"s", "s"},  {"t", "t"}, {"v", "v"},
    {"z", "z"},  {"ʃ", "S"},  {"ʒ", "Z"},  {"ʁ", "r"},  {"ɲ", "n^"}, {"ŋ", "N"}, {"j", "j"},
    {"w", "w"},  {"ɥ", "j."},
}};

} // namespace

std::optional<std::string> espeakPhonemesOf(std::string_view ipa)
{
    std::string sound = withoutMarks(ipa);
    for (std::size_t at = sound.find('g'); at != std::string::npos; at = sound.find('g', at)) {
        sound.replace(at, 1, "ɡ"); // the IPA letter, as the library's tables mostly spell it
    }
    std::string_view rest = sound;
    std::string names;
    while (!rest.empty()) {
        bool known = false;
        for (const auto& [french, name] : FrenchPhonemes) {
            if (rest.starts_with(french)) {
                names += name;
                rest.remove_prefix(french.size());
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return names;
}
