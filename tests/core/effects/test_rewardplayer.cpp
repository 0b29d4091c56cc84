// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/rewardplayer.h"
#include "state/timerid.h"
#include "support/capturingsoundplayer.h"
#include "support/faketimerhost.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

// A scene of 300 × 200 pixels with shapes to animate, the frame timer on a fake clock, frames
// and repaints counted, and fixed chance and clock for the pictures.
struct PlayerOnAScene {
    // The timers, sounds and scene stand ahead of the player because its initialiser names them:
    // members are built in the order they are declared and destroyed in reverse.
    FakeTimerHost timers;
    CapturingSoundPlayer sounds;
    QImage scene{300, 200, QImage::Format_RGB32};
    int repaints = 0;
    std::vector<QImage> frames;
    long long clock = 1000;
    // The lambdas here and in the constructor hold this object's address, so a fixture must stay
    // where it was built: a copy's player would still read and repaint the first one.
    RewardPlayer player{{timers,
                         sounds,
                         [this] { return scene; },
                         [this](const QRect&) {
                             ++repaints;
                             // A repaint also comes when the picture goes away, and then there is
                             // no overlay to keep. The saved pictures are thus the frames shown,
                             // in order.
                             if (player.overlay()) {
                                 frames.push_back(player.overlay()->picture);
                             }
                         },
                         {[] { return 12345; }, [this] { return clock; }, [](unsigned) {}}}};

    PlayerOnAScene()
    {
        scene.fill(QColor(77, 228, 223));
        QPainter painter(&scene);
        // The band covers rows 80 to 139 and the blue block rows 90 to 129, so both reach into the
        // area from row 120 that the sequences below play over.
        painter.fillRect(60, 80, 180, 60, QColor(57, 208, 203));
        painter.fillRect(100, 90, 30, 40, Qt::blue);
        timers.setTickHandler([this](int id) {
            ASSERT_EQ(id, EffectFrameTimer);
            // The clock moves by the timer's interval before the tick, so that the player finds
            // the time a real timer would have brought. The interval is read first, as the tick
            // may stop the timer.
            clock += timers.intervalOf(id);
            player.tick();
        });
    }

    // Milliseconds until the player has finished, 0 when it never started.
    int playToTheEnd()
    {
        int elapsed = 0;
        // The limit makes a sequence that never ends fail with 10000 instead of hanging the tests.
        // Steps of 10 ms divide the 20, 50, 200 and 300 ms frames evenly, so the total is exact.
        while (player.playing() && elapsed < 10000) {
            timers.advance(10);
            elapsed += 10;
        }
        return elapsed;
    }
};

} // namespace

TEST(RewardPlayer, EachSequenceShowsItsFramesAtItsPaceAndRestoresTheScene)
{
    struct Case {
        RewardSequence sequence;
        int count;
        int frames;
        int durationMs;
    };
    // Duration over frames gives the pace: 2500 / 50 is 50 ms for the fire, 800 / 40 is 20 ms for
    // the mist, 1600 / 8 is 200 ms for the emboss, and 1800 / 6 is 300 ms for a flash, whose count
    // of 6 sets its number of frames.
    const std::vector<Case> cases = {
        {RewardSequence::Fire, 1, 50, 2500},  {RewardSequence::ShortFire, 1, 25, 1250},
        {RewardSequence::Stone, 1, 20, 1000}, {RewardSequence::Mist, 1, 40, 800},
        {RewardSequence::Emboss, 1, 8, 1600}, {RewardSequence::Diffuse, 1, 8, 1600},
        {RewardSequence::Flash, 6, 6, 1800},
    };
    for (const Case& c : cases) {
        PlayerOnAScene scene;
        bool finished = false;
        scene.player.play({c.sequence, QRect(50, 120, 200, 40), c.count, "son.wav",
                           [&finished] { finished = true; }, {}});
        ASSERT_TRUE(scene.player.playing());
        // The sound has gone out by the time play() returns, before the clock has moved at all.
        EXPECT_EQ(scene.sounds.played->size(), 1U);
        EXPECT_EQ(scene.playToTheEnd(), c.durationMs) << static_cast<int>(c.sequence);
        EXPECT_EQ(scene.frames.size(), static_cast<size_t>(c.frames))
            << static_cast<int>(c.sequence);
        EXPECT_TRUE(finished);
        EXPECT_FALSE(scene.player.overlay()) << "the scene shows again";
        EXPECT_FALSE(scene.timers.isRunning(EffectFrameTimer));
        // Every frame changed the picture it was made from.
        const QRect captured =
            c.sequence == RewardSequence::Fire || c.sequence == RewardSequence::ShortFire
                ? QRect(50, 20, 200, 140)
                : QRect(50, 120, 200, 40);
        // The fires take in 100 pixels more above the area: the top goes from 120 to 20 and the
        // bottom stays at 160, hence a height of 140. The scene itself is never painted on, so it
        // still gives the picture from before the effect.
        const QImage still = scene.scene.copy(captured);
        ASSERT_EQ(scene.frames.front().size(), still.size()) << static_cast<int>(c.sequence);
        EXPECT_NE(scene.frames.front(), still) << static_cast<int>(c.sequence);
    }
}

TEST(RewardPlayer, AnAreaLeavingTheWindowIsCutToItAndOneOutsideItPlaysNothing)
{
    PlayerOnAScene scene;
    // Columns -50 to 149 and rows 150 to 249 are asked for; inside 300 × 200 there remain columns
    // 0 to 149 and rows 150 to 199, that is 150 × 50 at (0, 150).
    scene.player.play({RewardSequence::Stone, QRect(-50, 150, 200, 100), 1, {}, {}, {}});
    scene.timers.advance(50);
    ASSERT_TRUE(scene.player.overlay());
    EXPECT_EQ(scene.player.overlay()->topLeft, QPoint(0, 150));
    EXPECT_EQ(scene.player.overlay()->picture.size(), QSize(150, 50));
    // Without this the next request would wait behind the stone and could not end at once.
    scene.player.cancel();

    bool finished = false;
    // Even with the fire's 100 extra pixels above, the area would start at row 200, just below the
    // last row of the scene, and column 400 is past its right edge.
    scene.player.play(
        {RewardSequence::Fire, QRect(400, 300, 50, 50), 1, {}, [&finished] { finished = true; }, {}});
    EXPECT_TRUE(finished) << "nothing to play over: over at once";
    EXPECT_FALSE(scene.player.playing());
    EXPECT_FALSE(scene.timers.isRunning(EffectFrameTimer));
}

TEST(RewardPlayer, RequestsPlayInTurnAndACancelDropsThemAll)
{
    PlayerOnAScene scene;
    std::vector<int> ended;
    scene.player.play(
        {RewardSequence::Flash, QRect(10, 10, 50, 50), 1, {}, [&] { ended.push_back(1); }, {}});
    scene.player.play(
        {RewardSequence::Emboss, QRect(10, 10, 50, 50), 1, {}, [&] { ended.push_back(2); }, {}});
    EXPECT_EQ(scene.player.sequence(), RewardSequence::Flash);
    // One flash lasts 300 ms. The same tick that ends it calls its callback and starts the emboss,
    // with no gap between them.
    scene.timers.advance(300);
    EXPECT_EQ(scene.player.sequence(), RewardSequence::Emboss);
    EXPECT_EQ(ended, std::vector<int>{1});
    scene.player.play(
        {RewardSequence::Mist, QRect(10, 10, 50, 50), 1, {}, [&] { ended.push_back(3); }, {}});
    // At this point the emboss is running and the mist is waiting; neither callback may be called.
    scene.player.cancel();
    EXPECT_FALSE(scene.player.overlay());
    // Far more than the 1600 ms of the emboss and the 800 ms of the mist, so anything left in the
    // queue would have shown itself.
    scene.timers.advance(5000);
    EXPECT_EQ(ended, std::vector<int>{1}) << "what was to follow a cancelled reward never comes";
}

TEST(RewardPlayer, CutShortThePicturesStillLetWhatFollowsThemCome)
{
    PlayerOnAScene scene;
    std::vector<int> ended;
    scene.player.play(
        {RewardSequence::Fire, QRect(10, 10, 50, 50), 1, {}, [&] { ended.push_back(1); }, {}});
    scene.player.play(
        {RewardSequence::Mist, QRect(10, 10, 50, 50), 1, {}, [&] { ended.push_back(2); }, {}});
    scene.timers.advance(100);
    // Unlike cancel(), this calls the callbacks of the running fire and of the waiting mist, in
    // their order and before it returns.
    scene.player.cutShort();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    EXPECT_FALSE(scene.player.playing());
    EXPECT_FALSE(scene.player.overlay());
    EXPECT_FALSE(scene.timers.isRunning(EffectFrameTimer));
}

TEST(RewardPlayer, PicturesComeInTurnFittedIntoTheAreaWithoutATakeOfTheScene)
{
    PlayerOnAScene scene;
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::red);
    QImage large(600, 200, QImage::Format_RGB32);
    large.fill(Qt::yellow);
    RewardRequest request;
    request.sequence = RewardSequence::Pictures;
    request.area = QRect(0, 0, 300, 200);
    request.count = 2;
    // The empty picture holds its turn of 300 ms with nothing shown; it is not skipped.
    request.pictures = {small, QImage(), large};
    scene.scene = QImage(); // a take of the scene would find nothing to play over
    scene.player.play(std::move(request));

    std::vector<std::optional<QRect>> shown;
    // Each turn looks first and advances afterwards, so the first picture must be up as soon as
    // play() returns. The looks fall at 0, 300 and so on to 1500 ms, and the last advance reaches
    // 1800 ms, the end.
    for (int frame = 0; frame < 6; ++frame) {
        const std::optional<EffectOverlay>& overlay = scene.player.overlay();
        shown.push_back(overlay ? std::optional(QRect(overlay->topLeft, overlay->picture.size()))
                                : std::nullopt);
        scene.timers.advance(300);
    }
    // Centred; the large one reduced to 300 × 100 with its proportions; a pixel in all round.
    const QRect smallPlace(101, 76, 98, 48);
    // The small one keeps its 100 × 50 at (100, 75), since pictures are not enlarged here. The
    // large one is halved to 300 × 100 at (0, 50). One pixel off each side then gives (101, 76,
    // 98, 48) and (1, 51, 298, 98).
    const QRect largePlace(1, 51, 298, 98);
    EXPECT_EQ(shown, (std::vector<std::optional<QRect>>{smallPlace, std::nullopt, largePlace,
                                                        smallPlace, std::nullopt, largePlace}));
    EXPECT_FALSE(scene.player.playing()) << "two passes of three pictures, 300 ms each";
}
