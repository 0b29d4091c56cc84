// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mbrolavoices.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

// Builds a small tree of voice descriptions and databases, then checks that
// usableFrenchMbrolaVoices lists just the voices that are French and have a database, provided the
// program is known. Each voice left out fails a single condition, so a wrong result points to the
// check that broke.
TEST(MbrolaVoices, OnlyFrenchVoicesWhoseProgramAndDatabaseAreInstalledCanSpeak)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "data" / "voices" / "mb");
    std::filesystem::create_directories(folder.path() / "mbrola" / "ca1");
    // Two languages are declared; the result carries the first, fr-ca.
    folder.write("data/voices/mb/mb-ca1",
                 "language fr-ca 6\nlanguage fr 10\nname fr-canadian-mbrola-1\nmbrola ca1 ca_ph\n");
    // No database is written for fr1, so this voice must be missing from the result.
    folder.write("data/voices/mb/mb-fr1", "language fr-fr 7\nname french-mbrola-1\nmbrola fr1 x\n");
    // The capitals in fr-FR are deliberate: the result gives fr-fr.
    folder.write("data/voices/mb/mb-fr4", "language fr-FR 7\nname french-mbrola-4\nmbrola fr4 x\n");
    folder.write("data/voices/mb/mb-de1", "language de 7\nname german-mbrola-1\nmbrola de1 x\n");
    folder.write("mbrola/ca1/ca1", "database"); // in a folder of its own
    folder.write("mbrola/fr4", "database");     // beside the others
    folder.write("mbrola/de1", "database");     // but not French
    const MbrolaSearch search{
        folder.path() / "data", "/usr/bin/mbrola", {folder.path() / "mbrola"}};

    EXPECT_EQ(usableFrenchMbrolaVoices(search),
              (std::vector<MbrolaVoice>{{"fr-canadian-mbrola-1", "mb/mb-ca1", "fr-ca", "ca1"},
                                        {"french-mbrola-4", "mb/mb-fr4", "fr-fr", "fr4"}}));

    MbrolaSearch withoutProgram = search;
    withoutProgram.mbrolaProgram.clear();
    EXPECT_TRUE(usableFrenchMbrolaVoices(withoutProgram).empty());
    EXPECT_TRUE(
        usableFrenchMbrolaVoices({folder.path() / "nowhere", "/usr/bin/mbrola", {}}).empty());
}
