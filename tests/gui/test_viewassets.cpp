// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the view paints them from the start.
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QThread>

namespace
{

// The teacher's windows (configuration, editor, list manager, puzzle panel) are made when first
// opened: the start makes none of them.
TEST(ViewAssets, NoTeachersWindowIsMadeAtStart)
{
    ViewFixture started({.startupMs = 600});
    QStringList dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) != nullptr) {
            dialogs.append(window->objectName());
        }
    }
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(u' ').toStdString();
    EXPECT_EQ(started.view->editor().objectName(), QStringLiteral("CCEdit"));
}

// Only the puzzle's fireworks are decoded later, on a thread of their own: everything the first
// screen shows is there at the first paint, which later paints (nothing having changed) match.
TEST(ViewAssets, TheFirstPaintLacksNothingAndOnlyThePuzzleDecodesTheFireworks)
{
    ViewFixture started;
    const QImage first = started.view->grab().toImage();
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(started.view->grab().toImage() == first);
    EXPECT_EQ(started.view->fireworks().frames(), nullptr);

    const QPoint puzzleIcon = started.iconCentre(CommandIcon::ModulePuzzle);
    started.view->OnLButtonDown(puzzleIcon);
    started.view->OnLButtonUp(puzzleIcon);
    ASSERT_EQ(started.view->state().module, Module::Puzzle);
    const FireworkFrames* frames = nullptr;
    for (int i = 0; i < 10000 && frames == nullptr; ++i) {
        QThread::msleep(1);
        frames = started.view->fireworks().frames();
    }
    ASSERT_NE(frames, nullptr);
    for (const QImage& frame : *frames) {
        EXPECT_EQ(frame.size(), QSize(1200, 850));
    }
}

TEST(ViewAssets, MissingPictureFolderGivesTwelveMessagesAndTheProgramRuns)
{
    ViewFixture started({.programFolder = {}}); // the data folder: no pictures there
    const QStringList& messages = *started.messages->shown;
    ASSERT_EQ(messages.size(), 12);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("Problème d'ouverture du fichier : ")));
    }
    const ViewPictures& pictures = started.view->pictures();
    EXPECT_TRUE(pictures.commandIcons[IconPicture::Quit].isNull());
    EXPECT_TRUE(pictures.keyboard.keypadSheet(0, 0).isNull());
    started.timers->advance(2000);
    EXPECT_TRUE(started.view->deferredStartupDone());
    started.view->repaint();
    EXPECT_EQ(messages.size(), 12); // nothing is reported again later
}

} // namespace
