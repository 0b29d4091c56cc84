// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faketimerhost.h"
#include "support/tempfolder.h"
#include "state/timerid.h"
#include "support/testviewsetup.h"
#include "gui/clexiblocview.h"

#include <gtest/gtest.h>

namespace
{

// Builds the view on a scratch folder and a fake timer host, then calls OnCreate by hand. Timer
// time moves only when a test calls advance or fire, so no test waits for real milliseconds.
struct StartedView {
    // Declared first and so destroyed last: the folder is still there while the view is torn down.
    TempFolder folder;
    FakeTimerHost* timers = nullptr; // owned by the view
    std::unique_ptr<CLexiBlocView> view;

    StartedView()
    {
        auto fake = std::make_unique<FakeTimerHost>();
        // The raw pointer is taken before the move empties the unique_ptr. It is valid only as
        // long as the view lives.
        timers = fake.get();
        view = std::make_unique<CLexiBlocView>(testViewSetup(folder.path(), std::move(fake)));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
    }

    // Reads the file afresh on each call and counts matches anywhere in it, so a longer line that
    // ends in the same text counts too.
    int traceCount(const std::string& line) const
    {
        const std::string traceText = folder.read("debug.txt");
        int count = 0;
        for (auto at = traceText.find(line); at != std::string::npos;
             at = traceText.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST(Startup, TraceHoldsTheConstructionMilestonesInOrder)
{
    StartedView started;
    // The whole file is compared, so an extra, missing or moved line fails. The clock has not
    // advanced, which is why no line of the deferred start-up, such as "Init populate voice", is
    // expected.
    EXPECT_EQ(started.folder.read("debug.txt"), "Start test \n"
                                                "dlgopenlist2\n"
                                                "InitBitmapBack\n"
                                                "dlgEdit\n"
                                                "dlgconfigABC\n"
                                                "InitDS\n"
                                                "dlgconfigP\n"
                                                "InitBitmap\n"
                                                "OpenB\n"
                                                "InitialiseKey\n"
                                                "ChangeFontZ\n"
                                                "OnReadDefaut\n");
}

TEST(Startup, TraceFileIsRecreatedAtEachStart)
{
    TempFolder folder;
    folder.write("debug.txt", "left over from the last run\n");
    CLexiBlocView view(testViewSetup(folder.path()));
    // With start position 0, rfind can match only at the beginning, so this asks whether the file
    // starts with the line.
    EXPECT_EQ(folder.read("debug.txt").rfind("Start test \n", 0), 0U);
    EXPECT_EQ(folder.read("debug.txt").find("left over"), std::string::npos);
}

TEST(Startup, WindowCreationStartsTheThreeTimers)
{
    StartedView started;
    EXPECT_EQ(started.timers->intervalOf(AnimationTimer), 50);
    EXPECT_EQ(started.timers->intervalOf(HoverTimer), 500);
    EXPECT_EQ(started.timers->intervalOf(DeferredStartupTimer), 600);
}

TEST(Startup, FreshStateIsTheFrenchModuleReadyToPlay)
{
    StartedView started;
    const ProgramState& state = started.view->state();
    EXPECT_EQ(state.module, Module::French);
    EXPECT_EQ(state.display.keyboardShown, 1);
    EXPECT_EQ(state.display.soundOn, 1);
    EXPECT_EQ(state.tileSet.grabbedTile, -1);
    EXPECT_EQ(state.tileSet.keyCount, 41);
    // As many tiles as keys: on a fresh start each tile is a keyboard key and none lies on the
    // board.
    EXPECT_EQ(state.tileSet.tileCount, 41);
}

TEST(Startup, DeferredStartupRunsOnceAtTheFirstTickOf222)
{
    StartedView started;
    // The timer's interval is 600 ms, so 599 must not trigger it and one more must.
    started.timers->advance(599);
    EXPECT_FALSE(started.view->deferredStartupDone());
    started.timers->advance(1);
    EXPECT_TRUE(started.view->deferredStartupDone());
    EXPECT_FALSE(started.timers->isRunning(DeferredStartupTimer));
    // Long enough for many more ticks, had the timer not been stopped.
    started.timers->advance(5000);
    EXPECT_EQ(started.traceCount("Init populate voice\n"), 1);
    EXPECT_FALSE(started.timers->isRunning(AnimationTimer)); // nothing moves: it sleeps
    EXPECT_TRUE(started.timers->isRunning(HoverTimer));
}

TEST(Startup, LateOrRepeatedTicksOf222DoNotRunTheStartupAgain)
{
    StartedView started;
    started.timers->advance(3000); // a slow start: the first tick arrives late
    // Stopping a timer does not take back ticks already queued, so the view itself has to ignore
    // them. The first and the last trace line are both counted, so a second run that stopped
    // halfway would show as well.
    started.timers->fire(DeferredStartupTimer); // one more already queued
    started.timers->fire(DeferredStartupTimer);
    EXPECT_EQ(started.traceCount("Init populate voice\n"), 1);
    EXPECT_EQ(started.traceCount("End populate voice\n"), 1);
}

TEST(Startup, ReadOnlyTraceFolderIsSkippedSilently)
{
    TempFolder folder;
    // The parent folders do not exist, so the trace file cannot be opened. The view must not
    // create them, and the 41 keys show that its construction still went through.
    const auto missing = folder.path() / "no" / "such" / "folder";
    CLexiBlocView view(testViewSetup(missing));
    EXPECT_FALSE(std::filesystem::exists(missing / "debug.txt"));
    EXPECT_EQ(view.state().tileSet.keyCount, 41);
}

} // namespace
