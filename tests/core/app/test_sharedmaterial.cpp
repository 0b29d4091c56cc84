// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sharedmaterial.h"
#include "board/boardtext.h"
#include "board/wordlist.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace
{

// A school's machine in a scratch folder: `local` and `system` as two XDG data folders, each
// with its "lexi-bloc" folder, `empty` an XDG folder without one, and a network folder.
struct SchoolFolders {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths below are built from it.
    TempFolder root;
    std::filesystem::path local = root.path() / "local";
    std::filesystem::path system = root.path() / "system";
    std::filesystem::path empty = root.path() / "empty";
    std::filesystem::path network = root.path() / "reseau";

    // Creates the bare folders only. A test adds the material subfolders it needs, so a shared
    // folder without a given kind of material is the starting point.
    SchoolFolders()
    {
        for (const auto& folder : {local / "lexi-bloc", system / "lexi-bloc", empty, network}) {
            std::filesystem::create_directories(folder);
        }
    }
};

} // namespace

// Runs sharedFolders() on real folders, since an entry is kept only if it exists. XDG entries
// count through their "lexi-bloc" subfolder, while the network folder is taken as it is.
TEST(SharedMaterial, TheFoldersAreSearchedInTheXdgOrderThenTheNetworkFolder)
{
    const SchoolFolders school;
    const std::string local = school.local.string();
    const std::string system = school.system.string();
    const std::filesystem::path localShare = school.local / "lexi-bloc";
    const std::filesystem::path systemShare = school.system / "lexi-bloc";
    struct Case {
        const char* what;
        std::string dataDirs;
        std::filesystem::path network;
        // Compared as a whole vector, so the order and the absence of extra entries are checked
        // too.
        std::vector<std::filesystem::path> expected;
    };
    // In the case of repeats, `local`, `local/` and `local/../local` are three spellings of one
    // folder and give a single entry. Relative entries are dropped from the data folders and from
    // the network folder alike.
    const Case cases[] = {
        {"several, in their order", local + ":" + system, {}, {localShare, systemShare}},
        {"the other order", system + ":" + local, {}, {systemShare, localShare}},
        {"one without lexi-bloc, one missing",
         local + ":" + school.empty.string() + ":" + school.root.path().string() +
             "/nowhere:" + system,
         {},
         {localShare, systemShare}},
        {"relative entries are ignored", "share:" + system, {}, {systemShare}},
        {"repeats and trailing separators once",
         local + ":" + local + "/:" + local + "/../local",
         {},
         {localShare}},
        {"the network folder last", local, school.network, {localShare, school.network}},
        {"a missing network folder", local, school.root.path() / "absent", {localShare}},
        {"a relative network folder", local, "reseau", {localShare}},
        {"only the network folder", school.empty.string(), school.network, {school.network}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(sharedFolders(test.dataDirs, test.network), test.expected);
    }
    // Unset or empty, XDG_DATA_DIRS stands for its standard value.
    const auto standard = sharedFolders("/usr/local/share:/usr/share", {});
    // Which standard folders exist depends on the machine running the test, so the result is
    // compared with that of the spelled-out value, not with a fixed list. A lone ":" holds only
    // empty entries and counts as empty.
    EXPECT_EQ(sharedFolders("", {}), standard);
    EXPECT_EQ(sharedFolders(":", {}), standard);
}

// The own folder is the first of those passed in, and the dialog starts in the first shared folder
// that has the subfolder for this material. The search list puts own folders before shared ones.
TEST(SharedMaterial, DialogsStartInTheFirstSharedFolderHoldingTheMaterial)
{
    const SchoolFolders school;
    // Left uncreated on purpose: the first own folder stays in the search list even when it is
    // missing, whereas the missing "none" further down is left out.
    const std::filesystem::path own = school.root.path() / "own" / "Liste-de-mots";
    const std::filesystem::path otherOwn = school.root.path() / "account" / "Liste-de-mots";
    std::filesystem::create_directories(otherOwn);
    std::filesystem::create_directories(school.system / "lexi-bloc" / "Liste-de-mots");
    std::filesystem::create_directories(school.network / "Liste-de-mots");
    // The local share comes first but holds only puzzles, so word lists must skip it and start in
    // the system share.
    std::filesystem::create_directories(school.local / "lexi-bloc" / "Puzzles");
    const std::vector<std::filesystem::path> shared = {school.local / "lexi-bloc",
                                                       school.system / "lexi-bloc", school.network};

    const MaterialFolders lists =
        materialFolders(Material::WordLists, {own, otherOwn, school.root.path() / "none"}, shared);
    EXPECT_EQ(lists.own, own);
    EXPECT_EQ(lists.start, school.system / "lexi-bloc" / "Liste-de-mots");
    const std::vector<std::filesystem::path> searched = {
        own, otherOwn, school.system / "lexi-bloc" / "Liste-de-mots",
        school.network / "Liste-de-mots"};
    EXPECT_EQ(lists.searched, searched);

    // No exercises shared: the own folder alone.
    const MaterialFolders exercises = materialFolders(Material::Exercises, {own}, shared);
    // With no shared "Exercices" subfolder the start falls back to the own folder, although it
    // does not exist yet.
    EXPECT_EQ(exercises.start, own);
    EXPECT_EQ(exercises.searched, std::vector<std::filesystem::path>{own});
}

// The test for being shared works on resolved paths, compared folder by folder and not as text.
// The files named here are not created, so it must also answer for a file about to be saved.
TEST(SharedMaterial, OnlyFilesInsideASharedFolderAreShared)
{
    const SchoolFolders school;
    const std::filesystem::path share = school.local / "lexi-bloc";
    std::filesystem::create_directories(share / "Liste-de-mots");
    // The link lies outside the share and points into it. Judged by its spelling alone, a file
    // reached through it would pass for the child's own.
    const std::filesystem::path link = school.root.path() / "lien";
    std::filesystem::create_directory_symlink(share / "Liste-de-mots", link);
    struct Case {
        std::filesystem::path file;
        bool shared;
    };
    const Case cases[] = {
        {share / "Liste-de-mots" / "animaux.txt", true},
        {share / "nouveau.txt", true},
        {share / ".." / "lexi-bloc" / "a.txt", true},
        {school.local / "lexi-bloc2" / "a.txt", false}, // a name that only starts alike
        {school.local / "a.txt", false},
        {link / "animaux.txt", true}, // a link into the shared folder
        {school.root.path() / "own" / "a.txt", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file.string());
        EXPECT_EQ(isInSharedFolder(test.file, {share}), test.shared);
    }
    // Only the file name is carried over: the "Liste-de-mots" level of the shared path is dropped,
    // giving own/animaux.txt.
    const SaveTarget moved =
        ownSaveTarget(share / "Liste-de-mots" / "animaux.txt", {share}, school.root.path() / "own");
    EXPECT_TRUE(moved.movedToOwnFolder);
    EXPECT_EQ(moved.file, school.root.path() / "own" / "animaux.txt");
    // A file outside the share keeps its path, so the empty own folder passed here plays no part.
    const SaveTarget kept = ownSaveTarget(school.local / "a.txt", {share}, {});
    EXPECT_FALSE(kept.movedToOwnFolder);
    EXPECT_EQ(kept.file, school.local / "a.txt");
}

// The school's folder is read-only for the children; even where it could be written (an
// administrator's account), a save never changes it.
TEST(SharedMaterial, ASaveOfSharedMaterialLandsInTheOwnFolderAndSaysWhere)
{
    const SchoolFolders school;
    const std::filesystem::path share = school.network;
    std::filesystem::create_directories(share / "Liste-de-mots");
    std::filesystem::create_directories(share / "Exercices");
    // The CRLF line ends matter: the file is written and read back in binary, so the last check
    // compares exact bytes.
    const std::string list = "chat\r\nchien\r\n";
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the program opens it.
        std::ofstream(share / "Liste-de-mots" / "animaux.txt", std::ios::binary) << list;
    }
    TempFolder data;
    // The shared folder is put straight into the setup, so this test does not depend on the search
    // through the XDG folders.
    TestProgram test(data.path(), nullptr, std::nullopt,
                     [&](ProgramSetup& setup) { setup.school.sharedFolders = {share}; });
    test.program->start();
    test.timers->fire(DeferredStartupTimer);
    Program& program = *test.program;
    // Refers to the live list of messages, so the counts below add up over the whole test: 1 after
    // the word list, 2 after the exercise.
    QStringList& shown = *test.messages->shown;

    WordListEditing& lists = program.wordListEditing();
    EXPECT_EQ(lists.wordListFolders().start, share / "Liste-de-mots");
    lists.openWordList(share / "Liste-de-mots" / "animaux.txt");
    // The save is aimed at the shared file itself, as after opening it from there. The text goes
    // to a file of the same name in the own folder, and reads back with a line end added after
    // "lapin".
    lists.saveWordList(share / "Liste-de-mots" / "animaux.txt", QStringLiteral("chat\nlapin"));
    const std::filesystem::path ownList = lists.wordListFolders().own / "animaux.txt";
    EXPECT_EQ(readWordList(ownList).list->text, QStringLiteral("chat\nlapin\n"));
    // Opening the shared list gave no message: the single one comes from the save. The check also
    // protects back() from an empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.back().contains(QString::fromStdString(ownList.string())))
        << shown.back().toStdString();

    ProgramState& state = program.state();
    // The editor's text and the tiles on the board are set together, so that both hold the
    // exercise being saved.
    state.exercise.editorText = "lapin";
    applyText(state, "lapin");
    program.exerciseEditing().saveExercise(share / "Exercices" / "lapin.txt");
    // Exercises have their own destination: this one lands directly in the program's data folder.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "lapin.txt"));
    EXPECT_EQ(shown.size(), 2);

    EXPECT_FALSE(std::filesystem::exists(share / "Exercices" / "lapin.txt"));
    std::ifstream stillShared(share / "Liste-de-mots" / "animaux.txt", std::ios::binary);
    // Neither "lapin" nor converted line ends may have reached the school's copy.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stillShared), {}), list);
}
