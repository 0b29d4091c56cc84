// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/classfolder.h"
#include "progress/progressline.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// A record under `folder`, with a profile naming it when `name` is given.
void addRecord(const TempFolder& top, const std::string& folder, const std::string& name = {})
{
    std::filesystem::create_directories(top.path() / folder);
    top.write(folder + "/progres.tsv", progressHeader());
    if (!name.empty()) {
        top.write(folder + "/profil.txt", name + "\r\nchat\r\n");
    }
}

QStringList names(const ClassProgress& found)
{
    QStringList list;
    for (const ProgressSource& source : found.sources) {
        list.push_back(source.name);
    }
    return list;
}

} // namespace

TEST(ClassFolder, FindsEachRecordNamedByItsProfileOrItsHomeFolder)
{
    TempFolder top;
    addRecord(top, "lea/.local/share/Lexi-Bloc/eleves/eleve-1", "Léa");
    addRecord(top, "lea/.local/share/Lexi-Bloc/eleves/eleve-2", "Zoé");
    addRecord(top, "tom/.local/share/Lexi-Bloc");
    addRecord(top, "noe/.local/share/Lexi-Bloc/eleves/eleve-1", "Léa");
    addRecord(top, "ines");
    // Seven levels down: beyond the search.
    addRecord(top, "a/b/c/d/e/f/g", "Trop loin");
    // A profile without a record is no child of the class, a record folder is no record.
    std::filesystem::create_directories(top.path() / "vide");
    top.write("vide/profil.txt", "Personne\n");
    std::filesystem::create_directories(top.path() / "dossier/progres.tsv");
    // A link back up would loop for ever if it were followed.
    std::filesystem::create_directory_symlink(top.path(), top.path() / "lea" / "boucle");

    const ClassProgress found = findClassProgress(top.path());
    EXPECT_FALSE(found.stoppedEarly);
    EXPECT_EQ(names(found), (QStringList{QStringLiteral("ines"), QStringLiteral("Léa (lea)"),
                                         QStringLiteral("Léa (noe)"), QStringLiteral("tom"),
                                         QStringLiteral("Zoé")}));
    EXPECT_EQ(found.sources.back().file,
              top.path() / "lea/.local/share/Lexi-Bloc/eleves/eleve-2/progres.tsv");
}

TEST(ClassFolder, TheChosenFolderMayBeAChildsOwn)
{
    TempFolder top;
    addRecord(top, "eleve-1", "Léa");
    const ClassProgress own = findClassProgress(top.path() / "eleve-1");
    EXPECT_EQ(names(own), QStringList{QStringLiteral("Léa")});
    EXPECT_TRUE(findClassProgress(top.path() / "absent").sources.empty());
}
