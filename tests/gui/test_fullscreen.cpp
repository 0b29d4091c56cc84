// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardlayout.h"
#include "gui/commandlineoptions.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QTest>

namespace
{

// The real frame on the generated assets, on a 1920 × 1080 screen (the test's platform set-up),
// not yet shown; the deferred start-up, which fits the frame to the board, is left to the test.
struct Frame : ViewFixture {
    Frame() : ViewFixture({.inFrame = true, .shown = false}) {}

    void press(Qt::Key key)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(frame.get(), key);
        // The fit that follows leaving full screen is queued behind the state change.
        QApplication::processEvents();
    }
    QRect screenArea() const { return frame->screen()->geometry(); }
    bool fittedToTheBoard() const { return view->size() == fittedClientSize(state()); }
};

TEST(FullScreen, StartedFullScreenTheFrameIsNeverFitted)
{
    Frame started;
    started.frame->showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(started.frame.get()));
    started.timers->advance(600);
    EXPECT_TRUE(started.frame->isFullScreen());
    EXPECT_EQ(started.frame->geometry(), started.screenArea());
}

// F11 goes full screen from either state of the window and gives that state back; a window
// that comes back to its normal size is fitted to the board again, though it started full
// screen and was never fitted.
TEST(FullScreen, F11TogglesAndGivesTheEarlierStateBack)
{
    const struct {
        const char* name;
        Qt::WindowStates start;
    } cases[] = {{"normal", Qt::WindowNoState},
                 {"maximised", Qt::WindowMaximized},
                 {"started full screen", Qt::WindowFullScreen}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Frame started;
        started.frame->setWindowState(row.start);
        started.frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(started.frame.get()));
        started.timers->advance(600);
        const bool startedFullScreen = row.start == Qt::WindowFullScreen;
        if (!startedFullScreen) {
            started.press(Qt::Key_F11);
            EXPECT_TRUE(started.frame->isFullScreen());
            EXPECT_EQ(started.frame->geometry(), started.screenArea());
        }
        started.press(Qt::Key_F11);
        EXPECT_FALSE(started.frame->isFullScreen());
        EXPECT_EQ(started.frame->isMaximized(), row.start == Qt::WindowMaximized);
        if (!started.frame->isMaximized()) {
            EXPECT_TRUE(started.fittedToTheBoard())
                << started.view->width() << "x" << started.view->height();
        }
    }
}

TEST(FullScreen, EscapeLeavesFullScreenAndDoesNothingElse)
{
    Frame started;
    started.frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(started.frame.get()));
    started.timers->advance(600);
    const QRect fitted = started.frame->geometry();
    started.press(Qt::Key_Escape);
    EXPECT_EQ(started.frame->windowState(), Qt::WindowNoState);
    EXPECT_EQ(started.frame->geometry(), fitted);
    EXPECT_TRUE(started.frame->isVisible());

    started.press(Qt::Key_F11);
    ASSERT_TRUE(started.frame->isFullScreen());
    started.press(Qt::Key_Escape);
    EXPECT_FALSE(started.frame->isFullScreen());
    EXPECT_EQ(started.frame->size(), fitted.size());
    // Once out of full screen, Escape is free again.
    started.press(Qt::Key_Escape);
    EXPECT_EQ(started.frame->windowState(), Qt::WindowNoState);
}

TEST(FullScreen, OnlyPleinEcranAfterTheProgramAsksForFullScreen)
{
    const struct {
        QStringList arguments;
        bool fullScreen;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("Lexi-Bloc")}, false},
        {{QStringLiteral("Lexi-Bloc"), QStringLiteral("--plein-ecran")}, true},
        {{QStringLiteral("Lexi-Bloc"), QStringLiteral("--inconnue"),
          QStringLiteral("--plein-ecran")},
         true},
        {{QStringLiteral("Lexi-Bloc"), QStringLiteral("--inconnue")}, false},
        {{QStringLiteral("Lexi-Bloc"), QStringLiteral("--plein-écran")}, false},
        // The program's own path is no option, whatever its name.
        {{QStringLiteral("--plein-ecran")}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(readCommandLineOptions(row.arguments).fullScreen, row.fullScreen);
    }
}

} // namespace
