// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The letters French words are written with: a to z, the accented letters of French and the
// ligatures æ and œ, in lower case. Anything else (digits, ñ, ß, Greek...) is not French here.
namespace frenchletters
{

// Strict UTF-8: nothing for an overlong form, a surrogate, a code point past U+10FFFF or a cut
// sequence.
std::optional<std::u32string> decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

// Lower case of a French letter in either case; any other character unchanged.
char32_t lowered(char32_t character);

bool isLetter(char32_t lowerCharacter);
bool isVowel(char32_t lowerCharacter);
bool isConsonant(char32_t lowerCharacter);
// Inside a word only: the typed and the typographic apostrophe, the hyphen.
bool isJoiner(char32_t character);

} // namespace frenchletters
