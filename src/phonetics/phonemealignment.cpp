// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/phonemealignment.h"

#include <array>
#include <utility>

namespace
{

// espeak-ng writes these around its phonemes (stress, length, pauses, its own "ə-"); none is a
// sound of its own.
constexpr std::array<std::string_view, 8> Marks = {"ˈ", "ˌ", "ː", "ˑ", "_", "-", "'", ","};

// In order: the front nasal vowels are one in French of France before "œ" becomes "ø", and the
// plain "ɑ" goes after them so that "ɑ̃" stays apart from "ɔ̃" and "ɛ̃".
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> SameSounds = {{
    {"œ̃", "ɛ̃"},
    {"ɔ", "o"},
    {"ɛ", "e"},
    {"œ", "ø"},
    {"ɑ", "a"},
    {"ɲ", "nj"},
    {"j", "i"},
    {"ɥ", "y"},
    {"w", "u"},
    {"g", "ɡ"},
    {"ʁ", "r"},
}};

} // namespace

// Works on bytes: a mark starts with an ASCII or a UTF-8 lead byte, so none can match in the
// middle of another character.
std::string withoutMarks(std::string_view ipa)
{
    std::string sound;
    while (!ipa.empty()) {
        bool mark = false;
        for (const std::string_view skipped : Marks) {
            if (ipa.starts_with(skipped)) {
                ipa.remove_prefix(skipped.size());
                mark = true;
                break;
            }
        }
        if (!mark) {
            sound += ipa.front();
            ipa.remove_prefix(1);
        }
    }
    return sound;
}

std::string comparedSound(std::string_view ipa)
{
    std::string sound = withoutMarks(ipa);
    // Pairs apply one after another to the whole sound, so a later one acts on what an earlier one
    // wrote: "ɲ" becomes "nj", then "ni".
    for (const auto& [from, to] : SameSounds) {
        for (std::size_t at = sound.find(from); at != std::string::npos;
             at = sound.find(from, at + to.size())) {
            sound.replace(at, from.size(), to);
        }
    }
    return sound;
}

PhonemeAlignment::PhonemeAlignment(const std::vector<LetterGroup>& groups)
{
    sounds.reserve(groups.size());
    for (const LetterGroup& letters : groups) {
        // Silent groups get an empty entry, so that an index here is also the index in the
        // caller's groups.
        sounds.push_back(comparedSound(letters.sound));
    }
    skipSilentGroups();
}

void PhonemeAlignment::skipSilentGroups()
{
    // An empty sound equals the zero bytes heard, so silent groups are passed like finished ones.
    // Afterwards the current group, if there is one, has bytes left to hear.
    while (group < sounds.size() && heardOfGroup == sounds[group].size()) {
        ++group;
        heardOfGroup = 0;
    }
}

// A result at or past sounds.size() means that no sounding group is left.
std::size_t PhonemeAlignment::nextSoundingGroup(std::size_t after) const
{
    std::size_t next = after + 1;
    while (next < sounds.size() && sounds[next].empty()) {
        ++next;
    }
    return next;
}

std::optional<std::size_t> PhonemeAlignment::follow(std::string_view phoneme)
{
    if (strayed) {
        return std::nullopt;
    }
    const std::string heard = comparedSound(phoneme);
    if (heard.empty()) {
        return std::nullopt;
    }
    const auto continues = [&](std::size_t candidate, std::size_t offset) {
        return candidate < sounds.size() &&
               std::string_view(sounds[candidate]).substr(offset).starts_with(heard);
    };
    // The current group is tried first, then only the next sounding one: with "ij" compared as
    // "ii", an "e" after the first "i" leaves the rest unheard and moves on.
    if (!continues(group, heardOfGroup)) {
        const std::size_t next = nextSoundingGroup(group);
        if (group >= sounds.size() || !continues(next, 0)) {
            strayed = true;
            return std::nullopt;
        }
        group = next;
        heardOfGroup = 0;
    }
    // Kept before skipSilentGroups, which may move past the group this phoneme finished.
    const std::size_t heardGroup = group;
    heardOfGroup += heard.size();
    skipSilentGroups();
    return heardGroup;
}

bool PhonemeAlignment::complete() const
{
    // A last group heard in part is enough, but one not yet started is not, unless it is silent.
    return !strayed && (group >= sounds.size() ||
                        (heardOfGroup > 0 && nextSoundingGroup(group) >= sounds.size()));
}

std::optional<std::vector<std::size_t>> alignPhonemes(const std::vector<LetterGroup>& groups,
                                                      const std::vector<std::string>& phonemes)
{
    PhonemeAlignment alignment(groups);
    std::vector<std::size_t> heardGroups;
    // One entry per sounding phoneme, so an index can repeat: "t", "a", "k", "s", "i" for "taxi"
    // give 0, 1, 2, 2, 3. After a stray phoneme nothing more is added, and complete() then rejects
    // the partial list.
    for (const std::string& phoneme : phonemes) {
        if (const std::optional<std::size_t> heard = alignment.follow(phoneme)) {
            heardGroups.push_back(*heard);
        }
    }
    if (!alignment.complete()) {
        return std::nullopt;
    }
    return heardGroups;
}
