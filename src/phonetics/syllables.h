// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phonetics/wordanalysis.h"

#include <string_view>
#include <vector>

// Syllables of a lower-case word whose letter groups are known, as the positions of the letters
// that start them; a hyphen ends a syllable, an apostrophe joins its letter to what follows.
//
// Written syllables, as school books cut them: each holds one written vowel (a sounded vowel or
// a mute e after a consonant: "ta-ble", "sa-me-di"); one consonant between two vowels starts
// the next syllable ("cha-peau"), two are cut between them ("por-te", "pom-me"), except a
// consonant followed by l or r ("ta-ble", "ar-bre"); ch, ph, th, gn, qu, gu, "ill" stay whole;
// an i, u or ou heard as a glide goes with the vowel after it ("pia-no").
std::vector<std::size_t> writtenSyllableStarts(std::u32string_view word,
                                               const std::vector<LetterGroup>& groups);

// Oral syllables, as heard: one per sounded vowel, silent letters with the syllable before;
// between two vowels the last consonant starts the next syllable, with an l or r after a
// consonant taking that consonant along ("ta-bleau") and a glide the consonant before it
// ("a-vion"). Each starts at a group's first letter.
std::vector<std::size_t> oralSyllableStarts(std::u32string_view word,
                                            const std::vector<LetterGroup>& groups);
