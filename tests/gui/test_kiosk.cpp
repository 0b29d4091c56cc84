// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace
{

// The real frame, started, on a school's machine that asks for a kiosk or not.
struct Kiosk : ViewFixture {
    explicit Kiosk(bool kiosk)
        : ViewFixture({.inFrame = true,
                       .startupMs = 600,
                       .adjust = [kiosk](ViewSetup& setup) { setup.school.kiosk = kiosk; }})
    {
    }

    QWidget* panel() const
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("CConfigABC")) {
                return window;
            }
        }
        return nullptr;
    }
    void chord(Qt::Key key)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(frame.get(), key, Qt::ControlModifier | Qt::AltModifier);
    }
};

} // namespace

// In a kiosk the child finds neither the quit icon nor the configuration icon: not drawn, not
// pressed where they were, no bubble naming them. The teacher's chords still reach both.
TEST(Kiosk, TheQuitAndConfigurationIconsAnswerOnlyTheTeachersChords)
{
    QPoint quitSpot;
    QImage withIcons;
    {
        Kiosk open(false);
        quitSpot = open.iconCentre(CommandIcon::Quit);
        withIcons = open.screen();
        open.click(CommandIcon::Quit);
        EXPECT_EQ(open.messages->asked->size(), 1) << "the icon asks whether to quit";
    }

    Kiosk kiosk(true);
    ASSERT_EQ(kiosk.iconCentre(CommandIcon::Quit), quitSpot) << "the icons stay where they were";
    EXPECT_NE(kiosk.screen(), withIcons) << "two icons fewer are drawn";
    kiosk.click(CommandIcon::Quit);
    kiosk.click(CommandIcon::Config);
    EXPECT_TRUE(kiosk.messages->asked->isEmpty());
    // The panel is made at its first opening: the clicked icon made none, or left it hidden.
    EXPECT_TRUE(kiosk.panel() == nullptr || !kiosk.panel()->isVisible());
    for (const CommandIcon icon : {CommandIcon::Quit, CommandIcon::Config}) {
        QTest::mouseMove(kiosk.view, kiosk.iconCentre(icon));
        kiosk.timers->advance(1000);
    }
    EXPECT_TRUE(kiosk.bubblesShown.isEmpty()) << kiosk.bubblesShown.join(u'|').toStdString();

    kiosk.chord(Qt::Key_C);
    ASSERT_NE(kiosk.panel(), nullptr);
    EXPECT_TRUE(kiosk.panel()->isVisible());
    kiosk.panel()->hide();
    *kiosk.messages->answer = true;
    kiosk.chord(Qt::Key_Q);
    ASSERT_EQ(kiosk.messages->asked->size(), 1);
    EXPECT_TRUE(kiosk.messages->asked->front().startsWith(QStringLiteral("Confirmation")));
    EXPECT_EQ(kiosk.quitStatuses, std::vector<int>{0});
}
