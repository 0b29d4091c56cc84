// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/timerid.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace
{

using enum CommandIcon;

// The view with the real bubble, driven by simulated pointer moves and a fake clock; no
// pictures are needed to name an icon.
struct HoveredView : ViewFixture {
    // The programme folder is left empty, and the real bubble window replaces the plain record of
    // texts used by other tests.
    HoveredView() : ViewFixture({.programFolder = {}, .realBubble = true}) {}

    bool bubbleShown() const { return bubble && bubble->isVisible(); }
    // The bubble's place in the view's client pixels.
    QRect bubbleInView() const { return QRect(view->mapFromGlobal(bubble->pos()), bubble->size()); }
    // Rests the pointer on the icon until its bubble shows.
    void restOn(CommandIcon icon)
    {
        QTest::mouseMove(view, iconCentre(icon));
        timers->advance(1000);
    }
};

TEST(HoverBubble, AppearsAfterTheFirstWholeTickEighteenPixelsBelowThePointer)
{
    HoveredView hovered;
    const QPoint repeat = hovered.iconCentre(RepeatInstruction);
    QTest::mouseMove(hovered.view, repeat);
    hovered.timers->advance(500);
    EXPECT_FALSE(hovered.bubbleShown()) << "the pointer has not rested for a whole tick yet";
    hovered.timers->advance(500);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Répéter la consigne "));
    EXPECT_EQ(hovered.bubble->pos(), hovered.view->mapToGlobal(repeat) + QPoint(0, 18));
}

// 18 px below the pointer, the bubble of a module icon would lie on the next module icon, and
// one of the quit icon on the manual's at the larger zooms.
TEST(HoverBubble, NeverCoversAnotherIconOrThePointer)
{
    const Module modules[] = {Module::French, Module::Mathematics, Module::List, Module::Puzzle};
    const float iconScales[] = {0.5F, 0.625F, 0.67F};
    HoveredView hovered;
    ProgramState& state = hovered.state();
    for (const Module module : modules) {
        for (const float iconScale : iconScales) {
            state.module = module;
            layoutCommandIcons(state.commandBar, iconScale, hovered.view->width(),
                               hovered.view->height());
            const std::vector<CommandIcon> shown =
                iconsInDrawingOrder(module, state.commandBar.hidden);
            for (const CommandIcon icon : shown) {
                if (hoverTextAt(state, hovered.iconCentre(icon)).empty()) {
                    continue; // the puzzle names only one module icon
                }
                hovered.restOn(icon);
                ASSERT_TRUE(hovered.bubbleShown())
                    << static_cast<int>(icon) << " on " << static_cast<int>(module) << " at "
                    << iconScale;
                const QRect bubble = hovered.bubbleInView();
                EXPECT_FALSE(bubble.contains(hovered.iconCentre(icon)))
                    << static_cast<int>(icon) << " at " << iconScale;
                EXPECT_TRUE(hovered.view->rect().contains(bubble)) << static_cast<int>(icon);
                for (const CommandIcon other : shown) {
                    EXPECT_TRUE(
                        other == icon ||
                        !bubble.intersects(state.commandBar.iconRects[static_cast<size_t>(other)]))
                        << "the bubble of " << static_cast<int>(icon) << " covers "
                        << static_cast<int>(other) << " at " << iconScale;
                }
            }
        }
    }
}

TEST(HoverBubble, TakesNoInputAClickThereReachesTheView)
{
    HoveredView hovered;
    hovered.restOn(ModuleMath);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_TRUE(hovered.bubble->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(hovered.bubble->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    const QPoint inBubble = hovered.bubble->geometry().center();
    EXPECT_NE(QApplication::widgetAt(inBubble), hovered.bubble.get())
        << "Qt finds the bubble under its own middle";

    // A press anywhere hides the bubble; the press itself still does its work.
    QTest::mouseClick(hovered.view, Qt::LeftButton, {}, hovered.iconCentre(ModuleList));
    EXPECT_FALSE(hovered.bubbleShown());
    EXPECT_EQ(hovered.state().module, Module::List);
}

TEST(HoverBubble, MovingOffTheIconsOrOntoAnotherHidesItAtOnce)
{
    const QPoint offTheIcons(600, 300);
    HoveredView hovered;
    hovered.restOn(Sound);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Couper le son "));
    QTest::mouseMove(hovered.view, offTheIcons);
    EXPECT_FALSE(hovered.bubbleShown());
    EXPECT_EQ(hovered.view->state().pointer.bubbleText, "");

    hovered.restOn(Quit);
    QTest::mouseMove(hovered.view, hovered.iconCentre(Manual));
    EXPECT_FALSE(hovered.bubbleShown()) << "the quit icon's bubble stays over the manual's";
    hovered.timers->advance(500);
    EXPECT_FALSE(hovered.bubbleShown());
    hovered.timers->advance(500);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Manuel utilisateur Lexi-Bloc "));
}

// A still pointer wakes nothing: once its bubble shows, or off the icons, the hover timer stops,
// and the next move starts it again with the bubble coming as before.
TEST(HoverBubble, NoTickWhileThePointerIsStill)
{
    HoveredView hovered;
    const auto ticking = [&hovered] { return hovered.timers->isRunning(HoverTimer); };
    hovered.restOn(Sound);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_FALSE(ticking()) << "resting on an icon whose bubble shows";
    hovered.timers->advance(5000);
    EXPECT_TRUE(hovered.bubbleShown()) << "the bubble stays while the pointer rests";

    QTest::mouseMove(hovered.view, QPoint(600, 300));
    EXPECT_FALSE(hovered.bubbleShown());
    EXPECT_TRUE(ticking()) << "a move wakes it";
    hovered.timers->advance(500);
    EXPECT_FALSE(ticking()) << "off the icons";

    hovered.restOn(Quit);
    EXPECT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Quitter Lexi-Bloc "));
}

TEST(HoverBubble, LeavingTheWindowHidesItUntilThePointerComesBack)
{
    HoveredView hovered;
    hovered.restOn(Config);
    ASSERT_TRUE(hovered.bubbleShown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(hovered.view, &leave);
    EXPECT_FALSE(hovered.bubbleShown());
    hovered.timers->advance(2000);
    EXPECT_FALSE(hovered.bubbleShown()) << "a tick brought back the bubble of a pointer gone";
    QTest::mouseMove(hovered.view, QPoint(600, 300));
    hovered.restOn(Config);
    EXPECT_TRUE(hovered.bubbleShown());
}

// Any modal window: a message box, a file, colour or print dialog, the voice prompt.
TEST(HoverBubble, AModalWindowHidesItBeforeItShowsAndKeepsItHidden)
{
    HoveredView hovered;
    hovered.restOn(ModuleList);
    ASSERT_TRUE(hovered.bubbleShown());
    QDialog modal;
    bool hiddenWhileOpen = false;
    QTimer::singleShot(0, &modal, [&] {
        hiddenWhileOpen = !hovered.bubbleShown();
        hovered.timers->advance(1000); // the hover ticks go on under the dialog
        hiddenWhileOpen = hiddenWhileOpen && !hovered.bubbleShown();
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(hiddenWhileOpen);
    hovered.timers->advance(1000);
    EXPECT_FALSE(hovered.bubbleShown()) << "back before the pointer moved again";
}

TEST(HoverBubble, APanelOpenedFromItsIconTakesTheBubbleAway)
{
    HoveredView hovered;
    hovered.restOn(Config);
    ASSERT_TRUE(hovered.bubbleShown());
    hovered.click(Config);
    EXPECT_FALSE(hovered.bubbleShown());
    hovered.timers->advance(2000);
    EXPECT_FALSE(hovered.bubbleShown()) << "a bubble over the configuration panel";
}

// A press on a switch changes the text of the icon the pointer still rests on: the bubble that
// comes back names what the icon does now.
TEST(HoverBubble, TheTextOfAStillPointerFollowsTheIcon)
{
    struct Case {
        Module module;
        CommandIcon icon;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {Module::Puzzle, PuzzleModel, QStringLiteral(" Afficher le modèle du puzzle "),
         QStringLiteral(" Cacher le modèle du puzzle ")},
        {Module::French, Sound, QStringLiteral(" Couper le son "),
         QStringLiteral(" Rétablir le son ")},
    };
    for (const auto& [module, icon, before, after] : cases) {
        HoveredView hovered;
        if (module == Module::Puzzle) {
            hovered.click(ModulePuzzle);
        }
        ASSERT_EQ(hovered.state().module, module);
        hovered.restOn(icon);
        ASSERT_TRUE(hovered.bubbleShown());
        ASSERT_EQ(hovered.bubble->shownText(), before);
        hovered.click(icon);
        hovered.timers->advance(1000);
        ASSERT_TRUE(hovered.bubbleShown());
        EXPECT_EQ(hovered.bubble->shownText(), after);
    }
}

TEST(HoverBubble, AccentedTextsReachTheBubbleIntact)
{
    HoveredView hovered;
    hovered.restOn(ModuleMath);
    ASSERT_TRUE(hovered.bubbleShown());
    EXPECT_EQ(hovered.bubble->shownText(), QStringLiteral(" Module Mathématique "));
}

} // namespace
