// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

const auto readOnly = [](const std::filesystem::path&) { return false; };

TEST(ProgramFolders, WritableProgramFolderKeepsTheFilesBesideTheProgram)
{
    TempFolder program;
    const auto folders = platform::resolveProgramFolders(program.path(), "/unused", "/unused");
    EXPECT_EQ(folders.programFolder, program.path());
    EXPECT_EQ(folders.dataFolder, program.path());
}

TEST(ProgramFolders, ReadOnlyProgramFolderSendsFilesToTheXdgDataFolder)
{
    TempFolder program;
    TempFolder dataHome;
    const auto folders =
        platform::resolveProgramFolders(program.path(), dataHome.path(), "/unused", readOnly);
    EXPECT_EQ(folders.programFolder, program.path());
    EXPECT_EQ(folders.dataFolder, dataHome.path() / "Lexi-Bloc");
    EXPECT_TRUE(std::filesystem::is_directory(folders.dataFolder));
}

TEST(ProgramFolders, UnsetOrRelativeXdgDataHomeFallsBackToLocalShare)
{
    TempFolder program;
    TempFolder home;
    for (const char* xdg : {"", "relative/data"}) {
        const auto folders =
            platform::resolveProgramFolders(program.path(), xdg, home.path(), readOnly);
        EXPECT_EQ(folders.dataFolder, home.path() / ".local" / "share" / "Lexi-Bloc") << xdg;
        EXPECT_TRUE(std::filesystem::is_directory(folders.dataFolder)) << xdg;
    }
}

TEST(ProgramFolders, WritableProbeTellsRealFolders)
{
    TempFolder folder;
    EXPECT_TRUE(platform::isWritableFolder(folder.path()));
    EXPECT_FALSE(platform::isWritableFolder(folder.path() / "missing"));
    // Refuses file creation even to root, unlike a folder without write permission.
    EXPECT_FALSE(platform::isWritableFolder("/proc"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the probe must leave nothing behind";
}

} // namespace
