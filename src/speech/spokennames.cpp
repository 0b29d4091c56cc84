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
    // espeak-ng reads a lone "'y" as "i grec": the letter i is spoken as itself.
    {"i", "i"},
    {"r", "aire"},
    {"v", "v\xE9"},
    {"x", "ixe"},
}};

struct Replacement {
    // Compared with one character at a time, so a row matches only if its sign is a single byte.
    std::string_view sign;
    std::string_view inWord;
    std::optional<std::string_view> inBoard; // none: the board speaks the sign as it is
    // When true, the row applies only if the caller passes mathMode; otherwise the sign stays as
    // it is.
    bool mathOnly = false;
};

// Where a letter that is also a hex digit follows an escape, the literal is split: "\xE9" directly
// followed by "e" would be read as one longer escape.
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

// "œ" alone is read "o" by the engine; the name children learn tells the two letters apart.
// The capital has it too: "Œ" alone would be read "o" as well.
constexpr std::array<WholeTextName, 24> namesAfterReplacing = {{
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
    {"\x9C", "e dans l'o"},
    {"\x8C", "e dans l'o"},
}};

// A template because the two tables differ in length. The view returned points into a string
// literal, so it stays valid after the call.
template <std::size_t N>
std::optional<std::string_view> wholeTextName(std::string_view key,
                                              const std::array<WholeTextName, N>& names)
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [key](const WholeTextName& name) { return name.key == key; });
    return found != names.end() ? std::optional(found->spoken) : std::nullopt;
}

// Discards the text and sources built so far; giving every character of the name the same source
// keeps both the same length.
void nameWholly(SpokenText& spoken, std::string_view name, int source)
{
    spoken.text = name;
    spoken.sources.assign(name.size(), source);
}

} // namespace

// Every sign is one character and no sign's words hold another sign, so replacing the signs one
// character at a time gives what replacing each sign all over the text, one after the other,
// would give.
SpokenText spokenNamesWithSources(const std::string& text, SpokenNamesFor caller, bool mathMode)
{
    // Blanks are dropped for the lookups only, so " c h e" still matches "che"; the text itself
    // keeps its blanks.
    std::string key = text;
    std::erase(key, ' ');
    // For a text of blanks the search gives npos, which min turns into the text's size. The value
    // then goes unused, since the key is empty and no table has an empty key.
    const auto firstLetter = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
    SpokenText named{text, {}};
    for (int at = 0; at < static_cast<int>(text.size()); ++at) {
        named.sources.push_back(at);
    }
    // With " i" the text becomes "'y" with sources {1, 1}. The name then goes through the sign
    // loop like any other text.
    if (const auto name = wholeTextName(key, namesBeforeReplacing)) {
        nameWholly(named, *name, firstLetter);
    }
    SpokenText spoken;
    for (std::size_t at = 0; at < named.text.size(); ++at) {
        const std::string_view letter(&named.text[at], 1);
        // For a board, a row without inBoard is refused here, which is what makes dereferencing
        // inBoard below valid.
        const auto replacement =
            std::find_if(replacements.begin(), replacements.end(), [&](const Replacement& r) {
                return r.sign == letter && (!r.mathOnly || mathMode) &&
                       (caller == SpokenNamesFor::Word || r.inBoard);
            });
        const std::string_view words =
            replacement == replacements.end()
                ? letter
                : (caller == SpokenNamesFor::Word ? replacement->inWord : *replacement->inBoard);
        spoken.text.append(words);
        // One source per byte appended: in mathMode "3-2" becomes "3 moins2" with sources 0, then
        // 1 six times, then 2.
        spoken.sources.insert(spoken.sources.end(), words.size(), named.sources[at]);
    }
    if (const auto name = wholeTextName(key, namesAfterReplacing)) {
        nameWholly(spoken, *name, firstLetter);
    }
    // "$" goes last, text and source together: "a$b" gives "ab" with sources {0, 2}. It still
    // counts in the key, so "$i" is heard as "i" and not as "'y".
    SpokenText heard;
    for (std::size_t at = 0; at < spoken.text.size(); ++at) {
        if (spoken.text[at] != '$') {
            heard.text.push_back(spoken.text[at]);
            heard.sources.push_back(spoken.sources[at]);
        }
    }
    return heard;
}

std::string ApplySpokenNames(std::string text, SpokenNamesFor caller, bool mathMode)
{
    return spokenNamesWithSources(text, caller, mathMode).text;
}
