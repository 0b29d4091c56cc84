// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"
#include "settings/settingsrecord.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/settingsfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// The program made and started (the window exists), its trace in the scratch folder.
struct StartedProgram {
    TempFolder folder;
    // Must stay declared after `folder`: members are built in declaration order and this one needs
    // the path, and they are destroyed in reverse, so the program goes before its folder.
    TestProgram test{folder.path()};

    StartedProgram() { test.program->start(); }

    int traceCount(const std::string& line) const
    {
        // The file is read afresh at each call, so counts taken at different moments can be
        // compared. The search resumes one character after each match, so overlapping matches
        // count too: "aa" is found twice in "aaa".
        const std::string traceText = folder.read("debug.txt");
        int count = 0;
        for (auto at = traceText.find(line); at != std::string::npos;
             at = traceText.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST(Startup, TraceHoldsTheConstructionMilestonesInOrder)
{
    StartedProgram started;
    // The whole file is compared, so an extra, missing or swapped line fails. The clock is never
    // advanced here, which keeps the deferred start-up's own lines out of the trace.
    EXPECT_EQ(started.folder.read("debug.txt"), "Start test \n"
                                                "dlgopenlist2\n"
                                                "InitBitmapBack\n"
                                                "dlgEdit\n"
                                                "dlgconfigABC\n"
                                                "InitDS\n"
                                                "dlgconfigP\n"
                                                "InitBitmap\n"
                                                "OpenB\n"
                                                "InitialiseKey\n"
                                                "ChangeFontZ\n"
                                                "OnReadDefaut\n");
}

// The saved choices rebuild the keyboard at their zoom, which keeps the board first: a board
// that is what its file holds is not written again, so a start on a full disk says nothing.
TEST(Startup, TheSavedChoicesLeaveTheSavedBoardFileAlone)
{
    TempFolder folder;
    // Both files must exist before the program is made. Every setting differs from its default, so
    // applying them has visible effects.
    folder.write("defaut", encodeSettings(everyFieldChanged()));
    folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat");
    struct stat before {
    };
    ASSERT_EQ(::stat((folder.path() / "defautabc").c_str(), &before), 0);
    TestProgram test(folder.path());
    test.program->start();
    test.timers->advance(600);
    // These two checks guard the ones below: if the deferred start-up had not run, or the choices
    // had not been applied, the board file would be untouched for the wrong reason.
    ASSERT_TRUE(test.program->deferredStartupDone());
    ASSERT_EQ(test.program->state().keys.zoomIndex, 3) << "the saved choices were applied";
    struct stat after {
    };
    ASSERT_EQ(::stat((folder.path() / "defautabc").c_str(), &after), 0);
    // Equal text alone cannot show that nothing was saved, since a rewrite would put back the same
    // characters. A file replaced by a new one gets another inode, which this comparison catches.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the board file was written again";
    EXPECT_EQ(folder.read("defautabc"), "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat");
    // The other module's board must not appear either, as nothing was done to it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "defautm"));
}

TEST(Startup, TraceFileIsRecreatedAtEachStart)
{
    TempFolder folder;
    folder.write("debug.txt", "left over from the last run\n");
    // Making the program is enough to recreate the trace; start() is not called. The new text must
    // stand at position 0, so appending to the old file would fail as well.
    TestProgram test(folder.path());
    EXPECT_EQ(folder.read("debug.txt").rfind("Start test \n", 0), 0U);
    EXPECT_EQ(folder.read("debug.txt").find("left over"), std::string::npos);
}

TEST(Startup, WindowCreationStartsTheThreeTimers)
{
    StartedProgram started;
    // Intervals are in milliseconds. The fake host only records them, and no time passes unless a
    // test advances it.
    EXPECT_EQ(started.test.timers->intervalOf(AnimationTimer), 50);
    EXPECT_EQ(started.test.timers->intervalOf(HoverTimer), 500);
    EXPECT_EQ(started.test.timers->intervalOf(DeferredStartupTimer), 600);
}

TEST(Startup, FreshStateIsTheFrenchModuleReadyToPlay)
{
    StartedProgram started;
    const ProgramState& state = started.test.program->state();
    EXPECT_EQ(state.module, Module::French);
    EXPECT_EQ(state.display.keyboardShown, 1);
    EXPECT_EQ(state.display.soundOn, 1);
    // -1 means that no tile is held; 0 would be a valid index.
    EXPECT_EQ(state.tileSet.grabbedTile, -1);
    EXPECT_EQ(state.tileSet.keyCount, 41);
    EXPECT_EQ(state.tileSet.tileCount, 41);
}

TEST(Startup, DeferredStartupRunsOnceAtTheFirstTickOf222)
{
    StartedProgram started;
    FakeTimerHost& timers = *started.test.timers;
    timers.advance(599);
    EXPECT_FALSE(started.test.program->deferredStartupDone());
    timers.advance(1);
    EXPECT_TRUE(started.test.program->deferredStartupDone());
    EXPECT_FALSE(timers.isRunning(DeferredStartupTimer));
    timers.advance(5000);
    EXPECT_EQ(started.traceCount("Init populate voice\n"), 1);
    EXPECT_FALSE(timers.isRunning(AnimationTimer)); // nothing moves: it sleeps
    EXPECT_FALSE(timers.isRunning(HoverTimer));     // nor does the pointer
}

TEST(Startup, LateOrRepeatedTicksOf222DoNotRunTheStartupAgain)
{
    StartedProgram started;
    started.test.timers->advance(3000);              // a slow start: the first tick arrives late
    // fire() delivers the tick directly, whatever the clock says, as a message already queued when
    // the timer was stopped would arrive. The program itself has to ignore it.
    started.test.timers->fire(DeferredStartupTimer); // one more already queued
    started.test.timers->fire(DeferredStartupTimer);
    EXPECT_EQ(started.traceCount("Init populate voice\n"), 1);
    EXPECT_EQ(started.traceCount("End populate voice\n"), 1);
}

TEST(Startup, ReadOnlyTraceFolderIsSkippedSilently)
{
    TempFolder folder;
    const auto missing = folder.path() / "no" / "such" / "folder";
    TestProgram test(missing, nullptr, std::nullopt, [&missing](ProgramSetup& setup) {
        setup.folders = {missing, missing};
    });
    EXPECT_FALSE(std::filesystem::exists(missing / "debug.txt"));
    EXPECT_EQ(test.program->state().tileSet.keyCount, 41);
}

TEST(Startup, StartLoadsEveryPictureWithoutAMessage)
{
    StartedProgram started;
    // Messages are collected by the test program instead of being shown, so a picture that failed
    // to load with a message would be listed in the failure text.
    const QStringList& messages = *started.test.messages->shown;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const ViewPictures& pictures = started.test.program->pictures();
    // The first zoom step: 72 x 72 icons at icon scale 0.5.
    EXPECT_EQ(started.test.program->state().commandBar.iconSize, 36);
    // Walks the enum by number up to its count, so a picture added to it later is checked too; the
    // file name in the failure text tells which one is wrong.
    for (int index = 0; index < IconPictureCount; ++index) {
        EXPECT_EQ(pictures.commandIcons[static_cast<IconPicture>(index)].size(), QSize(36, 36))
            << IconPictures::fileName(static_cast<IconPicture>(index));
    }
    // Two icon entries show the same picture, so they must compare equal.
    EXPECT_EQ(pictures.commandIcons[IconPicture::RepeatInstruction],
              pictures.commandIcons[IconPicture::ListRepeat]);
    EXPECT_FALSE(pictures.keyboard.letterSheet(0, 0, 0).isNull());
    EXPECT_NE(pictures.keyboard.glyphHandle(0, 0, 0, 0), 0);
}

// A program folder where the program kept its own files until it became read-only (or, being a
// system folder, stopped being written): assets beside the files a first run wrote there.
struct EarlierProgramFolder {
    TempFolder folder;

    EarlierProgramFolder()
    {
        for (const auto& asset : std::filesystem::directory_iterator(LEXIBLOC_APP_DIR)) {
            std::filesystem::create_symlink(asset.path(), folder.path() / asset.path().filename());
        }
        TestProgram first(folder.path(), nullptr, std::nullopt, [this](ProgramSetup& setup) {
            setup.folders = {folder.path(), folder.path()};
        });
        first.program->state().exercise.editorText = "chat";
        applyText(first.program->state(), "chat");
        first.program->command(CommandIcon::ModuleMath); // keeps the French board
        first.program->settingsChoices().chooseZoom(2);
        first.program->settingsChoices().chooseTypeface(LetterTypeface::Andika);
    }
};

TEST(Startup, OwnFilesLeftInTheProgramFolderCarryOnInTheDataFolder)
{
    EarlierProgramFolder earlier;
    const std::string board = earlier.folder.read("defautabc");
    ASSERT_NE(board.find("chat"), std::string::npos);
    TempFolder data;
    data.write("defautm", "$2\r\n$X10\r\n$Y5\r\n#0\r\n1+1"); // the data folder's own wins
    {
        TestProgram test(data.path(), nullptr, std::nullopt, [&](ProgramSetup& setup) {
            setup.folders = {earlier.folder.path(), data.path(), earlier.folder.path()};
        });
        test.program->start();
        test.timers->fire(DeferredStartupTimer);
        ProgramState& state = test.program->state();
        EXPECT_EQ(boardLine(state, 0).substr(0, 4), "chat");
        EXPECT_EQ(state.panel.zoomIndex, 2);
        EXPECT_EQ(state.readingAids.typeface, LetterTypeface::Andika);
        // The exercise dialogs start where the program writes, not in the folder it left.
        EXPECT_EQ(test.program->exerciseEditing().exerciseFolders().start, data.path());
        state.exercise.editorText = "chats";
        applyText(state, "chats");
        test.program->command(CommandIcon::ModuleMath);
        EXPECT_EQ(boardLine(state, 0).substr(0, 3), "1+1");
    }
    EXPECT_NE(data.read("defautabc").find("chats"), std::string::npos);
    EXPECT_EQ(earlier.folder.read("defautabc"), board) << "the program folder is never written";

    // Folders chosen by a caller that names no earlier folder (a test beside a build folder the
    // program once ran from): what lies beside the program is not the child's.
    TempFolder fresh;
    TestProgram test(fresh.path(), nullptr, std::nullopt, [&](ProgramSetup& setup) {
        setup.folders = {earlier.folder.path(), fresh.path()};
    });
    test.program->start();
    test.timers->fire(DeferredStartupTimer);
    EXPECT_EQ(boardLine(test.program->state(), 0).substr(0, 4), "    ");
    EXPECT_FALSE(std::filesystem::exists(fresh.path() / "defautabc"));
}

// A child's folder is the own folder: what the program reads at start and writes afterwards is
// there, and the account's own files beside the children's folders are neither read nor written.
TEST(Startup, AChildsFolderHoldsEverythingTheProgramKeeps)
{
    TempFolder account;
    account.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle compte");
    account.write("aides", "police=1\n");
    const std::filesystem::path child = account.path() / "eleves" / "eleve-1";
    std::filesystem::create_directories(child);
    std::ofstream(child / "defautabc", std::ios::binary) << "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat";
    {
        TestProgram test(child, nullptr, std::nullopt, [&](ProgramSetup& setup) {
            setup.folders.accountFolder = account.path();
        });
        test.program->start();
        test.timers->fire(DeferredStartupTimer);
        ProgramState& state = test.program->state();
        EXPECT_EQ(state.paths.dataFolder, child);
        EXPECT_EQ(state.paths.accountFolder, account.path());
        EXPECT_EQ(boardLine(state, 0).substr(0, 4), "chat");
        EXPECT_EQ(state.readingAids.typeface, LetterTypeface::LiberationSans);
        state.exercise.editorText = "chats";
        applyText(state, "chats");
        test.program->command(CommandIcon::ModuleMath);
    }
    std::ifstream kept(child / "defautabc", std::ios::binary);
    const std::string board{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    EXPECT_NE(board.find("chats"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(child / "debug.txt"));
    EXPECT_NE(account.read("defautabc").find("le compte"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(account.path() / "debug.txt"));
}

} // namespace
