// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"
#include "support/tempfolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(AtomicFile, WritesAndReplacesTheWholeFile)
{
    TempFolder folder;
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "defautabc", "long old content\r\n").ok);
    const auto result = platform::writeFileAtomically(folder.path() / "defautabc", "new");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(folder.read("defautabc"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file may be left behind";
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileIntactAndSaysWhy)
{
    TempFolder folder;
    folder.write("defaut", "old settings");
    // A folder in the way of the rename: the temporary file is written, the commit fails.
    std::filesystem::create_directory(folder.path() / "blocked");
    const auto intoFolder = platform::writeFileAtomically(folder.path() / "blocked", "new");
    EXPECT_FALSE(intoFolder.ok);
    EXPECT_NE(intoFolder.error.find("blocked"), std::string::npos);

    // The reasons are the user's language, never the system's English.
    const struct {
        std::filesystem::path path;
        const char* reason;
    } failures[] = {
        {folder.path() / "missing" / "defaut", "le dossier n'existe pas"},
        {folder.path() / "defaut" / "defautabc", "n'est pas un dossier"},
        {folder.path() / (std::string(300, 'n')), "le nom du fichier est trop long"},
    };
    for (const auto& failure : failures) {
        const auto result = platform::writeFileAtomically(failure.path, "new");
        EXPECT_FALSE(result.ok) << failure.path;
        EXPECT_EQ(result.error.rfind("Impossible d'écrire le fichier " + failure.path.string(), 0),
                  0U)
            << result.error;
        EXPECT_NE(result.error.find(failure.reason), std::string::npos) << result.error;
    }
    EXPECT_EQ(folder.read("defaut"), "old settings");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
        << "no temporary file may be left behind";
}

TEST(AtomicFile, TheReplacedFileKeepsItsPermissions)
{
    TempFolder folder;
    folder.write("defaut", "old");
    std::filesystem::permissions(folder.path() / "defaut", std::filesystem::perms(0640));
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "defaut", "new").ok);
    EXPECT_EQ(std::filesystem::status(folder.path() / "defaut").permissions(),
              std::filesystem::perms(0640));
}

TEST(AtomicFile, LeftoversOfKilledSavesAreRemovedAndNothingElse)
{
    TempFolder folder;
    const char* removed[] = {"defautabc.AbC123", "defaut.xYz789", "defautpuz.qwerty"};
    const char* kept[] = {"defautabc", "defautabc.AbC12", "defautabc.AbC1234", "defautabc.ab-123",
                          "autre.abcdef", "defautabc.abcdef.txt", "mondefaut.abcdef"};
    for (const char* name : removed) {
        folder.write(name, "half a board");
    }
    for (const char* name : kept) {
        folder.write(name, "keep");
    }
    // Only files: a folder or a link of that name is someone else's.
    std::filesystem::create_directory(folder.path() / "defautm.folder");
    folder.write("target", "keep");
    std::filesystem::create_symlink(folder.path() / "target", folder.path() / "defautm.linked");

    platform::removeSaveLeftovers(folder.path(), {"defaut", "defautabc", "defautm", "defautpuz"});

    for (const char* name : removed) {
        EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    }
    for (const char* name : kept) {
        EXPECT_EQ(folder.read(name), "keep") << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "defautm.folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "defautm.linked"));
    EXPECT_EQ(folder.read("target"), "keep");
    // A folder that cannot be listed is no reason to stop the program.
    platform::removeSaveLeftovers(folder.path() / "absent", {"defaut"});
}

TEST(AtomicFile, OnlyARegularFileIsEverReplaced)
{
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make; // makes "defautabc"
    };
    const Case refused[] = {
        {"a folder",
         [](const TempFolder& f) { std::filesystem::create_directory(f.path() / "defautabc"); }},
        {"a pipe", [](const TempFolder& f) { ::mkfifo((f.path() / "defautabc").c_str(), 0600); }},
        // A link to a pipe of the test's own stands for a link to a device: were the link ever
        // followed, only the test's pipe would be replaced, never a device of the machine.
        {"a link to a pipe",
         [](const TempFolder& f) {
             ::mkfifo((f.path() / "tube").c_str(), 0600);
             std::filesystem::create_symlink(f.path() / "tube", f.path() / "defautabc");
         }},
        {"a link to nothing",
         [](const TempFolder& f) {
             std::filesystem::create_symlink(f.path() / "absent", f.path() / "defautabc");
         }},
    };
    for (const Case& c : refused) {
        TempFolder folder;
        c.make(folder);
        const auto before = std::filesystem::symlink_status(folder.path() / "defautabc").type();
        const auto result = platform::writeFileAtomically(folder.path() / "defautabc", "board");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find("n'est pas un fichier ordinaire"), std::string::npos) << c.what;
        EXPECT_EQ(std::filesystem::symlink_status(folder.path() / "defautabc").type(), before)
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "absent")) << c.what;
        EXPECT_FALSE(std::filesystem::is_regular_file(folder.path() / "tube")) << c.what;
    }

    // A link to a regular file: the file it names is written, and the link stays a link.
    TempFolder folder;
    folder.write("vrai", "old");
    std::filesystem::create_symlink(folder.path() / "vrai", folder.path() / "defautabc");
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "defautabc", "new").ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "defautabc"));
    EXPECT_EQ(folder.read("vrai"), "new");
}

} // namespace
