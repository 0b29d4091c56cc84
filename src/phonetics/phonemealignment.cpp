// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/phonemealignment.h"

#include <array>

namespace
{

// espeak-ng writes these around its phonemes (stress, length, pauses, its own "ə-"); none is a
// sound of its own.
constexpr std::array<std::string_view, 8> Marks = {"ˈ", "ˌ", "ː", "ˑ", "_", "-", "'", ","};

} // namespace

std::string comparedSound(std::string_view ipa)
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
        if (mark) {
            continue;
        }
        if (ipa.front() == 'g') {
            sound += "ɡ"; // the IPA letter, as the library's tables mostly spell it
        } else {
            sound += ipa.front();
        }
        ipa.remove_prefix(1);
    }
    return sound;
}

PhonemeAlignment::PhonemeAlignment(const std::vector<LetterGroup>& groups)
{
    sounds.reserve(groups.size());
    for (const LetterGroup& letters : groups) {
        sounds.push_back(comparedSound(letters.sound));
    }
    skipSilentGroups();
}

void PhonemeAlignment::skipSilentGroups()
{
    while (group < sounds.size() && heardOfGroup == sounds[group].size()) {
        ++group;
        heardOfGroup = 0;
    }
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
    if (group >= sounds.size() ||
        !std::string_view(sounds[group]).substr(heardOfGroup).starts_with(heard)) {
        strayed = true;
        return std::nullopt;
    }
    const std::size_t heardGroup = group;
    heardOfGroup += heard.size();
    skipSilentGroups();
    return heardGroup;
}

bool PhonemeAlignment::complete() const
{
    return !strayed && group >= sounds.size();
}

std::optional<std::vector<std::size_t>> alignPhonemes(const std::vector<LetterGroup>& groups,
                                                      const std::vector<std::string>& phonemes)
{
    PhonemeAlignment alignment(groups);
    std::vector<std::size_t> heardGroups;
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
