// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/espeakphonemes.h"

#include "phonetics/phonemealignment.h"

namespace
{

// Spells a French sound as espeak-ng phoneme names by taking, again and again, the first row of
// one table whose IPA starts what is left of the sound; the same table is handed out whole to
// callers, so a row added or moved changes both uses.
constexpr EspeakPhoneme FrenchPhonemes[] = {
    {"A~", "ɑ̃"}, {"a~", "ɑ̃"}, {"E~", "ɛ̃"}, {"O~", "ɔ̃"}, {"W~", "œ̃"}, {"n^", "ɲ"}, {"j.", "ɥ"},
    {"a", "a"},  {"A", "a"},  {"a", "ɑ"},  {"e", "e"},  {"E", "ɛ"},  {"i", "i"},  {"o", "o"},
    {"O", "ɔ"},  {"u", "u"},  {"y", "y"},  {"Y", "ø"},  {"W", "œ"},  {"@", "ə"},  {"@-", "ə"},
    {"p", "p"},  {"b", "b"},  {"t", "t"},  {"d", "d"},  {"k", "k"},  {"g", "ɡ"},  {"f", "f"},
    {"v", "v"},  {"s", "s"},  {"z", "z"},  {"S", "ʃ"},  {"Z", "ʒ"},  {"m", "m"},  {"n", "n"},
    {"N", "ŋ"},  {"l", "l"},  {"r", "ʁ"},  {"R", "ʁ"},  {"j", "j"},  {"w", "w"},  {"H", "ɥ"},
};

} // namespace

std::span<const EspeakPhoneme> frenchEspeakPhonemes()
{
    return FrenchPhonemes;
}

std::optional<std::string> espeakPhonemesOf(std::string_view ipa)
{
    std::string sound = withoutMarks(ipa);
    // The search can resume at the same position because "ɡ" is two bytes in UTF-8, neither of
    // them 'g'.
    for (std::size_t at = sound.find('g'); at != std::string::npos; at = sound.find('g', at)) {
        sound.replace(at, 1, "ɡ"); // the IPA letter, as the library's tables mostly spell it
    }
    std::string_view rest = sound;
    std::string names;
    while (!rest.empty()) {
        bool known = false;
        for (const auto& [name, french] : FrenchPhonemes) {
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
    // Empty input, or marks alone, gives an empty string rather than nothing.
    return names;
}
