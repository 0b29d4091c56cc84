// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/analysiscolumns.h"
#include "phonetics/builtinpronunciations.h"
#include "phonetics/correctionalignment.h"
#include "phonetics/pronunciationfile.h"
#include "phonetics/wordanalysis.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <fstream>
#include <random>

namespace
{

// Checks the word analysis on chosen words, on random letters and under pronunciation corrections,
// then the mnemonic converter and the column parser it is used with. columnsOf flattens an
// analysis into its four columns joined by tabs, or "?" when there is none, so that one string
// comparison covers groups, sounds and both kinds of syllables. Corrections reach analyseWord
// through an optional PronunciationTable; without one, the word is analysed with no table passed.
std::string columnsOf(std::string_view word, const PronunciationTable* corrections = nullptr)
{
    const std::optional<WordAnalysis> analysis = analyseWord(word, corrections);
    if (!analysis) {
        return "?";
    }
    const AnalysisColumns columns = formatAnalysis(word, *analysis);
    return columns.groups + "\t" + columns.sounds + "\t" + columns.writtenSyllables + "\t" +
           columns.oralSyllables;
}

struct UnreadableCase {
    // Becomes the end of the test's name, which GoogleTest requires to be unique and made of
    // letters and digits.
    const char* name;
    std::string word;
};

class UnreadableWords : public testing::TestWithParam<UnreadableCase>
{
};

TEST_P(UnreadableWords, ColourNothing)
{
    EXPECT_EQ(analyseWord(GetParam().word), std::nullopt);
}

// The malformed bytes each break UTF-8 differently: \xff never occurs in it, a final \xc3
// announces a second byte that is not there, and \xc0\xa1 spells "!" in two bytes where one is
// required. By contrast \xc3\xb1 is well formed, but its letter is not accepted. Forty-one letters
// is one over the limit. "ch-chat" has a vowel, yet its first piece has none, so a vowel somewhere
// in the word is not enough.
INSTANTIATE_TEST_SUITE_P(
    Words, UnreadableWords,
    testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"Digits", "123"},
                    UnreadableCase{"DigitInAWord", "chat2"},
                    UnreadableCase{"LetterOutsideFrench", "ni\xc3\xb1o"},
                    UnreadableCase{"GreekLetter", "\xce\xb1"}, UnreadableCase{"Space", "le chat"},
                    UnreadableCase{"InvalidUtf8", "ch\xff"}, UnreadableCase{"CutUtf8", "caf\xc3"},
                    UnreadableCase{"OverlongUtf8", "\xc0\xa1"},
                    UnreadableCase{"LeadingApostrophe", "'chat"},
                    UnreadableCase{"TrailingHyphen", "chat-"},
                    UnreadableCase{"DoubledHyphen", "arc--ciel"},
                    UnreadableCase{"FortyOneLetters", std::string(41, 'a')},
                    // The voice says these by the letters' names.
                    UnreadableCase{"ConsonantAlone", "t"}, UnreadableCase{"NoVowel", "pff"},
                    UnreadableCase{"NoVowelInAPiece", "ch-chat"}),
    [](const auto& info) { return info.param.name; });

// Exceptions to the rule that a piece without a vowel is unreadable: the "t" between hyphens and
// the "s" or "qu" before an apostrophe are accepted and keep their sound.
TEST(WordAnalysis, ElidedAndEuphonicConsonantsSound)
{
    // A hyphen or apostrophe is a group of its own, with "#" for its silence. In the syllable
    // columns the word's own hyphen is followed by the one that marks the cut, hence "--"; the
    // apostrophe makes no cut.
    EXPECT_EQ(columnsOf("a-t-il"), "a|-|t|-|i|l\ta|#|t|#|i|l\ta--t--il\ta--t--il");
    EXPECT_EQ(columnsOf("qu'il"), "qu|'|i|l\tk|#|i|l\tqu'il\tqu'il");
    EXPECT_EQ(columnsOf("s'il"), "s|'|i|l\ts|#|i|l\ts'il\ts'il");
}

TEST(WordAnalysis, FortyLettersAreStillAWord)
{
    // The longest word accepted; the unreadable words above include one of 41 letters.
    EXPECT_TRUE(analyseWord(std::string(40, 'a')).has_value());
}

TEST(WordAnalysis, CaseAndTypographicApostropheChangeNothing)
{
    EXPECT_EQ(analyseWord("CHAPEAU"), analyseWord("chapeau"));
    EXPECT_EQ(analyseWord("ÉLÉPHANT"), analyseWord("éléphant"));
    // \xe2\x80\x99 is the curly apostrophe and \xc3\xa9 is "é". The literal is split because a hex
    // escape takes in all the hex digits that follow, and the "c" of "cole" is one.
    EXPECT_EQ(analyseWord("l\xe2\x80\x99\xc3\xa9"
                          "cole"),
              analyseWord("l'école"));
}

// Positions are letters, not bytes: the tile under each group must be the right one.
TEST(WordAnalysis, PositionsCountLettersNotBytes)
{
    const std::optional<WordAnalysis> analysis = analyseWord("éléphant");
    ASSERT_TRUE(analysis);
    // "éléphant" has 8 letters but 10 bytes in UTF-8, as each "é" takes two; counted in bytes, the
    // "l" would start at 2 instead of 1. The empty sound marks the silent "t".
    const std::vector<LetterGroup> expected{{0, 1, "e"}, {1, 1, "l"}, {2, 1, "e"},
                                            {3, 2, "f"}, {5, 2, "ɑ̃"}, {7, 1, ""}};
    EXPECT_EQ(analysis->groups, expected);
    EXPECT_EQ(analysis->writtenSyllableStarts, (std::vector<std::size_t>{0, 1, 3}));
}

// Strict order also rules out duplicates: {0, 2, 2} is refused, as is an empty list or a start
// equal to the letter count. The first start is not compared with the count, so callers must pass
// a word of at least one letter.
bool increasingFromZero(const std::vector<std::size_t>& starts, std::size_t letters)
{
    if (starts.empty() || starts[0] != 0) {
        return false;
    }
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (starts[i] <= starts[i - 1] || starts[i] >= letters) {
            return false;
        }
    }
    return true;
}

// Whatever letters with a vowel a child puts side by side: every letter in one group, in order, and
// syllables that start on letters of the word, the oral ones on a group's first letter.
TEST(WordAnalysis, AnyRowOfFrenchLettersIsCutWhole)
{
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzàâäçéèêëîïôöùûüÿæœ";
    // The fixed seed repeats the same words from run to run, but the standard does not fix how the
    // distributions use the generator, so another library may draw others. The messages therefore
    // print the word.
    std::mt19937 random(30);
    for (int round = 0; round < 5000; ++round) {
        // Lengths stay within the 40 letters that analyseWord accepts; the filler 'a' is
        // overwritten below.
        std::u32string word(std::uniform_int_distribution<std::size_t>(1, 40)(random), U'a');
        for (char32_t& letter : word) {
            letter =
                letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        }
        const std::string utf8 = QString::fromUcs4(word.data(), static_cast<qsizetype>(word.size()))
                                     .toUtf8()
                                     .toStdString();
        const std::optional<WordAnalysis> analysis = analyseWord(utf8);
        // Without a vowel the right answer is no analysis, so the round ends here, before anything
        // below dereferences it.
        if (word.find_first_of(U"aeiouyàâäéèêëîïôöùûüÿæœ") == std::u32string::npos) {
            EXPECT_FALSE(analysis) << utf8 << ": spelt by the voice";
            continue;
        }
        ASSERT_TRUE(analysis) << utf8;
        // The letter where the next group must start. Groups {0, 2} and {2, 1} move it to 2, then
        // 3; a gap or an overlap fails at once, and the final comparison with word.size() catches
        // letters left over at the end. That size counts letters because the word is held in
        // UTF-32.
        std::size_t next = 0;
        std::vector<std::size_t> groupStarts;
        for (const LetterGroup& group : analysis->groups) {
            ASSERT_EQ(group.first, next) << utf8;
            ASSERT_GT(group.count, 0u) << utf8;
            groupStarts.push_back(group.first);
            next += group.count;
        }
        ASSERT_EQ(next, word.size()) << utf8;
        EXPECT_TRUE(increasingFromZero(analysis->writtenSyllableStarts, word.size())) << utf8;
        EXPECT_TRUE(increasingFromZero(analysis->oralSyllableStarts, word.size())) << utf8;
        // Only the oral starts are held to group boundaries; the written ones need only increase
        // and stay inside the word.
        for (const std::size_t start : analysis->oralSyllableStarts) {
            EXPECT_NE(std::find(groupStarts.begin(), groupStarts.end(), start), groupStarts.end())
                << utf8;
        }
    }
}

struct CorrectionCase {
    const char* name;
    // The entry put in the table, not always the word analysed: an entry for "os" must also serve
    // "l'os".
    const char* correctedWord;
    // Either a respelling in ordinary letters, such as "fisse", or espeak-ng mnemonics between
    // double square brackets.
    const char* pronunciation;
    const char* word;
    const char* expected; // the four columns, or "?"
};

class Corrections : public testing::TestWithParam<CorrectionCase>
{
};

TEST_P(Corrections, ColoursFollowWhatTheVoiceSays)
{
    const CorrectionCase& c = GetParam();
    // Starts empty rather than from the built-in table, so the result depends on this one entry
    // alone.
    PronunciationTable table;
    table.set(c.correctedWord, c.pronunciation);
    EXPECT_EQ(columnsOf(c.word, &table), c.expected);
}

// A correction that cannot be laid over the letters gives "?", not the uncorrected reading: "chat"
// has no letter that can say "p". Several sounds may share a letter, as the "k" and "s" of "tac
// si" do on the "x" of "taxi". Written syllables can outnumber oral ones: said as "conte",
// "content" is still written "con-tent" but has a single oral syllable.
INSTANTIATE_TEST_SUITE_P(
    Table, Corrections,
    testing::Values(
        // The l falls silent and the s sounds: no letter takes a sound it never has.
        CorrectionCase{"Respelling", "fils", "fisse", "fils", "f|i|l|s\tf|i|#|s\tfils\tfils"},
        CorrectionCase{"RespellingInTwoWords", "taxi", "tac si", "taxi",
                       "t|a|x|i\tt|a|ks|i\tta-xi\tta-xi"},
        CorrectionCase{"Phonemes", "août", "[[a'u]]", "août", "a|oû|t\ta|u|#\ta-oût\ta-oût"},
        CorrectionCase{"PhonemesOfTheBuiltInTable", "dos", "[[d'o]]", "dos",
                       "d|o|s\td|o|#\tdos\tdos"},
        // How the manual tells a teacher to have "ils content" read as a verb.
        CorrectionCase{"VerbReadingOfAnAmbiguousWord", "content", "conte", "content",
                       "c|on|t|en|t\tk|ɔ̃|t|#|#\tcon-tent\tcontent"},
        CorrectionCase{"AnotherWordCannotBeAligned", "chat", "[[bO~Z'ur]]", "chat", "?"},
        CorrectionCase{"ALetterCannotSayAnotherConsonant", "chat", "[[p'a]]", "chat", "?"},
        CorrectionCase{"EnglishSwitchIsNoFrenchPhoneme", "chat", "[[(en)k'at]]", "chat", "?"},
        CorrectionCase{"PieceOfAJoinedWord", "os", "[['Os]]", "l'os",
                       "l|'|o|s\tl|#|ɔ|s\tl'os\tl'os"}),
    [](const auto& info) { return info.param.name; });

TEST(Corrections, TheTeachersFileIsLaidOverTheProgramsOwn)
{
    PronunciationTable table = builtInPronunciations();
    // The order matters: the built-in entries go in first and the decoded ones over them. With
    // "fil" the "l" sounds and the "s" is silent, the reverse of the "fisse" case above.
    table.setAll(decodePronunciations("fils = fil\n").table);
    EXPECT_EQ(columnsOf("fils", &table), "f|i|l|s\tf|i|l|#\tfils\tfils");
}

TEST(Mnemonics, ReadAsTheFrenchVoiceWritesThem)
{
    // Some mnemonics take two characters: "n^" and "O~" are one phoneme each, so reading character
    // by character would be wrong. The stress mark ' and the length mark : yield no phoneme.
    EXPECT_EQ(phonemesOfMnemonics("On^'O~"), (std::vector<std::string>{"ɔ", "ɲ", "ɔ̃"}));
    EXPECT_EQ(phonemesOfMnemonics("S'A~t@-"), (std::vector<std::string>{"ʃ", "ɑ̃", "t", "ə"}));
    EXPECT_EQ(phonemesOfMnemonics("k'a:t"), (std::vector<std::string>{"k", "a", "t"}));
    // Nothing to convert is a failure, not an empty list. One unknown sign also fails the whole
    // string, even after "k" and "a" were read.
    EXPECT_EQ(phonemesOfMnemonics(""), std::nullopt);
    EXPECT_EQ(phonemesOfMnemonics("k'a#"), std::nullopt);
}

// What a teacher copies into a correction is what espeak-ng writes: every entry of the
// pronunciation list, words and sentences, converts.
TEST(Mnemonics, EveryEntryOfThePronunciationListConverts)
{
    std::ifstream list(LEXIBLOC_TEST_DATA_DIR "/pronunciation/liste.tsv");
    std::string line;
    int entries = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t tab = line.find('\t');
        // The second column. substr takes a length, hence the subtraction: with tabs at 4 and 8,
        // it is 8 - 4 - 1 = 3 characters from position 5. Without a second tab, the length runs
        // far past the end and substr stops at the end of the line.
        const std::string phonemes = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        EXPECT_TRUE(phonemesOfMnemonics(phonemes)) << line;
        ++entries;
    }
    // Without this, a list that could not be opened would pass, the loop never having run.
    EXPECT_GT(entries, 500);
}

TEST(AnalysisColumns, RejectColumnsThatDoNotSpellTheWord)
{
    // The valid form, from which each refusal below departs in one column: groups that spell
    // "chapea", three sounds for four groups, syllables that spell "chapau", and a doubled hyphen
    // in a word that has none.
    EXPECT_TRUE(parseAnalysis("chapeau", {"ch|a|p|eau", "ʃ|a|p|o", "cha-peau", "cha-peau"}));
    EXPECT_FALSE(parseAnalysis("chapeau", {"ch|a|p|ea", "ʃ|a|p|o", "cha-peau", "cha-peau"}));
    EXPECT_FALSE(parseAnalysis("chapeau", {"ch|a|p|eau", "ʃ|a|p", "cha-peau", "cha-peau"}));
    EXPECT_FALSE(parseAnalysis("chapeau", {"ch|a|p|eau", "ʃ|a|p|o", "cha-pau", "cha-peau"}));
    EXPECT_FALSE(parseAnalysis("chapeau", {"ch|a|p|eau", "ʃ|a|p|o", "cha--peau", "cha-peau"}));
    const auto hyphenated =
        parseAnalysis("arc-en-ciel", {"a|r|c|-|en|-|c|i|e|l", "a|ʁ|k|#|ɑ̃|#|s|j|ɛ|l",
                                      "arc--en--ciel", "arc--en--ciel"});
    ASSERT_TRUE(hyphenated);
    // The word's hyphens are letters 3 and 6 and close the syllable before them, so the next
    // syllables start at 4 and 7.
    EXPECT_EQ(hyphenated->writtenSyllableStarts, (std::vector<std::size_t>{0, 4, 7}));
}

} // namespace
