// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QTest>

namespace
{

// The view with the real bubble, driven by simulated pointer moves and a fake clock; no
// pictures are needed to name an icon.
struct HoveredView : ViewFixture {
    // The programme folder is left empty, and the real bubble window replaces the plain record of
    // texts used by other tests.
    HoveredView() : ViewFixture({.programFolder = {}, .realBubble = true}) {}

    bool bubbleShown() const { return bubble && bubble->isVisible(); }
};

TEST(HoverBubble, AppearsAfterTheFirstWholeTickEighteenPixelsBelowThePointer)
{
    HoveredView hovered;
    const QPoint quit = hovered.iconCentre(CommandIcon::Quit);
    QTest::mouseMove(hovered.view, quit);
    // The wait is split in two to catch the moment: nothing after 500 ms, the bubble after 1000.
    hovered.timers->advance(500);
    EXPECT_FALSE(hovered.bubbleShown()) << "the pointer has not rested for a whole tick yet";
    hovered.timers->advance(500);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Quitter Lexi-Bloc "));
    // The bubble is a window of its own, so its position is in screen coordinates. It is measured
    // from the pointer, not from the icon's edge.
    EXPECT_EQ(hovered.bubble->pos(), hovered.view->mapToGlobal(quit) + QPoint(0, 18));
}

TEST(HoverBubble, MovingOffTheIconsHidesItAtOnce)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view, hovered.iconCentre(CommandIcon::Sound));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Couper le son "));
    // This point lies off the icons. The clock is not advanced afterwards, so the hiding cannot
    // depend on a tick.
    QTest::mouseMove(hovered.view, QPoint(600, 300));
    EXPECT_FALSE(hovered.bubbleShown());
    EXPECT_EQ(hovered.view->state().pointer.bubbleText, "");
}

TEST(HoverBubble, MovingToAnotherIconWaitsForANewTick)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view, hovered.iconCentre(CommandIcon::Quit));
    hovered.timers->advance(1000);
    QTest::mouseMove(hovered.view, hovered.iconCentre(CommandIcon::Manual));
    hovered.timers->advance(500);
    // The text of the first icon is dropped as soon as the pointer changes icon, and the wait
    // starts again from zero: nothing at 500 ms, the new text at 1000.
    EXPECT_EQ(hovered.view->state().pointer.bubbleText, "");
    hovered.timers->advance(500);
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Manuel utilisateur Lexi-Bloc "));
}

TEST(HoverBubble, APressOnTheBubbleHidesIt)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view, hovered.iconCentre(CommandIcon::Config));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    // The press is sent to the bubble itself, because the bubble covers the view at that place and
    // receives the click.
    QTest::mousePress(hovered.bubble.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(hovered.bubbleShown());
}

TEST(HoverBubble, AccentedTextsReachTheBubbleIntact)
{
    HoveredView hovered;
    // With the sound off, the icon offers to restore it, and that text has an "é". It checks the
    // conversion from the state's byte string to the text on screen.
    hovered.view->state().display.soundOn = 0;
    QTest::mouseMove(hovered.view, hovered.iconCentre(CommandIcon::Sound));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Rétablir le son "));
}

} // namespace
