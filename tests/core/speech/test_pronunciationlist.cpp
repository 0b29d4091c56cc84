// SPDX-License-Identifier: GPL-3.0-or-later
// The pronunciation list holds what a French child must hear; every entry must be heard so, with
// the program's own corrections, whatever changes in its text preparation or its voice.
#include "boardphonemes.h"
#include "pronunciationlist.h"

#include <gtest/gtest.h>
#include <QString>
#include <set>

namespace
{

const std::string listPath = LEXIBLOC_TEST_DATA_DIR "/pronunciation/liste.tsv";

TEST(PronunciationList, IsWellFormedAndLargeEnough)
{
    const PronunciationList list = readPronunciationList(listPath);
    std::string errors;
    for (const std::string& error : list.errors) {
        // Every parse error is gathered into one string, so that a failing run names all the bad
        // lines at once.
        errors += error + "\n";
    }
    EXPECT_TRUE(list.errors.empty()) << errors;
    // A list that had lost most of its entries could still parse without an error, so its size has
    // a floor as well.
    EXPECT_GE(list.entries.size(), 500U);
}

// A word added to a shipped list must be added here too, or nobody checks how it is heard.
TEST(PronunciationList, HoldsEveryWordOfTheShippedLists)
{
    std::set<std::string> listed;
    for (const PronunciationEntry& entry : readPronunciationList(listPath).entries) {
        // Listed words are lowered through QString, which handles accented letters that a
        // byte-wise lowering of UTF-8 would miss. The shipped words are looked up exactly as they
        // come, so a capital in one of them would count as missing.
        listed.insert(QString::fromStdString(entry.text).toLower().toStdString());
    }
    const std::vector<std::string> shipped =
        wordsOfWordLists(LEXIBLOC_TEST_DATA_DIR "/../../resources/wordlists");
    // With no shipped words the loop below would check nothing and the test would pass.
    ASSERT_FALSE(shipped.empty());
    std::string missing;
    for (const std::string& word : shipped) {
        if (!listed.contains(word)) {
            missing += word + "\n";
        }
    }
    EXPECT_TRUE(missing.empty()) << missing;
}

TEST(PronunciationList, ReadsFieldsAndModes)
{
    // Six lines: a comment, a blank, two good entries and two faulty ones. The first entry ends in
    // CRLF and its note must come out without the carriage return; the second has no note, which
    // is allowed.
    const PronunciationList list =
        parsePronunciationList("# comment\n\nnuit\tnH'i\tstrict\t[ɥ]\r\n"
                               "zoo\tz'o\tloose\n"
                               "one field\n"
                               "mot\tm'o\tfuzzy\n");
    ASSERT_EQ(list.entries.size(), 2U);
    EXPECT_EQ(list.entries[0].phonemes, "nH'i");
    EXPECT_EQ(list.entries[0].note, "[ɥ]");
    EXPECT_EQ(list.entries[1].comparison, Comparison::Loose);
    ASSERT_EQ(list.errors.size(), 2U);
    EXPECT_EQ(list.errors[0].rfind("line 5:", 0), 0U);
}

TEST(PronunciationList, LooseMergesOnlyTheFourPairs)
{
    struct Case {
        const char* expected;
        const char* spoken;
        bool strict;
        bool loose;
    };
    // The first four rows are the pairs that loose comparison merges: O with o, W with Y, A with
    // a, and W~ with E~. "p'Om" against "p'um" shows that other vowels still differ.
    for (const Case& c : {Case{"p'Om", "p'om", false, true}, Case{"'Wf", "'Yf", false, true},
                          Case{"p'At", "p'at", false, true}, Case{"br'W~", "br'E~", false, true},
                          Case{"p'Om", "p'um", false, false}, Case{"f'is", "f'il", false, false},
                          // The list's [ɥ] is the voice's "y", and nothing else.
                          Case{"nH'i", "ny'i", true, true}, Case{"nH'i", "nw'i", false, false},
                          Case{"n'y", "nH'", false, false}}) {
        // The order of the arguments matters: a listed H accepts a spoken y, but a listed y does
        // not accept a spoken H, as the last row checks.
        EXPECT_EQ(phonemesAgree(c.expected, c.spoken, Comparison::Strict), c.strict) << c.expected;
        EXPECT_EQ(phonemesAgree(c.expected, c.spoken, Comparison::Loose), c.loose) << c.expected;
    }
    // A language name in parentheses within the phonemes means the voice left French for part of
    // the text.
    EXPECT_TRUE(switchesLanguage("(en)d'0s(fr)"));
    EXPECT_FALSE(switchesLanguage("d'o"));
}

TEST(PronunciationList, EveryEntryIsSpokenAsListed)
{
    const auto voice = BoardPhonemes::create();
    ASSERT_NE(voice, nullptr) << "espeak-ng's French voice cannot be set up";
    const PronunciationList list = readPronunciationList(listPath);
    ASSERT_FALSE(list.entries.empty());
    std::string differing;
    for (const PronunciationEntry& entry : list.entries) {
        const std::string spoken = voice->of(entry.text);
        // An entry read partly in another language fails even when its phonemes agree under its
        // own comparison mode.
        if (!phonemesAgree(entry.phonemes, spoken, entry.comparison) || switchesLanguage(spoken)) {
            differing += "line " + std::to_string(entry.line) + ": " + entry.text + " listed " +
                         entry.phonemes + ", spoken " + spoken + "\n";
        }
    }
    EXPECT_TRUE(differing.empty()) << differing;
}

} // namespace
