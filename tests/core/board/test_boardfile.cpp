// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardfile.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/keyboardchanges.h"
#include "board/moduleswitch.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Boards go to disk and come back here, with the text, the module and the fixed state compared on
// the way. The first tests go through saveBoardFile and openExerciseFile; others give bytes
// straight to parseBoardFile to pin down the header, the line ends, the encoding and the character
// limit. Several share one pattern: put a `defautabc` in the folder, call makeBoardState, which
// reads it, then change the board and see whether keepBoardFile or saveBoardFile may replace the
// file. That order matters, because what was read at that moment decides later whether a save is
// needed, allowed or refused.
struct SavedBoard {
    const char* name;
    bool mathematics;
    int fixed;
    std::string text;
    std::string firstCells; // the first three cells of the board once loaded
};

// GoogleTest finds this overload through the argument's namespace and names the case in its
// messages instead of dumping the structure.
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
    // Only the text is set, without applyText: what is saved comes from editorText, not from the
    // tiles.
    writer->exercise.editorText = saved.text;
    writer->exercise.fixedExercise = saved.fixed;
    ASSERT_TRUE(saveBoardFile(*writer, folder.path() / "exercice.txt").ok);

    // Starts in the French module, so the mathematics cases also check that opening the file
    // switches the module and its keyboard.
    auto reader = makeBoardState(folder.path());
    ASSERT_EQ(openExerciseFile(*reader, folder.path() / "exercice.txt"), "");
    EXPECT_EQ(reader->module, saved.mathematics ? Module::Mathematics : Module::French);
    EXPECT_EQ(reader->tileSet.keyCount, saved.mathematics ? 20 : 41);
    EXPECT_EQ(reader->exercise.fixedExercise, saved.fixed);
    EXPECT_EQ(reader->exercise.editorText, saved.text);
    EXPECT_EQ(boardLine(*reader, 0).substr(0, 3), saved.firstCells);
    // The exercise's solution is filled in only for a fixed exercise; otherwise its cells hold
    // blanks.
    EXPECT_EQ(reader->cells.exerciseText[0][0], saved.fixed ? saved.firstCells[0] : ' ');
    expectBoardInvariants(*reader);
}

// In FrenchFixed the brackets stay in the editor's text but take no cell, so "(ab)c[de]" begins
// with the cells a, b, c. In FrenchOe the ligature is a single Windows-1252 byte and so takes a
// single cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardFileRoundTrip,
    testing::Values(SavedBoard{"French", false, 0, "le chat\nboit", "le "},
                    SavedBoard{"FrenchFixed", false, 1, "(ab)c[de]\nf", "abc"},
                    SavedBoard{"FrenchOe", false, 1, "c\x9Cur \x8Cuf", "c\x9Cu"},
                    SavedBoard{"Mathematics", true, 0, "1+1=2\n3", "1+1"},
                    SavedBoard{"MathematicsFixed", true, 1, "2*3=6", "2*3"}),
    [](const testing::TestParamInfo<SavedBoard>& info) { return std::string(info.param.name); });

TEST(BoardFile, LinesEndInCrLfOnDisk)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    // Both kinds of line end in one text: the CR LF already there must not become CR CR LF, and
    // the last line gets no line end of its own.
    state->exercise.editorText = "ab\ncd\r\nef";
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "defautabc").ok);
    EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nab\r\ncd\r\nef");
}

TEST(BoardFile, OnlyTheFirst32601CharactersAreRead)
{
    const std::string header = "$1\r\n$X10\r\n$Y5\r\n#0\r\n";
    // Without a header the module is 0, meaning that the file names none, and the whole limit is
    // left for the text.
    const BoardFileContent plain = parseBoardFile(std::string(40000, 'a'));
    EXPECT_EQ(plain.boardText.size(), 32601U);
    EXPECT_EQ(plain.module, 0);
    // Positions count after CR LF became LF: the header takes 15 of them.
    const BoardFileContent saved = parseBoardFile(header + std::string(40000, 'a'));
    EXPECT_EQ(saved.boardText.size(), 32601U - 15U);
    EXPECT_EQ(saved.module, 1);
}

// The cut stays (boards saved long ago rely on it), but the end of the file that was never read
// goes only when the user says so: unchanged, nothing is written; changed, the board is held in
// memory and the file left whole.
TEST(BoardFile, AFileReadInPartIsReplacedOnlyOnRequest)
{
    const std::string longFile = "$1\r\n$X10\r\n$Y5\r\n#0\r\n" + std::string(40000, 'a');
    TempFolder folder;
    // Written before makeBoardState, which reads it and leaves the notice checked below.
    folder.write("defautabc", longFile);
    const std::filesystem::path file = folder.path() / "defautabc";
    auto state = makeBoardState(folder.path());
    ASSERT_EQ(state->exercise.notices.size(), 1U);
    EXPECT_NE(state->exercise.notices[0].find("plus long que les 32601 caract\xC3\xA8res"),
              std::string::npos)
        << state->exercise.notices[0];
    ASSERT_TRUE(loadBoardFile(*state, file));
    EXPECT_EQ(state->exercise.notices.size(), 1U) << "said once";

    // The board is still what was read from this file, so nothing would be lost: keeping and
    // saving both succeed without writing.
    EXPECT_FALSE(savingWouldCut(*state, file));
    ASSERT_TRUE(keepBoardFile(*state, file).ok);
    ASSERT_TRUE(saveBoardFile(*state, file).ok);
    EXPECT_EQ(folder.read("defautabc"), longFile) << "unchanged: left as it was";
    ASSERT_TRUE(saveBoardFile(*state, folder.path() / "copie.txt").ok);
    // The header's 15 characters and its 4 carriage returns, then the 32586 characters of text
    // that were read: 32605 bytes. Only the part in memory can be copied.
    EXPECT_EQ(folder.read("copie.txt").size(), 15U + 4U + 32601U - 15U) << "elsewhere: written";

    state->exercise.editorText = "chat";
    applyText(*state, "chat");
    // The text now differs from what was read, so writing it would drop the end of the file that
    // is not in memory.
    EXPECT_TRUE(savingWouldCut(*state, file));
    const platform::WriteResult kept = keepBoardFile(*state, file);
    // A refusal with an empty error tells the caller that the board was not written and that there
    // is nothing more to show.
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(kept.error, "") << "the notice at reading said it already";
    EXPECT_FALSE(saveBoardFile(*state, file).ok);
    EXPECT_EQ(folder.read("defautabc"), longFile);
    // The board not kept comes back, not the file's beginning.
    resetBoardWithoutAnimation(*state);
    ASSERT_TRUE(loadBoardFile(*state, file));
    EXPECT_EQ(state->exercise.editorText, "chat");

    // The last argument is the user's consent to lose the unread end; without it the same call was
    // refused above.
    ASSERT_TRUE(keepBoardFile(*state, file, true).ok);
    EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
    // The file now holds what was saved: going back to the text as first read is a change too.
    state->exercise.editorText = std::string(32601 - 15, 'a');
    applyText(*state, state->exercise.editorText);
    ASSERT_TRUE(keepBoardFile(*state, file).ok);
    // 32586 letters after a header of 19 bytes make 32605. The letters hold no line end, so only
    // the header's four add a carriage return each.
    EXPECT_EQ(folder.read("defautabc").size(), 32601U + 4U);
}

// What a board file can give back is what may be written: a text that fits comes back whole, a
// longer one is refused rather than written whole and read back cut.
TEST(BoardFile, TheWriterKeepsToWhatTheReaderGivesBack)
{
    for (const bool mathematics : {false, true}) {
        TempFolder folder;
        auto writer = makeBoardState(folder.path(), mathematics);
        const size_t room = boardTextRoom(*writer);
        EXPECT_EQ(room, 32601U - 15U);
        std::string text;
        while (text.size() < room) {
            text += "le chat boit\n";
        }
        // The loop stops past the room: 2507 lines of 13 characters make 32591, and 5 are cut to
        // reach 32586. With its 2506 line ends written as CR LF the file takes 35111 bytes, more
        // than 32601, yet must not be read as cut, since the limit counts characters after
        // conversion.
        text.resize(room);
        writer->exercise.editorText = text;
        ASSERT_TRUE(saveBoardFile(*writer, folder.path() / "long.txt").ok);
        const BoardFileRead read = readBoardFile(folder.path() / "long.txt");
        ASSERT_TRUE(read.content);
        EXPECT_FALSE(read.content->cut);
        EXPECT_EQ(read.content->boardText, text);

        // One character too many, 32587. The refusal must come before the file is created, as the
        // last check of the loop shows.
        writer->exercise.editorText = text + "x";
        const platform::WriteResult tooLong = saveBoardFile(*writer, folder.path() / "trop.txt");
        EXPECT_FALSE(tooLong.ok);
        EXPECT_NE(tooLong.error.find("le texte d\xC3\xA9passe les 32586 caract\xC3\xA8res"),
                  std::string::npos)
            << tooLong.error;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "trop.txt"));
    }
}

// A saved board that is there but cannot be read is not taken for an empty one: it is said once
// and never replaced, and the board made meanwhile is held in memory.
TEST(BoardFile, ABoardFileThatCannotBeReadIsSaidOnceAndNeverReplaced)
{
    const struct {
        const char* name;
        // Lambdas without captures convert to this pointer. It returns void because ASSERT_EQ
        // needs that; a failing one leaves the lambda, not the test.
        void (*make)(const std::filesystem::path& file);
        const char* why;
    } cases[] = {
        {"NoPermission",
         [](const std::filesystem::path& file) {
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         "vous n'avez pas le droit de le lire"},
        {"Folder",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "c'est un dossier"},
        {"Pipe",
         [](const std::filesystem::path& file) {
             // mkfifo fails on a path that exists, so the ordinary file has to go first.
             std::filesystem::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         "ce n'est pas un fichier ordinaire"},
        {"LinkToNothing",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             // The target's folder does not exist either; creating a symbolic link does not check
             // where it leads.
             std::filesystem::create_symlink(file.parent_path() / "cl\xC3\xA9 USB/tableau", file);
         },
         "c'est un lien qui ne m\xC3\xA8ne \xC3\xA0 aucun fichier"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (std::string(test.name) == "NoPermission" && ::geteuid() == 0) {
            continue; // root reads any file
        }
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "defautabc";
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
        test.make(file);
        auto state = makeBoardState(folder.path());
        ASSERT_EQ(state->exercise.notices.size(), 1U);
        // rfind from position 0 can match only at the start, so this compares the beginning of the
        // notice and leaves its end free.
        EXPECT_EQ(state->exercise.notices[0].rfind("Impossible d'ouvrir le fichier " +
                                                       file.string() + " : " + test.why + ".",
                                                   0),
                  0U)
            << state->exercise.notices[0];
        EXPECT_EQ(state->exercise.editorText, "");

        state->exercise.editorText = "rat";
        applyText(*state, "rat");
        const platform::WriteResult kept = keepBoardFile(*state, file);
        EXPECT_FALSE(kept.ok);
        EXPECT_EQ(kept.error, "") << "said once, when it was read";
        // The board is emptied first, so that "rat" can only come back from the copy held in
        // memory.
        resetBoardWithoutAnimation(*state);
        ASSERT_TRUE(loadBoardFile(*state, file));
        EXPECT_EQ(state->exercise.editorText, "rat");
        EXPECT_EQ(state->exercise.notices.size(), 1U);

        std::error_code error;
        // symlink_status looks at the link itself. Following it would report the dangling link as
        // not found, although it is still in place.
        const auto type = std::filesystem::symlink_status(file, error).type();
        EXPECT_NE(type, std::filesystem::file_type::not_found);
        if (type == std::filesystem::file_type::regular) {
            // Only the NoPermission case still has an ordinary file; its read permission is given
            // back to compare the contents.
            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
            EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
        }
    }
}

// Keeping a board that the file holds already writes nothing, so a start or a module switch
// touches no file (and says nothing on a full disk) before the child has done anything.
TEST(BoardFile, KeepingAnUnchangedBoardWritesNothing)
{
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"Saved", "$1\r\n$X10\r\n$Y5\r\n#1\r\nle chat\r\nboit"},
        {"FromALinuxEditor", "le ch\xC3\xA2teau\nboit\n"},
        {"NoneYet", ""},
    };
    for (const auto& saved : files) {
        SCOPED_TRACE(saved.name);
        TempFolder folder;
        // Empty bytes stand for a folder without a saved board, not for an empty file.
        if (!saved.bytes.empty()) {
            folder.write("defautabc", saved.bytes);
        }
        auto state = makeBoardState(folder.path());
        // A file changed behind the program's back shows whether it was written again.
        if (!saved.bytes.empty()) {
            folder.write("defautabc", "behind");
        }
        // Three ways of keeping the board in turn: directly, on a zoom change and on leaving the
        // module. The Linux editor's file has no header and other line ends than a save would give
        // it, yet it counts as unchanged too.
        ASSERT_TRUE(keepModuleBoard(*state).ok);
        ASSERT_TRUE(changeKeyboardZoom(*state, 2, 1, BoardOnScreen::Keep).ok);
        ASSERT_TRUE(switchModule(*state, Module::Mathematics).ok);
        if (saved.bytes.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "defautabc"));
        } else {
            EXPECT_EQ(folder.read("defautabc"), "behind");
        }
        // Entering the mathematics module must not create its file either.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "defautm"));
    }
}

TEST(BoardFile, OddFilesLoadWithoutHarm)
{
    // The fixed seed gives the same bytes at each run, so a failure can be repeated.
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
    // Only the leading lines are the header. Were the marks after it read too, "#1" would make the
    // exercise fixed and "$2" would change the module.
    const BoardFileContent content = parseBoardFile("$1\r\n$X10\r\n$Y5\r\n#0\r\n#1 prix: $2\r\n");
    EXPECT_EQ(content.module, 1);
    EXPECT_EQ(content.fixedExercise, 0);
    EXPECT_EQ(content.boardText, "#1 prix: $2\n");
}

TEST(BoardFile, EveryKindOfLineEndEndsALine)
{
    for (const char* bytes :
         {"$1\r$X10\r$Y5\r#1\rle chat\rboit", "$1\n$X10\n$Y5\n#1\nle chat\nboit",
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
    // Opening a pipe for reading normally blocks until someone writes to it, so a reader that just
    // opened the path would hang here.
    EXPECT_FALSE(readBoardFile(folder.path() / "defautabc").content) << "and no wait for a writer";
    // This device never ends: reading it to the end would not finish.
    EXPECT_FALSE(readBoardFile("/dev/zero").content);
}

TEST(BoardFile, TextWrittenByALinuxEditorIsReadAsUtf8)
{
    EXPECT_EQ(parseBoardFile("\xC3\xA9t\xC3\xA9").boardText, "\xE9t\xE9");
    EXPECT_EQ(parseBoardFile("s\xC5\x93ur \xC5\x92uf").boardText, "s\x9Cur \x8Cuf");
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and "c" is one.
    EXPECT_EQ(parseBoardFile("\xEF\xBB\xBF"
                             "c\xC5\x93ur")
                  .boardText,
              "c\x9Cur")
        << "a byte order mark is no character";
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
    // The 41 French keys and the three tiles of "abc".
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
    // The French board had never been written, so its file can only come from the switch of module
    // made by openExerciseFile.
    EXPECT_EQ(parseBoardFile(folder.read("defautabc")).boardText, "chat");
}

} // namespace
