// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A text as the voice is to read it, with for each of its characters (code points) the index of
// the character of the original text it stands for: every character of a corrected word's
// pronunciation points at the word's first letter, so the word heard is the word as written.
struct PronouncedText {
    std::string text; // UTF-8
    std::vector<int> sources;
    // The text holds phonemes between "[[" and "]]" that the table put there; every other "[" is
    // followed by a space, so no text of the child's can open phonemes of its own.
    bool hasPhonemes = false;
};

// French words whose pronunciation the voice gets wrong, each with what it should read instead:
// a respelling ("fisse") or espeak-ng phonemes between "[[" and "]]". A word is matched whole and
// without regard to case; one joined by an apostrophe or a hyphen ("l'école", "dix-huit") is
// looked up whole first, then piece by piece.
class PronunciationTable
{
public:
    // UTF-8 both; a word already in the table takes the new pronunciation.
    void set(std::string_view word, std::string_view pronunciation);
    // Every word of `over` with its pronunciation, in place of this table's for the same word.
    void setAll(const PronunciationTable& over);
    bool empty() const { return pronunciations.empty(); }
    std::size_t size() const { return pronunciations.size(); }
    // Null when the word has no correction.
    const std::string* find(std::string_view word) const;

    PronouncedText apply(std::string_view utf8Text) const;

private:
    const std::string* lookUp(std::u32string_view word) const;

    std::unordered_map<std::u32string, std::string> pronunciations; // keyed by folded word
};
