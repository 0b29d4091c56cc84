// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/singleinstance.h"
#include "support/tempfolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <QLockFile>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// A later start asks from a process of its own; here a thread of its own, since the first
// answers from the event loop this thread runs while it waits.
bool askFromElsewhere(const SingleInstance& later)
{
    auto asked = std::async(std::launch::async, [&later] { return later.askFirstToComeForward(); });
    while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QTest::qWait(10);
    }
    return asked.get();
}

TEST(SingleInstance, ALaterStartOnTheSameDataFolderBringsTheFirstForward)
{
    TempFolder data;
    TempFolder runtime;
    SingleInstance first(data.path(), runtime.path());
    int calls = 0;
    ASSERT_TRUE(first.claim([&calls] { ++calls; }));

    // A program that has run for an hour still holds its lock.
    for (const auto& entry : std::filesystem::directory_iterator(runtime.path())) {
        std::filesystem::last_write_time(
            entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    SingleInstance later(data.path() / ".", runtime.path()); // the same folder, spelt otherwise
    EXPECT_FALSE(later.claim([] { ADD_FAILURE() << "a refused start is never asked"; }));
    EXPECT_TRUE(askFromElsewhere(later));
    for (int i = 0; i < 100 && calls == 0; ++i) {
        QTest::qWait(10);
    }
    EXPECT_EQ(calls, 1);

    TempFolder otherData;
    SingleInstance elsewhere(otherData.path(), runtime.path());
    EXPECT_TRUE(elsewhere.claim([] {})) << "another data folder is another program";
}

TEST(SingleInstance, TheLockGoesWithTheProgramThatHeldIt)
{
    TempFolder data;
    TempFolder runtime;
    {
        SingleInstance first(data.path(), runtime.path());
        ASSERT_TRUE(first.claim([] {}));
    }
    SingleInstance next(data.path(), runtime.path());
    EXPECT_TRUE(next.claim([] {})) << "after a normal end";
}

// A program killed while it runs cannot remove its lock, nor its socket: the next start takes
// both over, however long ago the lock was made.
TEST(SingleInstance, ALockLeftByAKilledProgramDoesNotStopTheNextStart)
{
    TempFolder data;
    TempFolder runtime;
    {
        SingleInstance probe(data.path(), runtime.path());
        ASSERT_TRUE(probe.claim([] {}));
    }
    for (const auto& entry : std::filesystem::directory_iterator(runtime.path())) {
        ADD_FAILURE() << "left after a normal end: " << entry.path();
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance killed(data.path(), runtime.path());
        killed.claim([] {});
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(std::filesystem::is_empty(runtime.path())) << "the killed program's lock";

    SingleInstance next(data.path(), runtime.path());
    int calls = 0;
    EXPECT_TRUE(next.claim([&calls] { ++calls; }));
    SingleInstance later(data.path(), runtime.path());
    EXPECT_FALSE(later.claim([] {}));
    EXPECT_TRUE(askFromElsewhere(later)) << "the new program listens where the killed one did";
    for (int i = 0; i < 100 && calls == 0; ++i) {
        QTest::qWait(10);
    }
    EXPECT_EQ(calls, 1);
}

} // namespace
