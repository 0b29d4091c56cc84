// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tracefile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(TraceFile, WritesARegularFileAndNeverWaitsOnAPipe)
{
    TempFolder folder;
    platform::beginTraceFile(folder.path() / "debug.txt", "Start test \n");
    platform::appendTraceLine(folder.path() / "debug.txt", "OpenB\n");
    EXPECT_EQ(folder.read("debug.txt"), "Start test \nOpenB\n");
    platform::beginTraceFile(folder.path() / "debug.txt", "again\n");
    EXPECT_EQ(folder.read("debug.txt"), "again\n") << "a new run starts a new trace";

    // Nobody ever reads this pipe: an ordinary open for writing would wait forever.
    ASSERT_EQ(::mkfifo((folder.path() / "tube").c_str(), 0600), 0);
    platform::beginTraceFile(folder.path() / "tube", "Start test \n");
    platform::appendTraceLine(folder.path() / "tube", "OpenB\n");
    EXPECT_FALSE(std::filesystem::is_regular_file(folder.path() / "tube"));
}

// A link named like the trace is never followed: neither the file it points to nor, for a
// dangling link, the file it names is touched.
TEST(TraceFile, NeverWritesThroughALink)
{
    const struct {
        const char* what;
        bool targetExists;
    } cases[] = {{"a link to a child's file", true}, {"a dangling link", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::filesystem::path target = folder.path() / "histoire.txt";
        if (c.targetExists) {
            folder.write("histoire.txt", "Il était une fois\n");
        }
        std::filesystem::create_symlink(target, folder.path() / "debug.txt");
        platform::beginTraceFile(folder.path() / "debug.txt", "Start test \n");
        platform::appendTraceLine(folder.path() / "debug.txt", "OpenB\n");
        if (c.targetExists) {
            EXPECT_EQ(folder.read("histoire.txt"), "Il était une fois\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "debug.txt"));
    }
}
