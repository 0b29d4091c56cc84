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
