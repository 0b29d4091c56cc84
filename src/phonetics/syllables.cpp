// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/syllables.h"

#include "phonetics/frenchletters.h"
#include "phonetics/letterrules.h"

#include <algorithm>
#include <limits>

namespace
{

enum class Kind { Vowel, Consonant, Attached };

// One place in the word that counts for cutting syllables: a vowel, a consonant, or letters
// that simply stay with what is before them.
struct Unit {
    std::size_t first;
    Kind kind;
    bool glide = false;
    bool liquid = false;    // l, r
    bool obstruent = false; // what l or r may follow at the start of a syllable
    bool apostrophe = false;
};

// "ge", "gu", "qu": vowel letters that only change how the consonant sounds.
bool hasConsonantSound(std::string_view sound)
{
    return !sound.empty() && !hasVowelSound(sound) && !isGlideSound(sound);
}

bool isDoubledConsonant(std::u32string_view word, const LetterGroup& group)
{
    return group.count == 2 && word[group.first] == word[group.first + 1] &&
           frenchletters::isConsonant(word[group.first]) && group.sound != "j";
}

bool containsVowelLetter(std::u32string_view letters)
{
    for (const char32_t c : letters) {
        if (frenchletters::isVowel(c)) {
            return true;
        }
    }
    return false;
}

bool isObstruentLetter(char32_t letter)
{
    return std::u32string_view(U"bcdfgkptv").find(letter) != std::u32string_view::npos;
}

std::vector<Unit> writtenUnits(std::u32string_view word, const std::vector<LetterGroup>& groups)
{
    std::vector<Unit> units;
    const LetterGroup* previous = nullptr;
    for (const LetterGroup& group : groups) {
        const std::u32string_view letters = word.substr(group.first, group.count);
        if (frenchletters::isJoiner(letters[0])) {
            units.push_back({group.first, Kind::Attached, false, false, false, letters[0] != U'-'});
        } else if (containsVowelLetter(letters) && !hasConsonantSound(group.sound)) {
            if (hasVowelSound(group.sound)) {
                units.push_back({group.first, Kind::Vowel});
            } else if (isGlideSound(group.sound)) {
                units.push_back({group.first, Kind::Consonant, true});
            } else {
                // A mute e makes its own written syllable after a consonant ("ta-ble",
                // "lon-gue"), none after a vowel ("joue", "fée"); another silent vowel never
                // does ("shampooing", "août").
                const bool afterConsonant =
                    letters[0] == U'e' && previous != nullptr &&
                    (hasConsonantSound(previous->sound) || isGlideSound(previous->sound) ||
                     frenchletters::isConsonant(word[previous->first + previous->count - 1]));
                units.push_back({group.first, afterConsonant ? Kind::Vowel : Kind::Attached});
            }
        } else if (isDoubledConsonant(word, group)) {
            const char32_t letter = letters[0];
            const bool liquid = letter == U'l' || letter == U'r';
            units.push_back(
                {group.first, Kind::Consonant, false, liquid, isObstruentLetter(letter)});
            units.push_back(
                {group.first + 1, Kind::Consonant, false, liquid, isObstruentLetter(letter)});
        } else {
            const char32_t first = letters.front();
            const bool liquid = letters.size() == 1 && (first == U'l' || first == U'r');
            const bool obstruent =
                isObstruentLetter(first) && (letters.size() == 1 || letters.back() == U'h');
            units.push_back({group.first, Kind::Consonant, false, liquid, obstruent});
        }
        previous = &group;
    }
    return units;
}

bool isObstruentSound(std::string_view phoneme)
{
    for (const std::string_view obstruent : {"p", "b", "t", "d", "k", "ɡ", "f", "v"}) {
        if (phoneme == obstruent) {
            return true;
        }
    }
    return false;
}

std::vector<Unit> oralUnits(std::u32string_view word, const std::vector<LetterGroup>& groups)
{
    std::vector<Unit> units;
    for (const LetterGroup& group : groups) {
        if (frenchletters::isJoiner(word[group.first])) {
            units.push_back(
                {group.first, Kind::Attached, false, false, false, word[group.first] != U'-'});
            continue;
        }
        if (group.silent()) {
            continue;
        }
        if (hasVowelSound(group.sound)) {
            units.push_back({group.first, Kind::Vowel});
            continue;
        }
        const std::vector<std::string> phonemes = phonemesOfSound(group.sound);
        const bool liquid = phonemes.front() == "l" || phonemes.front() == "ʁ";
        units.push_back({group.first, Kind::Consonant, isGlideSound(group.sound), liquid,
                         isObstruentSound(phonemes.back())});
    }
    return units;
}

// Where the syllable of the vowel after `consonants` starts: the longest onset French allows,
// a consonant, an l or r after a consonant that allows it, a glide after either.
std::size_t onsetStart(const std::vector<const Unit*>& consonants)
{
    std::size_t start = consonants.size() - 1;
    if (consonants[start]->glide && start > 0 && !consonants[start - 1]->glide) {
        --start;
    }
    if (start > 0 && consonants[start]->liquid && consonants[start - 1]->obstruent) {
        --start;
    }
    return start;
}

std::vector<std::size_t> startsOf(const std::vector<Unit>& units, std::size_t segmentStart)
{
    std::vector<std::size_t> starts{segmentStart};
    bool vowelSeen = false;
    std::vector<const Unit*> consonants;
    // The consonant an apostrophe follows is read with the next vowel: "jus-qu'i-ci".
    constexpr std::size_t NotElided = std::numeric_limits<std::size_t>::max();
    std::size_t elided = NotElided;
    for (const Unit& unit : units) {
        if (unit.kind == Kind::Consonant) {
            consonants.push_back(&unit);
        } else if (unit.apostrophe && !consonants.empty()) {
            elided = consonants.size() - 1;
        } else if (unit.kind == Kind::Vowel) {
            if (vowelSeen) {
                std::size_t onset = consonants.empty() ? 0 : onsetStart(consonants);
                onset = std::min(onset, elided);
                starts.push_back(consonants.empty() ? unit.first : consonants[onset]->first);
            }
            vowelSeen = true;
            consonants.clear();
            elided = NotElided;
        }
    }
    return starts;
}

// Cuts each hyphen-separated part on its own: "arc-en-ciel" has a syllable boundary after
// each hyphen whatever the letters around it.
template <typename UnitsOf>
std::vector<std::size_t> startsByPart(std::u32string_view word,
                                      const std::vector<LetterGroup>& groups, UnitsOf unitsOf)
{
    std::vector<std::size_t> starts;
    std::vector<LetterGroup> part;
    std::size_t partStart = 0;
    const auto finishPart = [&] {
        if (part.empty()) {
            return;
        }
        const std::vector<std::size_t> partStarts = startsOf(unitsOf(word, part), partStart);
        starts.insert(starts.end(), partStarts.begin(), partStarts.end());
    };
    for (const LetterGroup& group : groups) {
        part.push_back(group);
        if (word[group.first] == U'-') {
            finishPart();
            part.clear();
            partStart = group.first + 1;
        }
    }
    finishPart();
    return starts;
}

} // namespace

std::vector<std::size_t> writtenSyllableStarts(std::u32string_view word,
                                               const std::vector<LetterGroup>& groups)
{
    return startsByPart(word, groups, writtenUnits);
}

std::vector<std::size_t> oralSyllableStarts(std::u32string_view word,
                                            const std::vector<LetterGroup>& groups)
{
    return startsByPart(word, groups, oralUnits);
}
