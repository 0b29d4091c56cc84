// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilelock.h"
#include "profiles/profilename.h"
#include "profiles/profilestore.h"
#include "support/tempfolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

// Checks how a class's children are kept on disk: each child is a folder under `eleves` whose
// `profil.txt` holds the name, then the picture. The cases drive a `ProfileStore` on a throwaway
// account folder, then look both at what it returns and at the files themselves. A change hands
// back either the resulting profile or a French error, so the cases test `profile` before using it
// or reading `error`. The table covers names on creation; the later cases cover renaming, removal,
// a child whose lock is held, and stray content under `eleves`.
std::string readAll(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are on disk, so the comparisons are byte for byte. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of the table: a name to type and the outcome expected. The label also becomes part of
// the test's name, so it must stay unique once its punctuation is replaced.
struct NameCase {
    const char* label;
    QString name;
    const char* refusedWith; // the start of the French message; null when accepted as given
};

// "Léa" is already a child of the class in every row.
const NameCase NameCases[] = {
    {"accents", QStringLiteral("Élodie-Françoise"), nullptr},
    {"spaces", QStringLiteral("Marie Anne"), nullptr},
    {"spaces around", QStringLiteral("  Noé "), nullptr},
    {"apostrophe", QStringLiteral("N'Golo"), nullptr},
    {"parent folder", QStringLiteral(".."), nullptr},
    {"current folder", QStringLiteral("."), nullptr},
    {"slash", QStringLiteral("/"), nullptr},
    {"a path", QStringLiteral("../../etc/passwd"), nullptr},
    {"backslash", QStringLiteral("a\\b"), nullptr},
    {"200 characters", QString(200, QLatin1Char('a')), nullptr},
    {"200 characters beyond the first plane",
     QString::fromUcs4(std::u32string(200, U'😀').data(), 200), nullptr},
    {"empty", QString(), "Écrivez le prénom"},
    {"only spaces", QStringLiteral("   "), "Écrivez le prénom"},
    {"201 characters", QString(201, QLatin1Char('a')), "Ce prénom est trop long"},
    {"line break", QStringLiteral("Léo\nBis"), "Ce prénom contient un caractère invisible"},
    {"tab", QStringLiteral("Léo\tBis"), "Ce prénom contient un caractère invisible"},
    {"NUL", QStringLiteral("Léo") + QChar(0) + QStringLiteral("x"),
     "Ce prénom contient un caractère invisible"},
    {"line separator", QStringLiteral("Léo") + QChar(0x2028),
     "Ce prénom contient un caractère invisible"},
    {"already used", QStringLiteral("Léa"), "Un élève s'appelle déjà « Léa »"},
    {"already used, other case and accents", QStringLiteral("LEA"),
     "Un élève s'appelle déjà « Léa »"},
    {"already used, spaces around", QStringLiteral(" léa "), "Un élève s'appelle déjà « Léa »"},
};

// Empty on purpose: it only ties the table's row type to the parameterized test.
class ProfileNames : public testing::TestWithParam<NameCase>
{
};

// Whatever the teacher types, the child's folder is a new direct child of "eleves", named by the
// program; the name is kept exactly as typed, or refused with nothing written.
TEST_P(ProfileNames, AreAcceptedAsGivenOrRefusedInFrench)
{
    const NameCase& row = GetParam();
    TempFolder account;
    ProfileStore store(account.path());
    // Léa takes `eleve-1`, which is why an accepted row must land in `eleve-2`.
    ASSERT_TRUE(store.create(QStringLiteral("Léa"), "chat").profile);
    // Counts files and folders at any depth. It must be taken after Léa is made and before the
    // row's own attempt, or the comparison for refused names would be off.
    const auto before = std::distance(std::filesystem::recursive_directory_iterator(account.path()),
                                      std::filesystem::recursive_directory_iterator());

    const ProfileChange made = store.create(row.name, "chien");

    if (!row.refusedWith) {
        ASSERT_TRUE(made.profile) << made.error.toStdString();
        // Surrounding spaces survive too: `  Noé ` is stored with its spaces, although they are
        // ignored when looking for a clash, as the ` léa ` row shows.
        EXPECT_EQ(made.profile->name, row.name);
        // Names such as `..` or `../../etc/passwd` would change this parent if they were ever used
        // to build the path.
        EXPECT_EQ(made.profile->folder.parent_path(), store.childrenFolder());
        EXPECT_EQ(made.profile->folder.filename(), "eleve-2");
        EXPECT_EQ(readAll(made.profile->folder / "profil.txt"),
                  row.name.toStdString() + "\nchien\n");
        const std::vector<Profile> listed = store.profiles();
        EXPECT_EQ(listed.size(), 2U);
        EXPECT_NE(std::find(listed.begin(), listed.end(), *made.profile), listed.end())
            << "read back as written";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(account.path())) {
            const auto relative = entry.path().lexically_relative(account.path()).string();
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test: 0 when the relative path begins with `eleves`, `npos` otherwise.
            EXPECT_EQ(relative.rfind("eleves", 0), 0U) << "written outside: " << relative;
        }
    } else {
        EXPECT_FALSE(made.profile);
        // Only the start is compared, so the rest of the message can be reworded without touching
        // the table.
        EXPECT_TRUE(made.error.startsWith(QString::fromUtf8(row.refusedWith)))
            << made.error.toStdString();
        const auto after =
            std::distance(std::filesystem::recursive_directory_iterator(account.path()),
                          std::filesystem::recursive_directory_iterator());
        EXPECT_EQ(after, before) << "nothing written";
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so `already used, spaces
// around` becomes `already_used__spaces_around`.
INSTANTIATE_TEST_SUITE_P(Table, ProfileNames, testing::ValuesIn(NameCases),
                         [](const testing::TestParamInfo<NameCase>& info) {
                             std::string label = info.param.label;
                             for (char& c : label) {
                                 // The cast matters because `isalnum` is undefined for negative
                                 // values, which a plain `char` may hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return label;
                         });

TEST(ProfileStore, ARenameKeepsTheFolderAndRefusesAnotherChildsName)
{
    TempFolder account;
    ProfileStore store(account.path());
    // The profile is copied out of a temporary result, and dereferencing it relies on the creation
    // having succeeded.
    const Profile lea = *store.create(QStringLiteral("Léa"), "chat").profile;
    const Profile tom = *store.create(QStringLiteral("Tom"), "fusee").profile;

    // Differs from `Léa` only by case, which is enough to clash with another child.
    const ProfileChange refused = store.rename(tom, QStringLiteral("léa"));
    EXPECT_FALSE(refused.profile);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Un élève s'appelle déjà")));

    const ProfileChange ownNameOtherwise = store.rename(lea, QStringLiteral("LÉA"));
    ASSERT_TRUE(ownNameOtherwise.profile) << "a child's own name, spelt otherwise, is no clash";
    const ProfileChange renamed = store.rename(tom, QStringLiteral("Thomas"));
    ASSERT_TRUE(renamed.profile);
    EXPECT_EQ(renamed.profile->folder, tom.folder);

    // Works from the profile the rename returned, as `tom` still carries the old name.
    const ProfileChange repictured = store.changePicture(*renamed.profile, "arbre");
    ASSERT_TRUE(repictured.profile);
    const std::vector<Profile> expected{{lea.folder, QStringLiteral("LÉA"), "chat"},
                                        {tom.folder, QStringLiteral("Thomas"), "arbre"}};
    // Comparing whole vectors checks the order as well as the folder, name and picture of each
    // child.
    EXPECT_EQ(store.profiles(), expected);
}

TEST(ProfileStore, ARemovedChildsFolderIsMovedAsideWholeAndItsNumberNeverComesBack)
{
    TempFolder account;
    ProfileStore store(account.path());
    const Profile lea = *store.create(QStringLiteral("Léa"), "chat").profile;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the folder is moved.
    std::ofstream(lea.folder / "defautabc") << "the child's board";

    // A fixed time makes the folder name predictable: 4 January 2027 at 17:30:05 gives
    // `2027-01-04-17h30m05`.
    const QDateTime when(QDate(2027, 1, 4), QTime(17, 30, 5));
    const ProfileChange removed = store.remove(lea, when);
    ASSERT_TRUE(removed.profile) << removed.error.toStdString();
    // The returned profile points to the new place, not to the folder the child had.
    EXPECT_EQ(removed.profile->folder,
              account.path() / "eleves-supprimes" / "eleve-1-supprime-2027-01-04-17h30m05");
    EXPECT_EQ(readAll(removed.profile->folder / "defautabc"), "the child's board");
    EXPECT_FALSE(std::filesystem::exists(lea.folder));
    EXPECT_FALSE(store.hasProfiles());

    const Profile next = *store.create(QStringLiteral("Léa"), "chat").profile;
    EXPECT_EQ(next.folder.filename(), "eleve-1")
        << "the number is free again once the folder is gone from eleves/";
    // Same number and same second as the first removal, so the names would be identical without
    // the added `-2`.
    const ProfileChange again = store.remove(next, when);
    ASSERT_TRUE(again.profile);
    EXPECT_EQ(again.profile->folder.filename(), "eleve-1-supprime-2027-01-04-17h30m05-2")
        << "a second removal in the same second does not overwrite the first";
}

TEST(ProfileStore, AChildOpenInAProgramIsNotRemoved)
{
    TempFolder account;
    ProfileStore store(account.path());
    const Profile lea = *store.create(QStringLiteral("Léa"), "chat").profile;
    // Declared after `account`, so it is destroyed first and lets go of the lock while the folder
    // still exists.
    ProfileLock open(lea.folder);
    ASSERT_EQ(open.claim(), ProfileLock::Claim::Claimed);

    const ProfileChange refused = store.remove(lea);
    EXPECT_FALSE(refused.profile);
    EXPECT_EQ(refused.error, QStringLiteral("« Léa » est ouvert en ce moment dans Lexi-Bloc : "
                                            "changez d'élève ou fermez Lexi-Bloc avant de le "
                                            "retirer."));
    EXPECT_TRUE(std::filesystem::exists(lea.folder / "profil.txt"));
    EXPECT_TRUE(std::filesystem::exists(lea.folder / ProfileLock::FileName));
}

// What is under "eleves" besides the program's own folders: only a readable profile makes a
// child, and the next folder made is still new.
TEST(ProfileStore, OnlyFoldersWithAReadableProfileAreChildren)
{
    TempFolder account;
    const std::filesystem::path children = account.path() / "eleves";
    // Writes raw bytes, so a row can hold Windows line ends or text that is not valid UTF-8.
    const auto profileFile = [&children](const std::string& folder, const std::string& bytes) {
        std::filesystem::create_directories(children / folder);
        std::ofstream(children / folder / "profil.txt", std::ios::binary) << bytes;
    };
    // The carriage returns must not end up in the name or the picture.
    profileFile("eleve-3", "Zoé\r\nsoleil\r\n");
    // The byte 0xFF never occurs in UTF-8, so this name cannot be decoded.
    profileFile("eleve-7", "\xFF\xFEnot UTF-8\n");
    profileFile("eleve-8", "\nchat\n");
    profileFile("eleve-9", std::string(2000, 'a') + "\nchat\n");
    // A missing picture line is accepted and gives an empty picture, and the folder need not be
    // called `eleve-N`.
    profileFile("copie de Jules", "Jules\n");
    // No profile inside, so no child, yet its number is taken.
    std::filesystem::create_directories(children / "eleve-12");
    std::ofstream(children / "profil.txt") << "Perdu\nchat\n";

    ProfileStore store(account.path());
    const std::vector<Profile> expected{{children / "copie de Jules", QStringLiteral("Jules"), ""},
                                        {children / "eleve-3", QStringLiteral("Zoé"), "soleil"}};
    EXPECT_EQ(store.profiles(), expected);
    // The new number follows the highest one present, 12 + 1 = 13; gaps such as 1 or 4 are not
    // filled.
    EXPECT_EQ(store.create(QStringLiteral("Ana"), "chat").profile->folder, children / "eleve-13");
}

TEST(ProfileStore, AnAccountWithoutChildrenHasNoProfilesAndNoFolderIsMadeForIt)
{
    TempFolder account;
    ProfileStore store(account.path());
    // Neither building the store nor asking it this question may create `eleves`.
    EXPECT_FALSE(store.hasProfiles());
    EXPECT_TRUE(std::filesystem::is_empty(account.path()));
}

} // namespace
