// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/frenchletters.h"

namespace frenchletters
{

namespace
{

// Converts text between UTF-8 and code points, and classes single code points as French letters,
// vowels, consonants or joiners. Decoding comes first, since the classifiers compare whole code
// points, then lowered(), since the letter, vowel and consonant tests know lower case only. The
// tables are shared: a consonant is whatever isLetter accepts and isVowel refuses.
constexpr std::u32string_view AccentedVowels = U"àâäéèêëîïôöùûüÿæœ";
// Paired by position with LowerAccented: a letter added to one needs its partner at the same index
// in the other.
constexpr std::u32string_view UpperAccented = U"ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÆŒ";
constexpr std::u32string_view LowerAccented = U"àâäçéèêëîïôöùûüÿæœ";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view utf8)
{
    std::u32string text;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t length = 0;
        char32_t character = 0;
        // Least value that needs this many bytes; a lower one is an overlong form, as C1 81 giving
        // 0x41 in two bytes.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            character = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            character = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            character = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            character = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Must come before the loop, which reads the bytes after the lead without checking the
        // end.
        if (at + length > utf8.size()) {
            return std::nullopt;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(utf8[at + i]);
            if (!isContinuation(byte)) {
                return std::nullopt;
            }
            // Each continuation byte adds six low bits: for "é", C3 A9, 0x03 becomes 0xC0, then
            // 0xE9 with 0x29.
            character = (character << 6) | (byte & 0x3Fu);
        }
        if (character < smallest || character > 0x10FFFF ||
            (character >= 0xD800 && character <= 0xDFFF)) {
            return std::nullopt;
        }
        text.push_back(character);
        at += length;
    }
    return text;
}

// The ranges mirror the lengths decodeUtf8 expects: "œ", 0x153, becomes C5 93. Code points are
// written as given, with no check.
std::string encodeUtf8(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

char32_t lowered(char32_t character)
{
    if (character >= U'A' && character <= U'Z') {
        return character - U'A' + U'a';
    }
    const std::size_t found = UpperAccented.find(character);
    return found == std::u32string_view::npos ? character : LowerAccented[found];
}

bool isLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || LowerAccented.find(c) != std::u32string_view::npos;
}

bool isVowel(char32_t c)
{
    return std::u32string_view(U"aeiouy").find(c) != std::u32string_view::npos ||
           AccentedVowels.find(c) != std::u32string_view::npos;
}

bool isConsonant(char32_t c)
{
    // "ç" is a consonant by being in LowerAccented but not in AccentedVowels; y counts as a vowel.
    return isLetter(c) && !isVowel(c);
}

bool isJoiner(char32_t character)
{
    return character == U'\'' || character == U'\u2019' || character == U'-';
}

} // namespace frenchletters
