// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/espeakphonemes.h"
#include "phonetics/syllablereading.h"

#include <gtest/gtest.h>

namespace
{

using Syllable = SyllableReading::Syllable;

// Each oral syllable said with the sounds it has inside the word, silent letters saying
// nothing, with the comma's pause between two.
TEST(SyllableReading, EachOralSyllableIsSaidAsItSoundsInTheWord)
{
    const struct {
        const char* word;
        WordAnalysis analysis;
        std::optional<SyllableReading> reading;
    } cases[] = {
        {"chapeau",
         {{{0, 2, "ʃ"}, {2, 1, "a"}, {3, 1, "p"}, {4, 3, "o"}}, {0, 3}, {0, 3}},
         SyllableReading{"[[Sa]], [[po]]", {{0, 0, 2}, {8, 2, 2}}}},
        {"éléphant",
         {{{0, 1, "e"}, {1, 1, "l"}, {2, 1, "e"}, {3, 2, "f"}, {5, 2, "ɑ̃"}, {7, 1, ""}},
          {0, 1, 3},
          {0, 1, 3}},
         SyllableReading{"[[e]], [[le]], [[fA~]]", {{0, 0, 1}, {7, 1, 2}, {15, 3, 3}}}},
        // "ta-ble" written, but one syllable heard: read whole, as always.
        {"table",
         {{{0, 1, "t"}, {1, 1, "a"}, {2, 1, "b"}, {3, 1, "l"}, {4, 1, ""}}, {0, 2}, {0}},
         std::nullopt},
        {"taxi",
         {{{0, 1, "t"}, {1, 1, "a"}, {2, 1, "ks"}, {3, 1, "i"}}, {0, 2}, {0, 2}},
         SyllableReading{"[[ta]], [[ksi]]", {{0, 0, 2}, {8, 2, 2}}}},
        // Syllables that do not start on a group, a sound that is not French.
        {"chapeau",
         {{{0, 2, "ʃ"}, {2, 1, "a"}, {3, 1, "p"}, {4, 3, "o"}}, {0, 5}, {0, 5}},
         std::nullopt},
        {"parking",
         {{{0, 1, "p"}, {1, 2, "ɑː"}, {3, 1, "k"}, {4, 3, "ɪŋ"}}, {0, 3}, {0, 3}},
         std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(syllableReading(row.analysis), row.reading);
    }
}

TEST(SyllableReading, FrenchSoundsBecomeTheVoicesPhonemeNames)
{
    const struct {
        const char* ipa;
        std::optional<std::string> names;
    } cases[] = {
        {"ʃ", "S"},   {"ʒ", "Z"}, {"ɑ̃", "A~"},         {"ɛ̃", "E~"},          {"ɔ̃", "O~"},
        {"œ̃", "W~"},  {"ɛ", "E"}, {"ɔ", "O"},          {"ø", "Y"},           {"œ", "W"},
        {"ə", "@"},   {"ʁ", "r"}, {"ɲ", "n^"},         {"ɡz", "gz"},         {"wa", "wa"},
        {"ˈoː", "o"}, {"", ""},   {"θ", std::nullopt}, {"]]", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ipa);
        EXPECT_EQ(espeakPhonemesOf(row.ipa), row.names);
    }
}

} // namespace
