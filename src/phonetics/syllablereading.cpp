// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/syllablereading.h"

#include "phonetics/espeakphonemes.h"

// Walks syllable starts and letter groups side by side, gathering each syllable's phonemes into
// one bracketed run. The group index carries over from one syllable to the next, so each must
// begin at the group where the last one stopped. A mismatch gives up the whole word rather than
// returning part of it.
std::optional<SyllableReading> syllableReading(const WordAnalysis& word)
{
    const std::vector<std::size_t>& starts = word.oralSyllableStarts;
    if (starts.size() < 2 || word.groups.empty() || starts.front() != 0) {
        return std::nullopt;
    }
    SyllableReading reading;
    std::size_t group = 0;
    for (std::size_t syllable = 0; syllable < starts.size(); ++syllable) {
        if (group >= word.groups.size() || word.groups[group].first != starts[syllable]) {
            return std::nullopt;
        }
        // The last syllable has no next start; the largest value lets it take the remaining
        // groups.
        const std::size_t end =
            syllable + 1 < starts.size() ? starts[syllable + 1] : std::size_t(-1);
        SyllableReading::Syllable said{0, group, 0};
        std::string phonemes;
        for (; group < word.groups.size() && word.groups[group].first < end; ++group) {
            const std::optional<std::string> names = espeakPhonemesOf(word.groups[group].sound);
            if (!names) {
                return std::nullopt;
            }
            phonemes += *names;
            ++said.groupCount;
        }
        if (phonemes.empty()) {
            return std::nullopt; // a syllable of silent letters alone says nothing
        }
        if (!reading.text.empty()) {
            reading.text += ", ";
        }
        // Taken after the separator, so it points at the opening bracket: after a first syllable
        // of two phoneme characters, the second starts at 2 + 2 + 2 + 2 = 8.
        said.textStart = reading.text.size();
        reading.text += "[[" + phonemes + "]]";
        reading.syllables.push_back(said);
    }
    return reading;
}
