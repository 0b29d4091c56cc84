// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/builtinpronunciations.h"
#include "phonetics/pronunciationfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

namespace
{

// Turns the pointer that find returns into a value the tests can compare: a null result becomes
// nullopt, so an absent word fails its expectation instead of being dereferenced.
std::optional<std::string> pronunciationOf(const PronunciationTable& table, std::string_view word)
{
    const std::string* found = table.find(word);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

// The raw contents of one file and what reading it must give. The name ends up in the test's own
// name, so it has to be unique and made of letters, digits or underscores.
struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> expected; // word (UTF-8), pronunciation
    std::vector<int> badLines;
};

class PronunciationFileCases : public testing::TestWithParam<FileCase>
{
};

TEST_P(PronunciationFileCases, ReadsWhatItCanAndNumbersTheRest)
{
    const FileCase& c = GetParam();
    TempFolder folder;
    folder.write("prononciations", c.bytes);
    const PronunciationFile file = readPronunciationFile(folder.path() / "prononciations");
    // Bad lines alone do not make a file unreadable; that flag is kept for paths which cannot be
    // read as a file.
    EXPECT_FALSE(file.unreadable);
    EXPECT_EQ(file.badLines, c.badLines);
    // The loop below looks up expected words only, so the size is what catches an entry that
    // should not have been stored.
    EXPECT_EQ(file.table.size(), c.expected.size());
    for (const auto& [word, pronunciation] : c.expected) {
        EXPECT_EQ(pronunciationOf(file.table, word), pronunciation) << word;
    }
}

// Literals are split after an escape where the next letter is a hex digit, as the c of "cole",
// which the escape would otherwise swallow. The Windows1252 bytes are not valid UTF-8, yet the
// table must hold UTF-8: byte 9c comes out as c5 93.
INSTANTIATE_TEST_SUITE_P(
    Lines, PronunciationFileCases,
    testing::Values(
        FileCase{"GoodLinesCommentsAndBlanks",
                 "# mes corrections\n\nfils = fisse\n   \ndos=dau\noignon = [[On^'O~]]\n",
                 {{"fils", "fisse"}, {"dos", "dau"}, {"oignon", "[[On^'O~]]"}},
                 {}},
        FileCase{"UnknownSyntaxIsSkippedWithItsLineNumber",
                 "fils = fisse\nfils fisse\n = do\ndeux mots = do\nchat = [[S'a]\nchat = "
                 "[[S[a]]\nchat = <bip>\nchat =\n",
                 {{"fils", "fisse"}},
                 {2, 3, 4, 5, 6, 7, 8}},
        FileCase{"TheLastOfTwoLinesForAWordWins", "dos = do\nDos = dau\n", {{"dos", "dau"}}, {}},
        FileCase{"ApostropheAndHyphenWordsAreWholeWords",
                 "l'\xc3\xa9"
                 "cole = l\xc3\xa9"
                 "cole\narc-en-ciel = arc en ciel\n",
                 {{"l'\xc3\xa9"
                   "cole",
                   "l\xc3\xa9"
                   "cole"},
                  {"arc-en-ciel", "arc en ciel"}},
                 {}},
        FileCase{"CrLfLineEnds",
                 "fils = fisse\r\n# note\r\ndos = dau\r\nfaux\r\n",
                 {{"fils", "fisse"}, {"dos", "dau"}},
                 {4}},
        FileCase{"Utf8",
                 "\xc3\xa9t\xc3\xa9 = \xc3\xa9t\xc3\xa9\n",
                 {{"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}},
                 {}},
        FileCase{"Windows1252",
                 "\xe9t\xe9 = \xe9t\xe9\n\x9c"
                 "uf = euf\n",
                 {{"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}, {"\xc5\x93uf", "euf"}},
                 {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(PronunciationFile, MissingIsNoErrorAndAFolderOrAFifoIsReportedWithoutWaiting)
{
    TempFolder folder;
    const PronunciationFile missing = readPronunciationFile(folder.path() / "prononciations");
    EXPECT_TRUE(missing.table.empty());
    EXPECT_FALSE(missing.unreadable);

    std::filesystem::create_directory(folder.path() / "dossier");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test. The assertion matters because without the FIFO "tube"
    // would merely be a missing file.
    ASSERT_EQ(mkfifo((folder.path() / "tube").c_str(), 0600), 0);
    for (const char* name : {"dossier", "tube"}) {
        const PronunciationFile file = readPronunciationFile(folder.path() / name);
        EXPECT_TRUE(file.table.empty()) << name;
        EXPECT_TRUE(file.unreadable) << name;
    }
}

TEST(PronunciationTable, CorrectsWholeWordsOnlyAndTracesEachCharacterBack)
{
    PronunciationTable table;
    table.set("fils", "fisse");
    table.set("huit", "[[w'it]]");
    table.set("l'\xc3\xa9"
              "cole",
              "l\xc3\xa9"
              "kole");

    // Lookup ignores case, accented capitals included, and takes the typographic apostrophe (e2 80
    // 99) for the straight one stored above.
    EXPECT_NE(table.find("L\xe2\x80\x99\xc3\x89"
                         "COLE"),
              nullptr);

    const PronouncedText plain = table.apply("Mes Fils, filsx et profils.");
    EXPECT_EQ(plain.text, "Mes fisse, filsx et profils.");
    EXPECT_FALSE(plain.hasPhonemes);
    // Each character of a replacement points to the start of the word it replaces: the five of
    // "fisse" all give 4, then the comma resumes at 8, its place in the input.
    const std::vector<int> expected{0, 1, 2, 3, 4, 4, 4, 4, 4, 8, 9, 10};
    EXPECT_EQ(std::vector<int>(plain.sources.begin(), plain.sources.begin() + 12), expected);

    const PronouncedText joined = table.apply("dix-huit, l'\xc3\xa9"
                                              "cole");
    EXPECT_EQ(joined.text, "dix-[[w'it]], l\xc3\xa9"
                           "kole");
    EXPECT_TRUE(joined.hasPhonemes);
    // Output positions 4 to 11 hold "[[w'it]]", brackets included, and both ends trace back to the
    // h of "huit" at 4.
    EXPECT_EQ(joined.sources[4], 4);
    EXPECT_EQ(joined.sources[11], 4);
    EXPECT_EQ(joined.sources.back(), 10);
}

TEST(PronunciationTable, AChildsBracketsCannotOpenPhonemes)
{
    PronunciationTable table;
    table.set("huit", "[[w'it]]");
    const PronouncedText text = table.apply("[[h'@lo]] [huit");
    EXPECT_EQ(text.text, "[ [ h'@lo]] [ [[w'it]]");
    // First and last "[[" coincide, so only the table's own phonemes open. The space put after
    // each typed bracket also keeps "[huit" from running into the replacement as "[[[".
    EXPECT_EQ(text.text.find("[["), text.text.rfind("[["));
    EXPECT_EQ(text.sources.size(), 22u);
}

TEST(BuiltInPronunciations, CoverTheWordsTheVoiceGetsWrongAndYieldToTheTeacher)
{
    PronunciationTable table = builtInPronunciations();
    for (const char* word : {"dos", "fils", "mythe", "authentique", "testament"}) {
        EXPECT_NE(table.find(word), nullptr) << word;
    }
    PronunciationTable teacher;
    teacher.set("Fils", "fil");
    // Must come after the built-in entries are in place: setAll overwrites the words it brings,
    // matching "Fils" to "fils", and leaves others such as "dos" alone.
    table.setAll(teacher);
    EXPECT_EQ(pronunciationOf(table, "fils"), "fil");
    EXPECT_EQ(pronunciationOf(table, "dos"), "[[d'o]]");
}

} // namespace
