// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds as the view loads and plays them at start.
#include "support/capturingsoundplayer.h"
#include "support/countingmessageboxes.h"
#include "support/faketimerhost.h"
#include "support/tempfolder.h"
#include "support/testviewsetup.h"
#include "gui/clexiblocview.h"
#include "view/soundeffects.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>

namespace
{

const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

struct StartedView {
    TempFolder data;
    FakeTimerHost* timers = nullptr;
    std::shared_ptr<QStringList> messages;
    std::shared_ptr<std::vector<std::filesystem::path>> played;
    std::unique_ptr<CLexiBlocView> view;

    explicit StartedView(const std::filesystem::path& programFolder)
    {
        auto fakeTimers = std::make_unique<FakeTimerHost>();
        auto fakeMessages = std::make_unique<CountingMessageBoxes>();
        auto fakeSounds = std::make_unique<CapturingSoundPlayer>();
        timers = fakeTimers.get();
        messages = fakeMessages->shown;
        played = fakeSounds->played;
        ViewSetup setup = testViewSetup(data.path(), std::move(fakeTimers));
        setup.programFolder = programFolder;
        setup.messages = std::move(fakeMessages);
        setup.sounds = std::move(fakeSounds);
        view = std::make_unique<CLexiBlocView>(std::move(setup));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
    }
};

TEST(ViewAssets, StartLoadsEveryPictureWithoutAMessage)
{
    StartedView started(AppFolder);
    EXPECT_TRUE(started.messages->isEmpty()) << started.messages->join(u'\n').toStdString();
    const ViewPictures& pictures = started.view->pictures();
    // The first zoom step: 72 x 72 icons at icon scale 0.5.
    EXPECT_EQ(started.view->state().commandBar.iconSize, 36);
    for (int index = 0; index < IconPictureCount; ++index) {
        EXPECT_EQ(pictures.commandIcons[static_cast<IconPicture>(index)].size(), QSize(36, 36))
            << IconPictures::fileName(static_cast<IconPicture>(index));
    }
    EXPECT_EQ(pictures.commandIcons[IconPicture::RepeatInstruction],
              pictures.commandIcons[IconPicture::ListRepeat]);
    EXPECT_FALSE(pictures.keyboard.letterSheet(0, 0, 0).isNull());
    EXPECT_NE(pictures.keyboard.glyphHandle(0, 0, 0, 0), 0);
}

// Only the puzzle's fireworks are decoded later, on a thread of their own: everything the first
// screen shows is there at the first paint, which later paints (nothing having changed) match.
TEST(ViewAssets, TheFirstPaintLacksNothingAndOnlyThePuzzleDecodesTheFireworks)
{
    StartedView started(AppFolder);
    const QImage first = started.view->grab().toImage();
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(started.view->grab().toImage() == first);
    EXPECT_EQ(started.view->fireworks().frames(), nullptr);

    const QPoint puzzleIcon = started.view->state()
                                  .commandBar.iconRects[static_cast<size_t>(CommandIcon::ModulePuzzle)]
                                  .center();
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
    TempFolder empty;
    StartedView started(empty.path());
    ASSERT_EQ(started.messages->size(), 12);
    for (const QString& message : *started.messages) {
        EXPECT_TRUE(message.startsWith(QStringLiteral(" Problème d'ouverture du fichier : ")));
    }
    const ViewPictures& pictures = started.view->pictures();
    EXPECT_TRUE(pictures.commandIcons[IconPicture::Quit].isNull());
    EXPECT_TRUE(pictures.keyboard.keypadSheet(0, 0).isNull());
    started.timers->advance(2000);
    EXPECT_TRUE(started.view->deferredStartupDone());
    started.view->repaint();
    EXPECT_EQ(started.messages->size(), 12); // nothing is reported again later
}

TEST(ViewAssets, PlaySoundGoesThroughTheSwitchesToTheSoundFolder)
{
    StartedView started(AppFolder);
    started.view->playSound(TrashSound);
    started.view->state().display.soundOn = 0;
    started.view->playSound(ApplauseSound);
    ASSERT_EQ(started.played->size(), 1U);
    EXPECT_EQ(started.played->front(), AppFolder / "sons" / "trash.wav");
}

} // namespace
