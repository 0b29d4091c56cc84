// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Drives platform::writeFileAtomically against real scratch folders and checks both outcomes. A
// success must replace the whole content and leave one entry in the folder; a failure must come
// back as a result with an error text and leave the file beside the target unchanged.
TEST(AtomicFile, WritesAndReplacesTheWholeFile)
{
    TempFolder folder;
    // The first content is the longer one, so old bytes surviving past the third character would
    // show in the comparison with "new".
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

    // Here the parent folder does not exist, so the failure comes from the path and not from
    // something occupying the target's name.
    const auto missingFolder =
        platform::writeFileAtomically(folder.path() / "missing" / "defaut", "new");
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.error.empty());
    EXPECT_EQ(folder.read("defaut"), "old settings");
}

} // namespace
