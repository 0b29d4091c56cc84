// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/phonemealignment.h"

#include <gtest/gtest.h>

namespace
{

using Groups = std::vector<LetterGroup>;
using Phonemes = std::vector<std::string>;
using Heard = std::optional<std::vector<std::size_t>>;

// The groups as the word analysis gives them, the phonemes as the voice's events name them.
TEST(PhonemeAlignment, EachPhonemeHeardFindsItsLetterGroup)
{
    const struct {
        const char* word;
        Groups groups;
        Phonemes phonemes;
        Heard heard;
    } cases[] = {
        {"chapeau",
         {{0, 2, "ʃ"}, {2, 1, "a"}, {3, 1, "p"}, {4, 3, "o"}},
         {"ʃ", "a", "p", "o"},
         std::vector<std::size_t>{0, 1, 2, 3}},
        // Silent groups are passed over, inside the word and at its end.
        {"éléphant",
         {{0, 1, "e"}, {1, 1, "l"}, {2, 1, "e"}, {3, 2, "f"}, {5, 2, "ɑ̃"}, {7, 1, ""}},
         {"e", "l", "e", "f", "ɑ̃"},
         std::vector<std::size_t>{0, 1, 2, 3, 4}},
        {"femme",
         {{0, 1, "f"}, {1, 1, "a"}, {2, 2, "m"}, {4, 1, ""}},
         {"f", "a", "m"},
         std::vector<std::size_t>{0, 1, 2}},
        {"hiver",
         {{0, 1, ""}, {1, 1, "i"}, {2, 1, "v"}, {3, 1, "ɛ"}, {4, 1, "ʁ"}},
         {"i", "v", "ɛ", "ʁ"},
         std::vector<std::size_t>{1, 2, 3, 4}},
        // Two phonemes of one group; stress, length and pause marks belong to none.
        {"taxi",
         {{0, 1, "t"}, {1, 1, "a"}, {2, 1, "ks"}, {3, 1, "i"}},
         {"t", "a", "k", "s", "_", "ˈi"},
         std::vector<std::size_t>{0, 1, 2, 2, 3}},
        {"le", {{0, 1, "l"}, {1, 1, "ə"}}, {"l", "ə-"}, std::vector<std::size_t>{0, 1}},
        {"gare",
         {{0, 1, "ɡ"}, {1, 1, "a"}, {2, 1, "ʁ"}, {3, 1, ""}},
         {"g", "aː", "ʁ"},
         std::vector<std::size_t>{0, 1, 2}},
        // A corrected word: "fils" is read [fis], so its l is silent.
        {"fils",
         {{0, 1, "f"}, {1, 1, "i"}, {2, 1, ""}, {3, 1, "s"}},
         {"f", "i", "s"},
         std::vector<std::size_t>{0, 1, 3}},
        // The same letters said a little otherwise by the voice than the analysis has them:
        // open or closed vowels, a glide or its vowel, "ɲ" as "nj".
        {"rose",
         {{0, 1, "ʁ"}, {1, 1, "o"}, {2, 1, "z"}, {3, 1, ""}},
         {"ʁ", "ɔ", "z"},
         std::vector<std::size_t>{0, 1, 2}},
        {"nuit",
         {{0, 1, "n"}, {1, 1, "ɥ"}, {2, 1, "i"}, {3, 1, ""}},
         {"n", "y", "i"},
         std::vector<std::size_t>{0, 1, 2}},
        {"oignon",
         {{0, 2, "ɔ"}, {2, 2, "ɲ"}, {4, 2, "ɔ̃"}},
         {"o", "n", "j", "ɔ̃"},
         std::vector<std::size_t>{0, 1, 1, 2}},
        {"brun",
         {{0, 1, "b"}, {1, 1, "ʁ"}, {2, 2, "œ̃"}},
         {"b", "ʁ", "ɛ̃"},
         std::vector<std::size_t>{0, 1, 2}},
        // A group said with less than its sound, a group not said at all.
        {"février",
         {{0, 1, "f"}, {1, 1, "e"}, {2, 1, "v"}, {3, 1, "ʁ"}, {4, 1, "ij"}, {5, 2, "e"}},
         {"f", "e", "v", "ʁ", "i", "e"},
         std::vector<std::size_t>{0, 1, 2, 3, 4, 5}},
        {"dix-sept",
         {{0, 1, "d"},
          {1, 1, "i"},
          {2, 1, "s"},
          {3, 1, ""},
          {4, 1, "s"},
          {5, 1, "ɛ"},
          {6, 1, ""},
          {7, 1, "t"}},
         {"d", "i", "s", "ɛ", "t"},
         std::vector<std::size_t>{0, 1, 2, 5, 7}},
        // Cannot be aligned: a liaison the letters do not hold, a word read by other rules,
        // a word cut short.
        {"les", {{0, 1, "l"}, {1, 2, "e"}}, {"l", "e", "z"}, std::nullopt},
        {"football",
         {{0, 1, "f"}, {1, 2, "u"}, {3, 1, "t"}, {4, 1, "b"}, {5, 1, "o"}, {6, 2, "l"}},
         {"f", "ʊ", "t", "b", "ɔː", "l"},
         std::nullopt},
        {"chapeau",
         {{0, 2, "ʃ"}, {2, 1, "a"}, {3, 1, "p"}, {4, 3, "o"}},
         {"ʃ", "a", "p"},
         std::nullopt},
        {"", {}, {}, std::vector<std::size_t>{}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(alignPhonemes(row.groups, row.phonemes), row.heard);
    }
}

// Heard live, a word that strays stays lost: no later phoneme is given a group, even one that
// would match again.
TEST(PhonemeAlignment, AWordThatStraysIsLostForGood)
{
    PhonemeAlignment alignment({{0, 1, "l"}, {1, 2, "e"}, {3, 1, "z"}});
    EXPECT_EQ(alignment.follow("l"), 0U);
    EXPECT_EQ(alignment.follow("ʃ"), std::nullopt);
    EXPECT_TRUE(alignment.lost());
    EXPECT_EQ(alignment.follow("e"), std::nullopt);
    EXPECT_EQ(alignment.follow("z"), std::nullopt);
    EXPECT_FALSE(alignment.complete());
}

} // namespace
