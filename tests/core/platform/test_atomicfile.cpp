// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardfile.h"
#include "board/wordlist.h"
#include "platform/atomicfile.h"
#include "platform/messageboxes.h"
#include "puzzle/puzzlefile.h"
#include "settings/readingaidsfile.h"
#include "settings/settingsfile.h"
#include "state/programstate.h"
#include "support/tempfolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// The first write has no file to replace, the second has a longer one: had the old content been
// overwritten in place without being cut, its end would still follow "new".
TEST(AtomicFile, WritesAndReplacesTheWholeFile)
{
    TempFolder folder;
    ASSERT_TRUE(
        platform::writeFileAtomically(folder.path() / "defautabc", "long old content\r\n").ok);
    const auto result = platform::writeFileAtomically(folder.path() / "defautabc", "new");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(folder.read("defautabc"), "new");
    // A default-made iterator marks the end of a listing, so the distance is the number of entries
    // in the folder. A forgotten temporary file would make it 2.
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
        // A folder that exists yet takes no new file, though the system says "no such file".
        {"/proc/defaut", "on ne peut pas écrire dans ce dossier"},
    };
    for (const auto& failure : failures) {
        const auto result = platform::writeFileAtomically(failure.path, "new");
        EXPECT_FALSE(result.ok) << failure.path;
        // A long name is quoted by its start and end, which a message box shapes at once.
        const std::string quoted = platform::shortenedForMessage(failure.path.string());
        EXPECT_EQ(result.error.rfind("Impossible d'écrire le fichier " + quoted, 0), 0U)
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
    // A rename puts a new file in place of the old one, with the new file's own mode, so the mode
    // has to be carried over. 0640 is neither the 0600 of mkstemp() nor the 0644 of a usual umask,
    // so it cannot match by chance.
    std::filesystem::permissions(folder.path() / "defaut", std::filesystem::perms(0640));
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "defaut", "new").ok);
    EXPECT_EQ(std::filesystem::status(folder.path() / "defaut").permissions(),
              std::filesystem::perms(0640));
}

TEST(AtomicFile, LeftoversOfKilledSavesAreRemovedAndNothingElse)
{
    TempFolder folder;
    // The tagged temporaries, and the untagged ones of the earlier versions.
    const char* removed[] = {"defautabc.AbC123", "defaut.xYz789", "defautpuz.qwerty",
                             "defautabc.lexibloc-Q7x2Lm", "defautpuz.lexibloc-abcdef"};
    // Each name misses the pattern in one way: no suffix, five characters, seven characters, a
    // hyphen among the six, a file not in the list, something after the six, and a name that only
    // ends like one in the list.
    const char* kept[] = {"defautabc",        "defautabc.AbC12", "defautabc.AbC1234",
                          "defautabc.ab-123", "autre.abcdef",    "defautabc.abcdef.txt",
                          "mondefaut.abcdef"};
    for (const char* name : removed) {
        folder.write(name, "half a board");
    }
    for (const char* name : kept) {
        folder.write(name, "keep");
    }
    // Only files: a folder or a link of that name is someone else's.
    std::filesystem::create_directory(folder.path() / "defautm.folder");
    folder.write("target", "keep");
    // "folder" and "linked" have six letters each, so both names fit the pattern of a leftover.
    // Only their type keeps them from being removed.
    std::filesystem::create_symlink(folder.path() / "target", folder.path() / "defautm.linked");

    // No file "defautm" exists here, but it must be in the list: otherwise the folder and the link
    // would be kept for their name, and their type would never be put to the test.
    platform::removeSaveLeftovers(folder.path(), {"defaut", "defautabc", "defautm", "defautpuz"});

    for (const char* name : removed) {
        EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    }
    for (const char* name : kept) {
        EXPECT_EQ(folder.read(name), "keep") << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "defautm.folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "defautm.linked"));
    // The link was not followed either: the file behind it is still there with its content.
    EXPECT_EQ(folder.read("target"), "keep");
    // A folder that cannot be listed is no reason to stop the program.
    platform::removeSaveLeftovers(folder.path() / "absent", {"defaut"});
}

// Beside a user's list, exercise or saved puzzle only the program's tagged temporaries of that
// very file are its own: an untagged "liste.txt.backup" may be the teacher's.
TEST(AtomicFile, SavingOrOpeningAFileRemovesOnlyItsOwnLeftovers)
{
    // A leftover is the file's full name, the tag and exactly six letters or digits.
    const char* removed[] = {"liste.txt.lexibloc-Ab12Cd", "liste.txt.lexibloc-zzzzzz"};
    // In turn: no tag twice, the second time with six fitting characters, then five characters,
    // seven, another file's leftover, the name without its ".txt", and a name that only ends like
    // the right one.
    const char* kept[] = {"liste.txt.backup",          "liste.txt.Ab12Cd",
                          "liste.txt.lexibloc-Ab12C",  "liste.txt.lexibloc-Ab12Cd7",
                          "autre.txt.lexibloc-Ab12Cd", "liste.lexibloc-Ab12Cd",
                          "xliste.txt.lexibloc-Ab12Cd"};
    // Saving and opening must clean up alike, so both go through the same checks. A failed
    // assertion in the first lambda leaves only that lambda; the checks after it still run.
    const std::function<void(const std::filesystem::path&)> ways[] = {
        [](const std::filesystem::path& list) {
            ASSERT_TRUE(platform::writeFileAtomically(list, "chat\r\n").ok);
        },
        [](const std::filesystem::path& list) { platform::removeSaveLeftoversBeside(list); },
    };
    // Every way gets a folder of its own, since the one before has already removed the leftovers.
    for (const auto& way : ways) {
        TempFolder folder;
        folder.write("liste.txt", "chien\r\n");
        for (const char* name : removed) {
            folder.write(name, "half a list");
        }
        for (const char* name : kept) {
            folder.write(name, "keep");
        }
        // "dossie" has six letters, so the name fits a leftover exactly and only being a folder
        // saves it.
        std::filesystem::create_directory(folder.path() / "liste.txt.lexibloc-dossie");

        way(folder.path() / "liste.txt");

        for (const char* name : removed) {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
        }
        for (const char* name : kept) {
            EXPECT_EQ(folder.read(name), "keep") << name;
        }
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "liste.txt.lexibloc-dossie"));
    }

    // Through a link, the leftovers lie beside the file it names, where its saves go.
    TempFolder folder;
    // The link and the file it names lie in different folders. A clean-up that looked beside the
    // link would find nothing, and the leftover in "cle" would stay.
    std::filesystem::create_directory(folder.path() / "cle");
    folder.write("cle/puzzle.pz", "old");
    folder.write("cle/puzzle.pz.lexibloc-Ab12Cd", "half a puzzle");
    std::filesystem::create_symlink(folder.path() / "cle" / "puzzle.pz",
                                    folder.path() / "puzzle.pz");
    platform::removeSaveLeftoversBeside(folder.path() / "puzzle.pz");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cle" / "puzzle.pz.lexibloc-Ab12Cd"));
    // The file itself is not a leftover and must come through the clean-up untouched.
    EXPECT_EQ(folder.read("cle/puzzle.pz"), "old");
}

// A rename would replace a read-only file as readily as any other.
TEST(AtomicFile, AFileProtectedAgainstWritingIsLeftAsItIs)
{
    // Readable by all, readable by the owner alone, and readable with the execute bit: none of the
    // three has a write bit for anyone. The rename needs write access to the folder only, so the
    // file's own mode has to be looked at on purpose.
    const std::filesystem::perms protections[] = {
        std::filesystem::perms(0444), std::filesystem::perms(0400), std::filesystem::perms(0555)};
    for (const auto protection : protections) {
        for (const bool throughALink : {false, true}) {
            TempFolder folder;
            folder.write("exercice.txt", "le chat");
            // The protection comes after the content, as writing to the file would be refused once
            // it is set.
            std::filesystem::permissions(folder.path() / "exercice.txt", protection);
            std::filesystem::path saved = folder.path() / "exercice.txt";
            if (throughALink) {
                saved = folder.path() / "lien.txt";
                std::filesystem::create_symlink(folder.path() / "exercice.txt", saved);
            }
            const auto result = platform::writeFileAtomically(saved, "le chien");
            // Shown in octal, so that a failure reads 444 and not 292.
            const auto what = testing::Message() << std::oct << static_cast<int>(protection)
                                                 << (throughALink ? " through a link" : "");
            EXPECT_FALSE(result.ok) << what;
            // The message names the path that was asked for, which is the link when there is one,
            // not the file behind it.
            EXPECT_EQ(result.error, "Impossible d'écrire le fichier " + saved.string() +
                                        " : le fichier est protégé contre l'écriture.")
                << what;
            std::filesystem::permissions(folder.path() / "exercice.txt",
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write);
            EXPECT_EQ(folder.read("exercice.txt"), "le chat") << what;
            // Through a link the folder holds two entries, the exercise and the link to it.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
                      throughALink ? 2 : 1)
                << what << ": no temporary file may be left behind";
        }
    }
}

TEST(AtomicFile, OnlyARegularFileIsEverReplaced)
{
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make; // makes "defautabc"
    };
    // Opening a pipe for writing normally waits for a reader, and there is none here: a save that
    // opened its target before looking at its type would hang instead of failing.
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
        // symlink_status() describes the link itself, where status() would describe what it names.
        // A link replaced by a regular file is therefore noticed below.
        const auto before = std::filesystem::symlink_status(folder.path() / "defautabc").type();
        const auto result = platform::writeFileAtomically(folder.path() / "defautabc", "board");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find("n'est pas un fichier ordinaire"), std::string::npos) << c.what;
        EXPECT_EQ(std::filesystem::symlink_status(folder.path() / "defautabc").type(), before)
            << c.what;
        // Writing through the link to nothing would create this file. In the other cases it was
        // never there, and the check holds by itself.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "absent")) << c.what;
        // The pipe behind the link must not have become a file. Where no "tube" was made the
        // answer is simply false, as a missing path raises no error here.
        EXPECT_FALSE(std::filesystem::is_regular_file(folder.path() / "tube")) << c.what;
    }

    // A link to a regular file: the file it names is written, and the link stays a link.
    TempFolder folder;
    folder.write("vrai", "old");
    std::filesystem::create_symlink(folder.path() / "vrai", folder.path() / "defautabc");
    ASSERT_TRUE(platform::writeFileAtomically(folder.path() / "defautabc", "new").ok);
    // A rename onto the link would put a regular file in its place and leave "vrai" with its old
    // content, so the link has to be resolved before the save.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "defautabc"));
    EXPECT_EQ(folder.read("vrai"), "new");
}

} // namespace

// Every file the program saves (boards and exercises, lists, puzzles, settings, reading aids)
// says so of a folder that exists but takes no file, never that it does not exist.
TEST(AtomicFile, EverySaveSaysAFolderThatTakesNoFileCannotBeWritten)
{
    const std::filesystem::path folder = "/proc";
    ProgramState state;
    state.paths.settingsFilePath = folder / "defaut";
    const std::pair<const char*, platform::WriteResult> saves[] = {
        {"exercise", saveBoardFile(state, folder / "exercice.txt")},
        {"list", saveList(folder / "liste.txt", QStringLiteral("chat\n"), false)},
        {"puzzle", writePuzzleFile(folder / "essai.pz", PuzzleFile{})},
        {"settings", SaveSettings(state)},
        {"reading aids", writeReadingAids(folder / "aides", ReadingAids{})},
    };
    for (const auto& [what, result] : saves) {
        EXPECT_FALSE(result.ok) << what;
        EXPECT_NE(result.error.find("on ne peut pas écrire dans ce dossier"), std::string::npos)
            << what << ": " << result.error;
    }
}
