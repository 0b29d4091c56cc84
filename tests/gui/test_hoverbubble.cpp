// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faketimerhost.h"
#include "support/tempfolder.h"
#include "support/testviewsetup.h"
#include "view/commandicons.h"
#include "gui/tooltipbubble.h"

#include <gtest/gtest.h>
#include <QTest>

namespace
{

// The view with the real bubble, driven by simulated pointer moves and a fake clock.
struct HoveredView {
    TempFolder folder;
    FakeTimerHost* timers = nullptr;
    std::unique_ptr<TooltipBubble> bubble;
    std::unique_ptr<CLexiBlocView> view;

    HoveredView()
    {
        auto fake = std::make_unique<FakeTimerHost>();
        timers = fake.get();
        ViewSetup setup = testViewSetup(folder.path(), std::move(fake));
        setup.showBubble = [this](QWidget* owner, int x, int y, const QString& text) {
            showBubble(bubble, owner, x, y, text);
        };
        view = std::make_unique<CLexiBlocView>(std::move(setup));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    QPoint centreOf(CommandIcon icon) const
    {
        return view->state().commandBar.iconRects[static_cast<size_t>(icon)].center();
    }

    bool bubbleShown() const { return bubble && bubble->isVisible(); }
};

TEST(HoverBubble, AppearsAfterTheFirstWholeTickEighteenPixelsBelowThePointer)
{
    HoveredView hovered;
    const QPoint quit = hovered.centreOf(CommandIcon::Quit);
    QTest::mouseMove(hovered.view.get(), quit);
    hovered.timers->advance(500);
    EXPECT_FALSE(hovered.bubbleShown()) << "the pointer has not rested for a whole tick yet";
    hovered.timers->advance(500);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Quitter Lexi-Bloc "));
    EXPECT_EQ(hovered.bubble->pos(), hovered.view->mapToGlobal(quit) + QPoint(0, 18));
}

TEST(HoverBubble, MovingOffTheIconsHidesItAtOnce)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view.get(), hovered.centreOf(CommandIcon::Sound));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Couper le son "));
    QTest::mouseMove(hovered.view.get(), QPoint(600, 300));
    EXPECT_FALSE(hovered.bubbleShown());
    EXPECT_EQ(hovered.view->state().pointer.bubbleText, "");
}

TEST(HoverBubble, MovingToAnotherIconWaitsForANewTick)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view.get(), hovered.centreOf(CommandIcon::Quit));
    hovered.timers->advance(1000);
    QTest::mouseMove(hovered.view.get(), hovered.centreOf(CommandIcon::Manual));
    hovered.timers->advance(500);
    EXPECT_EQ(hovered.view->state().pointer.bubbleText, "");
    hovered.timers->advance(500);
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Manuel utilisateur Lexi-Bloc "));
}

TEST(HoverBubble, APressOnTheBubbleHidesIt)
{
    HoveredView hovered;
    QTest::mouseMove(hovered.view.get(), hovered.centreOf(CommandIcon::Config));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    QTest::mousePress(hovered.bubble.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(hovered.bubbleShown());
}

TEST(HoverBubble, AccentedTextsReachTheBubbleIntact)
{
    HoveredView hovered;
    hovered.view->state().display.soundOn = 0;
    QTest::mouseMove(hovered.view.get(), hovered.centreOf(CommandIcon::Sound));
    hovered.timers->advance(1000);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Rétablir le son "));
}

} // namespace
