// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardfile.h"
#include "board/boardtext.h"
#include "board/moduleswitch.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <random>

namespace
{

struct SavedBoard {
    const char* name;
    bool mathematics;
    int fixed;
    std::string text;
    std::string firstCells; // the first three cells of the board once loaded
};

void PrintTo(const SavedBoard& saved, std::ostream* out)
{
    *out << saved.name;
}

class BoardFileRoundTrip : public testing::TestWithParam<SavedBoard>
{
};

TEST_P(BoardFileRoundTrip, SaveThenLoadRestoresTextModuleAndFixedState)
{
    const SavedBoard& saved = GetParam();
    TempFolder folder;
    auto writer = makeBoardState(folder.path(), saved.mathematics);
    writer->exercise.editorText = saved.text;
    writer->exercise.fixedExercise = saved.fixed;
    ASSERT_TRUE(saveBoardFile(*writer, folder.path() / "exercice.txt").ok);

    auto reader = makeBoardState(folder.path());
    ASSERT_EQ(openExerciseFile(*reader, folder.path() / "exercice.txt"), "");
    EXPECT_EQ(reader->module, saved.mathematics ? Module::Mathematics : Module::French);
    EXPECT_EQ(reader->tileSet.keyCount, saved.mathematics ? 20 : 41);
    EXPECT_EQ(reader->exercise.fixedExercise, saved.fixed);
    EXPECT_EQ(reader->exercise.editorText, saved.text);
    EXPECT_EQ(boardLine(*reader, 0).substr(0, 3), saved.firstCells);
    EXPECT_EQ(reader->cells.exerciseText[0][0], saved.fixed ? saved.firstCells[0] : ' ');
    expectBoardInvariants(*reader);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardFileRoundTrip,
                         testing::Values(SavedBoard{"French", false, 0, "le chat\nboit", "le "},
                                         SavedBoard{"FrenchFixed", false, 1, "(ab)c[de]\nf", "abc"},
                                         SavedBoard{"Mathematics", true, 0, "1+1=2\n3", "1+1"},
                                         SavedBoard{"MathematicsFixed", true, 1, "2*3=6", "2*3"}),
                         [](const testing::TestParamInfo<SavedBoard>& info) {
                             return std::string(info.param.name);
                         });

TEST(BoardFile, LinesEndInCrLfOnDisk)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "ab\ncd\r\nef";
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "defautabc").ok);
    EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nab\r\ncd\r\nef");
}

TEST(BoardFile, OnlyTheFirst32601CharactersAreRead)
{
    const std::string header = "$1\r\n$X10\r\n$Y5\r\n#0\r\n";
    const BoardFileContent plain = parseBoardFile(std::string(40000, 'a'));
    EXPECT_EQ(plain.boardText.size(), 32601U);
    EXPECT_EQ(plain.module, 0);
    // Positions count after CR LF became LF: the header takes 15 of them.
    const BoardFileContent saved = parseBoardFile(header + std::string(40000, 'a'));
    EXPECT_EQ(saved.boardText.size(), 32601U - 15U);
    EXPECT_EQ(saved.module, 1);
}

// The cut stays (boards saved long ago rely on it), but a save that changes nothing must not
// throw away the end of the file that was never read.
TEST(BoardFile, ACutBoardIsWrittenBackOnlyOnceChanged)
{
    const std::string longFile = "$1\r\n$X10\r\n$Y5\r\n#0\r\n" + std::string(40000, 'a');
    TempFolder folder;
    folder.write("defautabc", longFile);
    auto state = makeBoardState(folder.path());
    ASSERT_TRUE(loadBoardFile(*state, folder.path() / "defautabc"));

    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "defautabc").ok);
    EXPECT_EQ(folder.read("defautabc"), longFile) << "unchanged: left as it was";
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "copie.txt").ok);
    EXPECT_EQ(folder.read("copie.txt").size(), 15U + 4U + 32601U - 15U) << "elsewhere: written";

    state->exercise.editorText = "chat";
    applyText(*state, "chat");
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "defautabc").ok);
    EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
    // The file now holds what was saved: going back to the text as first read is a change too.
    state->exercise.editorText = std::string(32601 - 15, 'a');
    applyText(*state, state->exercise.editorText);
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "defautabc").ok);
    EXPECT_EQ(folder.read("defautabc").size(), 32601U + 4U);
}

TEST(BoardFile, OddFilesLoadWithoutHarm)
{
    std::mt19937 random(4);
    std::string garbage(5000, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() & 0xFF);
    }
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"HeaderOnly", "$2\r\n$X10\r\n$Y5\r\n#1\r\n"},
        {"HeaderCutShort", "$"},
        {"Garbage", garbage},
        {"TenMegabytes", std::string(10 * 1024 * 1024, 'x')},
        {"TenMegabytesOfLineEnds", std::string(10 * 1024 * 1024, '\n')},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        folder.write("exercice.txt", file.bytes);
        auto state = makeBoardState(folder.path());
        ASSERT_TRUE(loadBoardFile(*state, folder.path() / "exercice.txt"));
        EXPECT_LE(state->exercise.editorText.size(), BoardFileCharacterLimit);
        expectBoardInvariants(*state);
    }
}

TEST(BoardFile, MarksInTheExerciseTextStayText)
{
    const BoardFileContent content = parseBoardFile("$1\r\n$X10\r\n$Y5\r\n#0\r\n#1 prix: $2\r\n");
    EXPECT_EQ(content.module, 1);
    EXPECT_EQ(content.fixedExercise, 0);
    EXPECT_EQ(content.boardText, "#1 prix: $2\n");
}

TEST(BoardFile, EveryKindOfLineEndEndsALine)
{
    for (const char* bytes : {"$1\r$X10\r$Y5\r#1\rle chat\rboit", "$1\n$X10\n$Y5\n#1\nle chat\nboit",
                              "$1\r\n$X10\r\n$Y5\r\n#1\r\nle chat\r\nboit"}) {
        const BoardFileContent content = parseBoardFile(bytes);
        EXPECT_EQ(content.module, 1) << bytes;
        EXPECT_EQ(content.fixedExercise, 1) << bytes;
        EXPECT_EQ(content.boardText, "le chat\nboit") << bytes;
    }
}

TEST(BoardFile, APipeOrADeviceInPlaceOfABoardIsNoBoard)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "defautabc").c_str(), 0600), 0);
    EXPECT_FALSE(readBoardFile(folder.path() / "defautabc").content) << "and no wait for a writer";
    EXPECT_FALSE(readBoardFile("/dev/zero").content);
}

TEST(BoardFile, TextWrittenByALinuxEditorIsReadAsUtf8)
{
    const BoardFileContent content = parseBoardFile("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(content.boardText, "\xE9t\xE9");
}

TEST(BoardFile, AFileThatCannotBeReadLeavesTheBoardAsItIs)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "abc";
    applyText(*state, "abc");
    EXPECT_FALSE(loadBoardFile(*state, folder.path() / "absent.txt"));
    EXPECT_FALSE(readBoardFile(folder.path() / "absent.txt").error.empty());
    EXPECT_EQ(state->exercise.editorText, "abc");
    EXPECT_EQ(state->tileSet.tileCount, 44);
}

TEST(BoardFile, LoadingAnotherModulesFileSavesTheBoardBeingLeft)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "chat";
    applyText(*state, "chat");
    folder.write("calcul.txt", "$2\r\n$X10\r\n$Y5\r\n#0\r\n1+2=3");
    ASSERT_EQ(openExerciseFile(*state, folder.path() / "calcul.txt"), "");
    EXPECT_EQ(state->module, Module::Mathematics);
    EXPECT_EQ(boardLine(*state, 0).substr(0, 5), "1+2=3");
    EXPECT_EQ(parseBoardFile(folder.read("defautabc")).boardText, "chat");
}

} // namespace
