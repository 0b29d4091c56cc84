// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hovertick.h"

#include <gtest/gtest.h>

namespace {

TEST(HoverTick, BubbleNeedsTheSameTextForAWholeTick)
{
    PointerState pointer;
    pointer.hoverText = "Quitter";
    // The first tick only takes note of the new text; the second finds it unchanged and shows it.
    EXPECT_FALSE(hoverTick(pointer, false));
    EXPECT_EQ(pointer.bubbleText, "");
    EXPECT_TRUE(hoverTick(pointer, false));
    EXPECT_EQ(pointer.bubbleText, "Quitter");

    // A new text takes the old bubble down at its first tick.
    pointer.hoverText = "Aide";
    EXPECT_FALSE(hoverTick(pointer, false));
    EXPECT_EQ(pointer.bubbleText, "");
}

TEST(HoverTick, NothingHappensOffTheIcons)
{
    // hoverText stays empty here, which stands for a pointer off the icons.
    PointerState pointer;
    pointer.lastHoverText = "Aide";
    pointer.bubbleText = "Aide";
    EXPECT_FALSE(hoverTick(pointer, false));
    EXPECT_EQ(pointer.lastHoverText, "Aide");
    EXPECT_EQ(pointer.bubbleText, "Aide");
}

TEST(HoverTick, AVisibleDialogClearsEveryHoverText)
{
    PointerState pointer;
    pointer.hoverText = "Quitter";
    pointer.lastHoverText = "Quitter";
    // Without the dialog, this tick would have shown the bubble, as both texts are equal.
    EXPECT_FALSE(hoverTick(pointer, true));
    EXPECT_EQ(pointer.hoverText, "");
    EXPECT_EQ(pointer.lastHoverText, "");
    EXPECT_EQ(pointer.bubbleText, "");
}

} // namespace
