// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Follows the phonemes of one word, as the voice says them, through the word's letter groups:
// each phoneme heard belongs to the sounding group whose sound it continues ("k" then "s" both to
// the "x" of "taxi"); silent groups are passed over. The voice may say a group with less than its
// sound ("i" for the "ij" of "février"), or not at all (the first "s" of "dix-sept"): a phoneme
// that starts the next sounding group moves on to it. Once a phoneme fits neither, the word is
// lost for good: a wrong group outlined would teach a wrong reading.
class PhonemeAlignment
{
public:
    explicit PhonemeAlignment(const std::vector<LetterGroup>& groups);

    // The index in the groups of the one `phoneme` (espeak-ng's IPA) belongs to. Nothing for a
    // pause or a stress mark, which belong to no group, and nothing once the word is lost.
    std::optional<std::size_t> follow(std::string_view phoneme);
    bool lost() const { return strayed; }
    // Every sounding group has been heard, the last one at least in part.
    bool complete() const;

private:
    void skipSilentGroups();
    std::size_t nextSoundingGroup(std::size_t after) const;

    std::vector<std::string> sounds; // each group's, as compared
    std::size_t group = 0;           // the group the next phoneme continues or starts
    std::size_t heardOfGroup = 0;    // bytes of its sound already heard
    bool strayed = false;
};

// A sound without espeak-ng's stress, length and pause marks. Empty for a pause.
std::string withoutMarks(std::string_view ipa);

// A sound as the alignment compares it, without marks, and with the sounds that differ between
// the word analysis and the voice but not in which letters make them taken as one: open and
// closed vowels ("ɔ" and "o"), a glide and its vowel ("j" and "i"), "ɲ" and "nj".
std::string comparedSound(std::string_view ipa);

// The group of each sounding phoneme of a whole word, pauses and stress marks left out; nothing
// when the phonemes and the groups' sounds cannot be aligned.
std::optional<std::vector<std::size_t>> alignPhonemes(const std::vector<LetterGroup>& groups,
                                                      const std::vector<std::string>& phonemes);
