// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaidsfile.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

using enum LetterEcho;
using enum LetterTypeface;

// Checks the small key=value file that keeps the reading aids, at three levels: decoding its text,
// writing and reading it on disk, and the choices made in a running program. Decoding does not
// fail as a whole: a value it refuses leaves that one aid at its default. The program tests run on
// a temporary folder, so a second program started there shows what was really kept.
TEST(ReadingAidsFile, EachChoiceIsReadOnlyWhenItIsInRange)
{
    // Expected values are given in the order echo, typeface, colours, syllables, and those left
    // out are defaults. Spaces, trailing characters, numbers out of range or too long for an int
    // and keys in another case are refused, but a last line without its end is read.
    const struct {
        const char* text;
        ReadingAids expected;
    } cases[] = {
        {"echo=1\npolice=2\n", {NameThenWord, OpenDyslexic}},
        {"police=1\r\necho=2\r\n", {NameOnly, Andika}},
        {"echo=2", {NameOnly, LiberationSans}},
        {"", {}},
        {"echo=3\npolice=-1\n", {}},
        {"echo= 1\npolice=1x\n", {}},
        {"echo=99999999999999999999\n", {}},
        {"écho=1\nPolice=2\n", {}},
        {"# a later program's line\ncouleur=4\necho=1\n", {NameThenWord, LiberationSans}},
        {"echo=1\necho=0\n", {None, LiberationSans}}, // the last line holds
        {"\xff=\n=\n==1\n", {}},
        {"couleurs=3\necho=1\n", {NameThenWord, LiberationSans, LetterColours::Sounds}},
        {"police=2\ncouleurs=1\n", {None, OpenDyslexic, LetterColours::WrittenSyllables}},
        {"couleurs=2\r\n", {None, LiberationSans, LetterColours::OralSyllables}},
        {"couleurs=4\n", {}},
        {"couleurs=-1\n", {}},
        {"couleurs=sons\n", {}},
        {"syllabes=1\n", {.syllableReading = true}},
        {"echo=2\nsyllabes=1\n", {.letterEcho = NameOnly, .syllableReading = true}},
        {"syllabes=2\n", {}},
        {"syllabes=oui\n", {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(decodeReadingAids(row.text), row.expected) << row.text;
    }
}

TEST(ReadingAidsFile, WhatIsWrittenIsReadBackAndAnythingButAFileGivesTheDefaults)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "aides";
    // The file does not exist yet, and that too gives the defaults.
    EXPECT_EQ(readReadingAids(file), ReadingAids{});
    // The defaults come last on purpose: the text checked after the loop shows that they are
    // written out in full, and that each write replaces the one before.
    for (const ReadingAids aids :
         {ReadingAids{NameOnly, Andika, LetterColours::OralSyllables},
          ReadingAids{None, OpenDyslexic},
          ReadingAids{NameThenWord, LiberationSans, LetterColours::Sounds},
          ReadingAids{.syllableReading = true}, ReadingAids{}}) {
        ASSERT_TRUE(writeReadingAids(file, aids).ok);
        EXPECT_EQ(readReadingAids(file), aids);
    }
    EXPECT_EQ(folder.read("aides"), "echo=0\npolice=0\ncouleurs=0\nsyllabes=0\n");

    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(readReadingAids(file), ReadingAids{}); // at once, without waiting for a writer
    // Opening a pipe to write could wait for a reader, so the write has to be refused as well.
    EXPECT_FALSE(writeReadingAids(file, {NameOnly, Andika}).ok);
}

// The choices of the panel are kept at once, in their own file, and come back at the next
// start; the settings record is not touched by them.
TEST(ReadingAidsFile, TheChoicesAreKeptAndComeBackAtTheNextStart)
{
    TempFolder folder;
    {
        // The inner block ends this program before the file is looked at and before the next one
        // starts, so the second can take the choices from the disk alone.
        TestProgram test(folder.path());
        test.program->settingsChoices().chooseLetterEcho(NameThenWord);
        test.program->settingsChoices().chooseTypeface(Andika);
        test.program->settingsChoices().chooseLetterColours(LetterColours::WrittenSyllables);
        test.program->settingsChoices().chooseSyllableReading(true);
        EXPECT_TRUE(test.messages->notices->isEmpty());
    }
    EXPECT_EQ(folder.read("aides"), "echo=1\npolice=1\ncouleurs=1\nsyllabes=1\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "defaut"));
    TestProgram again(folder.path());
    EXPECT_EQ(again.program->state().readingAids,
              (ReadingAids{NameThenWord, Andika, LetterColours::WrittenSyllables, true}));
}

// A file that cannot be written is said once, as a notice, until a write works again.
TEST(ReadingAidsFile, AFailedWriteIsSaidOnceUntilAWriteWorks)
{
    TempFolder folder;
    // A folder where the file should be makes the writes fail.
    std::filesystem::create_directory(folder.path() / "aides");
    TestProgram test(folder.path());
    test.program->settingsChoices().chooseLetterEcho(NameOnly);
    // Goes back to another value, so that this is a second real change and a second failed write;
    // one notice must cover both.
    test.program->settingsChoices().chooseLetterEcho(None);
    ASSERT_EQ(test.messages->notices->size(), 1);
    EXPECT_TRUE(test.messages->notices->front().contains(QStringLiteral("aides")));
    // The failure goes to the notices and not to the messages that are shown.
    EXPECT_TRUE(test.messages->shown->isEmpty());
    std::filesystem::remove(folder.path() / "aides");
    // This write works, which both stores the choice and lets a later failure be said again.
    test.program->settingsChoices().chooseLetterEcho(NameOnly);
    EXPECT_EQ(folder.read("aides"), "echo=2\npolice=0\ncouleurs=0\nsyllabes=0\n");
    std::filesystem::remove(folder.path() / "aides");
    std::filesystem::create_directory(folder.path() / "aides");
    test.program->settingsChoices().chooseLetterEcho(None);
    // The earlier notice is still in the list, so 2 means one new notice for the new failure.
    EXPECT_EQ(test.messages->notices->size(), 2);
}

} // namespace
