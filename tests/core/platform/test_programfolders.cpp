// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Checks how the program picks the folders for its data and its shipped files, and how it tells
// whether a folder can be written. The cases pass throwaway or made-up paths to
// `resolveProgramFolders` and compare the folders that come back. Its last parameter is the
// writability probe: a case that gives its own decides the answer without touching permissions, so
// the result is the same for root. The one here says no to whatever path it gets, which forces the
// read-only branch. The real probe is tried on its own in the last case.
const auto readOnly = [](const std::filesystem::path&) { return false; };

TEST(ProgramFolders, WritableProgramFolderKeepsTheFilesBesideTheProgram)
{
    TempFolder program;
    const auto folders = platform::resolveProgramFolders(program.path(), "/unused", "/unused");
    EXPECT_EQ(folders.programFolder, program.path());
    EXPECT_EQ(folders.dataFolder, program.path());
    // Data and program share one folder here, so there is no second place to carry files over
    // from.
    EXPECT_TRUE(folders.earlierFolder.empty());
}

TEST(ProgramFolders, ReadOnlyProgramFolderSendsFilesToTheXdgDataFolder)
{
    TempFolder program;
    TempFolder dataHome;
    const auto folders =
        platform::resolveProgramFolders(program.path(), dataHome.path(), "/unused", readOnly);
    EXPECT_EQ(folders.programFolder, program.path());
    EXPECT_EQ(folders.dataFolder, dataHome.path() / "Lexi-Bloc");
    // Nothing in this test makes the folder, so resolving must create it as well as name it.
    EXPECT_TRUE(std::filesystem::is_directory(folders.dataFolder));
    EXPECT_EQ(folders.earlierFolder, program.path()) << "its own files are carried over";
}

// Run as root, a system folder is writable; it still never receives the program's files, and
// is not even probed (a probe's file would change the installed tree, if only for a moment).
TEST(ProgramFolders, ASystemFolderIsNeverTheDataFolder)
{
    // The rows separate path rules from text rules. `/usrlocal` starts with the letters of `/usr`
    // but is another folder, and `/srv/ecole/../usr-lexi-bloc` comes down to `/srv/usr-lexi-bloc`,
    // outside `/usr`.
    const struct {
        const char* programFolder;
        bool system;
    } cases[] = {
        {"/usr/lib/lexi-bloc", true},
        {"/usr/local/lib/lexi-bloc", true},
        {"/opt/lexi-bloc", true},
        {"/opt/../usr/lib/lexi-bloc", true},
        {"/usrlocal/lexi-bloc", false},
        {"/home/eleve/opt/lexi-bloc", false},
        {"/srv/ecole/../usr-lexi-bloc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFolder);
        TempFolder dataHome;
        int probes = 0;
        const auto folders = platform::resolveProgramFolders(
            c.programFolder, dataHome.path(), "/unused", [&probes](const std::filesystem::path&) {
                // Answering yes leaves the system rule as the only reason to send the data
                // elsewhere.
                ++probes;
                return true;
            });
        // Comparing paths does not resolve `..`, so the folder must come back as it was given, not
        // normalized.
        EXPECT_EQ(folders.programFolder, c.programFolder);
        EXPECT_EQ(folders.dataFolder, c.system ? dataHome.path() / "Lexi-Bloc"
                                               : std::filesystem::path(c.programFolder));
        EXPECT_EQ(folders.earlierFolder,
                  c.system ? std::filesystem::path(c.programFolder) : std::filesystem::path());
        EXPECT_EQ(probes, c.system ? 0 : 1);
    }
}

TEST(ProgramFolders, UnsetOrRelativeXdgDataHomeFallsBackToLocalShare)
{
    TempFolder program;
    TempFolder home;
    // A relative value would make the data folder depend on the directory the program was started
    // from.
    for (const char* xdg : {"", "relative/data"}) {
        const auto folders =
            platform::resolveProgramFolders(program.path(), xdg, home.path(), readOnly);
        EXPECT_EQ(folders.dataFolder, home.path() / ".local" / "share" / "Lexi-Bloc") << xdg;
        EXPECT_TRUE(std::filesystem::is_directory(folders.dataFolder)) << xdg;
    }
}

// A build folder (or a tree run in place) holds its assets and manual; an installed program
// reads them from the share folders, wherever the program folder is and whoever writes it.
TEST(ProgramFolders, ShippedFilesAreBesideTheProgramOnlyWhereItHoldsThem)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "read-only");
        TempFolder prefix;
        TempFolder dataHome;
        const std::filesystem::path built = prefix.path() / "build" / "app";
        const std::filesystem::path installed = prefix.path() / "lib" / "lexi-bloc";
        // This subfolder is the only difference between the two trees, so it alone makes `built`
        // count as holding its shipped files.
        std::filesystem::create_directories(built / "resb");
        std::filesystem::create_directories(installed);
        const auto answer = [writable](const std::filesystem::path&) { return writable; };

        const auto inBuild = platform::resolveProgramFolders(built, dataHome.path(), "", answer);
        EXPECT_EQ(inBuild.assetFolder, built);
        EXPECT_EQ(inBuild.manualFolder, built);

        const auto inInstall =
            platform::resolveProgramFolders(installed, dataHome.path(), "", answer);
        EXPECT_EQ(inInstall.programFolder, installed) << "the voice installer lies beside it";
        // The expected path is normalized because `==` on paths compares their elements: a
        // leftover `..` would count as a difference.
        EXPECT_EQ(inInstall.assetFolder,
                  (installed / platform::installedAssetsFromProgram).lexically_normal());
        EXPECT_EQ(inInstall.manualFolder,
                  (installed / platform::installedManualFromProgram).lexically_normal());
        EXPECT_NE(inInstall.assetFolder, installed);
        // Joining an absolute path with `/` drops the left side, so an absolute constant would
        // satisfy the comparison above; this check would still catch it.
        EXPECT_TRUE(inInstall.assetFolder.string().starts_with(prefix.path().string()))
            << inInstall.assetFolder << " is outside the install";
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
