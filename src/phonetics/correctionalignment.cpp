// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/correctionalignment.h"

#include "phonetics/espeakphonemes.h"
#include "phonetics/frenchletters.h"
#include "phonetics/letterrules.h"

#include <limits>

namespace
{

// Marks that change how a phoneme is said, not which one it is: stress, length, pauses, and the
// variants espeak-ng writes after a phoneme ("z2" of a liaison, "i;", "w/").
bool isProsody(char c)
{
    return std::string_view("',:_| -!2;/").find(c) != std::string_view::npos;
}

// Far above MostChanges, so an end that no path reaches is refused by the same test as too many
// changes. Half the maximum leaves room to add a change without overflow.
constexpr int Impossible = std::numeric_limits<int>::max() / 2;

// An empty sound matches at any place, even past the last phoneme, which lets a silent group stay
// silent at no cost.
bool samePhonemes(const std::vector<std::string>& heard, std::size_t from,
                  const std::vector<std::string>& sound)
{
    if (from + sound.size() > heard.size()) {
        return false;
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (heard[from + i] != sound[i]) {
            return false;
        }
    }
    return true;
}

bool anyVowel(const std::vector<std::string>& heard, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i) {
        if (hasVowelSound(heard[i])) {
            return true;
        }
    }
    return false;
}

// What vowel letters can say: one vowel, with a glide before or after it ("wa", "jɛ̃", "ij").
bool isVowelSound(const std::vector<std::string>& heard, std::size_t from, std::size_t count)
{
    std::size_t vowels = 0;
    std::size_t glides = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        vowels += hasVowelSound(heard[i]) ? 1 : 0;
        glides += isGlideSound(heard[i]) ? 1 : 0;
    }
    // The vowel and its glide must make up the whole run, so a consonant beside the vowel refuses
    // it. No run longer than two passes.
    return vowels == 1 && glides + 1 == count && glides <= 1;
}

std::string joined(const std::vector<std::string>& heard, std::size_t from, std::size_t count)
{
    std::string sound;
    for (std::size_t i = from; i < from + count; ++i) {
        sound += heard[i];
    }
    return sound;
}

} // namespace

// The borders between groups are dropped: the flat list has the form of the `heard` that
// alignToHeard takes.
std::vector<std::string> phonemesOfGroups(const std::vector<LetterGroup>& groups)
{
    std::vector<std::string> phonemes;
    for (const LetterGroup& group : groups) {
        for (std::string& phoneme : phonemesOfSound(group.sound)) {
            phonemes.push_back(std::move(phoneme));
        }
    }
    return phonemes;
}

std::optional<std::vector<std::string>> phonemesOfMnemonics(std::string_view mnemonics)
{
    std::vector<std::string> phonemes;
    std::size_t at = 0;
    while (at < mnemonics.size()) {
        // Marks are skipped only where a phoneme could start, so a phoneme's name may hold one but
        // not begin with one.
        if (isProsody(mnemonics[at])) {
            ++at;
            continue;
        }
        const EspeakPhoneme* matched = nullptr;
        // The first name that fits wins, so a longer name must stand before one it begins with:
        // with "E" ahead of "E~", the "~" would be left to be read on its own.
        for (const EspeakPhoneme& phoneme : frenchEspeakPhonemes()) {
            if (mnemonics.substr(at).starts_with(phoneme.name)) {
                matched = &phoneme;
                break;
            }
        }
        if (matched == nullptr) {
            return std::nullopt;
        }
        phonemes.emplace_back(matched->ipa);
        at += matched->name.size();
    }
    // The voice has no [ɥ]: it writes y and makes it a glide before i and ɛ̃ ("[[dizy'it]]").
    for (std::size_t i = 0; i + 1 < phonemes.size(); ++i) {
        // This waits until the whole text is read: in "dizy'it" the stress mark between y and i is
        // gone by then, and the two are neighbours.
        if (phonemes[i] == "y" && (phonemes[i + 1] == "i" || phonemes[i + 1] == "ɛ̃")) {
            phonemes[i] = "ɥ";
        }
    }
    if (phonemes.empty()) {
        return std::nullopt;
    }
    return phonemes;
}

// Finds the cheapest way to share out the heard phonemes, in order, among the groups. Keeping a
// sound costs nothing; silencing or replacing it costs one. With "fils" written [f], [i] and two
// silent groups, hearing [f], [i], [s] costs one change: the s takes [s]. Only sounds change,
// never the letters of a group.
std::optional<std::vector<LetterGroup>> alignToHeard(std::u32string_view word,
                                                     const std::vector<LetterGroup>& written,
                                                     const std::vector<std::string>& heard)
{
    constexpr std::size_t LongestTakenSound = 3;
    constexpr int MostChanges = 2;
    const std::size_t groupCount = written.size();
    const std::size_t heardCount = heard.size();
    // More than the groups can take, however long a teacher's line.
    if (heardCount > LongestTakenSound * groupCount) {
        return std::nullopt;
    }
    // cost[g][h]: fewest changes giving the first g groups the first h heard phonemes.
    std::vector<std::vector<int>> cost(groupCount + 1,
                                       std::vector<int>(heardCount + 1, Impossible));
    // How many phonemes the group before g took on the cheapest way to the same cell of `cost`;
    // the walk back at the end reads it.
    std::vector<std::vector<std::size_t>> taken(groupCount + 1,
                                                std::vector<std::size_t>(heardCount + 1, 0));
    cost[0][0] = 0;
    for (std::size_t g = 0; g < groupCount; ++g) {
        const std::vector<std::string> sound = phonemesOfSound(written[g].sound);
        const std::u32string_view letters = word.substr(written[g].first, written[g].count);
        // A silent group has no sound to show its kind, so its first letter decides; it must
        // therefore have one.
        const bool vowelLetters = hasVowelSound(written[g].sound) ||
                                  (written[g].sound.empty() && frenchletters::isVowel(letters[0]));
        for (std::size_t h = 0; h <= heardCount; ++h) {
            if (cost[g][h] >= Impossible) {
                continue;
            }
            const auto offer = [&](std::size_t count, int change) {
                // On equal cost the earlier offer stays. As h rises, that is the one giving this
                // group more phonemes.
                if (cost[g][h] + change < cost[g + 1][h + count]) {
                    cost[g + 1][h + count] = cost[g][h] + change;
                    taken[g + 1][h + count] = count;
                }
            };
            if (samePhonemes(heard, h, sound)) {
                offer(sound.size(), 0);
            }
            // A group that is already silent was offered no phonemes just above, at no cost.
            if (!sound.empty()) {
                offer(0, 1);
            }
            for (std::size_t count = 1; count <= LongestTakenSound && h + count <= heardCount;
                 ++count) {
                if (vowelLetters ? isVowelSound(heard, h, count)
                                 : !anyVowel(heard, h, count) &&
                                       canSound(letters, joined(heard, h, count))) {
                    offer(count, 1);
                }
            }
        }
    }
    const int changes = cost[groupCount][heardCount];
    if (changes > MostChanges) {
        return std::nullopt;
    }
    std::vector<LetterGroup> aligned = written;
    std::size_t h = heardCount;
    // Walks back from the last cell, giving each group its phonemes from the end of `heard`. A
    // count of 0 leaves the sound empty, which is a silent group. Every path began at cost[0][0],
    // so h ends at 0 and no phoneme is left over.
    for (std::size_t g = groupCount; g > 0; --g) {
        const std::size_t count = taken[g][h];
        aligned[g - 1].sound = joined(heard, h - count, count);
        h -= count;
    }
    return aligned;
}
