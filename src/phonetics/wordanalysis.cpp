// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/wordanalysis.h"

#include "phonetics/correctionalignment.h"
#include "phonetics/frenchletters.h"
#include "phonetics/letterrules.h"
#include "phonetics/syllables.h"
#include "phonetics/wordexceptions.h"

#include <algorithm>

namespace
{

// Longer words are not a child's, and a tile row holds fewer letters.
constexpr std::size_t LongestWord = 40;

bool isPhonemeCorrection(std::string_view pronunciation)
{
    return pronunciation.starts_with("[[") && pronunciation.ends_with("]]");
}

WordAnalysis withSyllables(std::u32string_view word, std::vector<LetterGroup> groups)
{
    WordAnalysis analysis;
    analysis.writtenSyllableStarts = writtenSyllableStarts(word, groups);
    analysis.oralSyllableStarts = oralSyllableStarts(word, groups);
    analysis.groups = std::move(groups);
    return analysis;
}

// One piece between joiners, as written, by the exception table or the letter rules.
std::vector<LetterGroup> writtenGroupsOfPiece(std::u32string_view piece)
{
    if (const std::optional<WordAnalysis> exception = exceptionalWord(piece)) {
        return exception->groups;
    }
    return groupsByRules(piece);
}

std::optional<std::vector<LetterGroup>> groupsOf(std::u32string_view word,
                                                 const PronunciationTable* corrections);

// The sounds a correction says: a respelling's by its own analysis, phonemes converted.
std::optional<std::vector<std::string>> heardPhonemes(const std::string& pronunciation)
{
    if (isPhonemeCorrection(pronunciation)) {
        return phonemesOfMnemonics(
            std::string_view(pronunciation).substr(2, pronunciation.size() - 4));
    }
    const std::optional<std::u32string> respelling = frenchletters::decodeUtf8(pronunciation);
    if (!respelling) {
        return std::nullopt;
    }
    // A respelling may take several words to say one ("a b c" for "abc").
    std::vector<std::string> phonemes;
    std::u32string part;
    for (std::size_t at = 0; at <= respelling->size(); ++at) {
        if (at < respelling->size() && (*respelling)[at] != U' ') {
            part.push_back(frenchletters::lowered((*respelling)[at]));
            continue;
        }
        if (part.empty()) {
            continue;
        }
        const std::optional<std::vector<LetterGroup>> groups = groupsOf(part, nullptr);
        if (!groups || groups->empty()) {
            return std::nullopt;
        }
        for (std::string& phoneme : phonemesOfGroups(*groups)) {
            phonemes.push_back(std::move(phoneme));
        }
        part.clear();
    }
    if (phonemes.empty()) {
        return std::nullopt;
    }
    return phonemes;
}

std::optional<std::vector<LetterGroup>> correctedGroups(std::u32string_view word,
                                                        const std::string& pronunciation)
{
    const std::optional<std::vector<LetterGroup>> written = groupsOf(word, nullptr);
    const std::optional<std::vector<std::string>> heard = heardPhonemes(pronunciation);
    if (!written || !heard) {
        return std::nullopt;
    }
    return alignToHeard(word, *written, *heard);
}

// A consonant alone before an apostrophe is said with the next word: the d of "d'abord" and
// the c of "c'est" sound, as no letter rule at a word's end would have them.
std::optional<LetterGroup> elidedConsonant(std::u32string_view piece)
{
    struct Elision {
        char32_t letter;
        std::string_view sound;
    };
    constexpr Elision Elisions[] = {{U'c', "s"}, {U'ç', "s"}, {U'd', "d"}, {U'j', "ʒ"}, {U'l', "l"},
                                    {U'm', "m"}, {U'n', "n"}, {U's', "s"}, {U't', "t"}};
    if (piece.size() == 1) {
        for (const Elision& elision : Elisions) {
            if (elision.letter == piece[0]) {
                return LetterGroup{0, 1, std::string(elision.sound)};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<LetterGroup>> correctedPiece(std::u32string_view piece, bool elided,
                                                       const PronunciationTable* corrections)
{
    if (elided) {
        if (const std::optional<LetterGroup> consonant = elidedConsonant(piece)) {
            return std::vector<LetterGroup>{*consonant};
        }
    }
    if (corrections != nullptr) {
        if (const std::string* pronunciation =
                corrections->find(frenchletters::encodeUtf8(piece))) {
            return correctedGroups(piece, *pronunciation);
        }
    }
    std::vector<LetterGroup> groups = writtenGroupsOfPiece(piece);
    if (groups.empty()) {
        return std::nullopt;
    }
    return groups;
}

// A word joined by apostrophes or hyphens ("l'école", "arc-en-ciel") is read piece by piece,
// each joiner a silent group of its own, unless the word is known whole.
std::optional<std::vector<LetterGroup>> groupsOf(std::u32string_view word,
                                                 const PronunciationTable* corrections)
{
    if (corrections != nullptr) {
        if (const std::string* pronunciation = corrections->find(frenchletters::encodeUtf8(word))) {
            return correctedGroups(word, *pronunciation);
        }
    }
    if (const std::optional<WordAnalysis> exception = exceptionalWord(word)) {
        return exception->groups;
    }
    std::vector<LetterGroup> groups;
    std::size_t pieceStart = 0;
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (at < word.size() && !frenchletters::isJoiner(word[at])) {
            continue;
        }
        const std::u32string_view letters = word.substr(pieceStart, at - pieceStart);
        // The euphonic t of "a-t-il" is said as an elided consonant is.
        const bool elided = (at < word.size() && word[at] == U'\'') ||
                            (letters == U"t" && pieceStart > 0 && at < word.size() &&
                             word[pieceStart - 1] == U'-' && word[at] == U'-');
        // Letters without a vowel ("ch", "pff", a consonant alone) the voice spells, by the
        // letters' names, so no colouring of their sounds would be what the child hears.
        if (!elided && std::none_of(letters.begin(), letters.end(), frenchletters::isVowel)) {
            return std::nullopt;
        }
        const std::optional<std::vector<LetterGroup>> piece =
            correctedPiece(letters, elided, corrections);
        if (!piece) {
            return std::nullopt;
        }
        for (LetterGroup group : *piece) {
            group.first += pieceStart;
            groups.push_back(std::move(group));
        }
        if (at < word.size()) {
            groups.push_back({at, 1, ""});
        }
        pieceStart = at + 1;
    }
    return groups;
}

// Lower case, French letters only, joiners between two letters; nothing otherwise.
std::optional<std::u32string> readableWord(std::string_view utf8Word)
{
    std::optional<std::u32string> word = frenchletters::decodeUtf8(utf8Word);
    if (!word || word->empty() || word->size() > LongestWord) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < word->size(); ++i) {
        char32_t& c = (*word)[i];
        if (frenchletters::isJoiner(c)) {
            const bool betweenLetters = i > 0 && i + 1 < word->size() &&
                                        !frenchletters::isJoiner((*word)[i - 1]) &&
                                        !frenchletters::isJoiner((*word)[i + 1]);
            if (!betweenLetters) {
                return std::nullopt;
            }
            // The typographic apostrophe is the typed one.
            c = c == U'\u2019' ? U'\'' : c;
            continue;
        }
        c = frenchletters::lowered(c);
        if (!frenchletters::isLetter(c)) {
            return std::nullopt;
        }
    }
    return word;
}

} // namespace

std::optional<WordAnalysis> analyseWord(std::string_view utf8Word,
                                        const PronunciationTable* corrections)
{
    const std::optional<std::u32string> word = readableWord(utf8Word);
    if (!word) {
        return std::nullopt;
    }
    // The table's syllables are checked by hand, the computed ones only by rule.
    const bool corrected = corrections != nullptr && corrections->find(utf8Word) != nullptr;
    if (!corrected) {
        if (std::optional<WordAnalysis> exception = exceptionalWord(*word)) {
            return exception;
        }
    }
    std::optional<std::vector<LetterGroup>> groups = groupsOf(*word, corrections);
    if (!groups || groups->empty()) {
        return std::nullopt;
    }
    return withSyllables(*word, std::move(*groups));
}
