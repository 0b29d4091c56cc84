// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/spokennames.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace
{

// Texts are Windows-1252: \x80 is the euro sign, \xE9 "é", \xB5 "µ" and so on. The spoken
// texts are kept exactly as the engine has been tuned to them, odd spellings and leading spaces
// included.
struct WholeTextName {
    std::string_view key;
    std::string_view spoken;
};

constexpr std::array<WholeTextName, 5> namesBeforeReplacing = {{
    {"che", "cheu"},
    {"i", "'y"},
    {"r", "aire"},
    {"v", "v\xE9"},
    {"x", "ixe"},
}};

struct Replacement {
    std::string_view sign;
    std::string_view inWord;
    std::optional<std::string_view> inBoard; // none: the board speaks the sign as it is
    bool mathOnly = false;
};

const std::array<Replacement, 16> replacements = {{
    {"\x80", " Euro", " Euro"},
    {"&", " et", " Et"},
    {"/", " Divis\xE9 par", " Divis\xE9 par"},
    {"*", " Multipli\xE9 par", " Multipli\xE9 par"},
    {".", " point", " point"},
    {"-", " moins", " moins", true},
    {"{", "accolade ouverte", std::nullopt},
    {"}",
     "accolade ferm\xE9"
     "e",
     std::nullopt},
    {"[", "crochet ouvert", std::nullopt},
    {"]", "crochet ferm\xE9", std::nullopt},
    {"#", "di\xE8ze", std::nullopt},
    {"@", "ate", std::nullopt},
    {"\xB5", "mu", std::nullopt},
    {"%", "pourcent", std::nullopt},
    {"\"", "guillemet", std::nullopt},
    {"^", "accent circonflexe", std::nullopt},
}};

constexpr std::array<WholeTextName, 22> namesAfterReplacing = {{
    {"no", "nau"},
    {",", "virgule"},
    {";", "point virgule"},
    {":", "deux points"},
    {"!", "point d'exclamation"},
    {"?", "point d'interrogation"},
    {"'", "apostrophe"},
    {"\xE9", "e accent aigu"},
    {"\xF9", "u accent grave"},
    {"\xEA", "e accent circonflexe"},
    {"\xE8", "e accent grave"},
    {"\xE0", "a accent grave"},
    {"\xE2", "a accent circonflexe"},
    {"\xEE", "'y accent circonflexe"},
    {"\xF4", "o accent circonflexe"},
    {"\xFB", "u accent circonflexe"},
    {"\xE7", "c c\xE9"
             "dille"},
    {"(", "parenth\xE8se ouverte"},
    {")", "parenth\xE8se ferm\xE9"
          "e"},
    {"\xEB", "e tr\xE9ma"},
    {"\xEF", "itr\xE9ma"},
    {"\xFC", "u tr\xE9ma"},
}};

template <std::size_t N>
void nameWholeText(std::string& text, std::string_view key,
                   const std::array<WholeTextName, N>& names)
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [key](const WholeTextName& name) { return name.key == key; });
    if (found != names.end()) {
        text = found->spoken;
    }
}

void replaceAll(std::string& text, std::string_view sign, std::string_view words)
{
    for (auto at = text.find(sign); at != std::string::npos;
         at = text.find(sign, at + words.size())) {
        text.replace(at, sign.size(), words);
    }
}

} // namespace

std::string ApplySpokenNames(std::string text, SpokenNamesFor caller, bool mathMode)
{
    std::string key = text;
    std::erase(key, ' ');
    nameWholeText(text, key, namesBeforeReplacing);
    for (const Replacement& replacement : replacements) {
        if (replacement.mathOnly && !mathMode) {
            continue;
        }
        if (caller == SpokenNamesFor::Word) {
            replaceAll(text, replacement.sign, replacement.inWord);
        } else if (replacement.inBoard) {
            replaceAll(text, replacement.sign, *replacement.inBoard);
        }
    }
    nameWholeText(text, key, namesAfterReplacing);
    std::erase(text, '$');
    return text;
}
