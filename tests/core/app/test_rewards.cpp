// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rewards.h"
#include "board/boardoperations.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "view/soundeffects.h"

#include <gtest/gtest.h>
#include <set>
#include <QPainter>

namespace
{

// The program core with the cells of a written dictation item as the reward's area.
struct RewardedProgram {
    // The order of these three matters, as members are initialised in the order they are declared:
    // the program needs the folder, and the reference needs the program.
    TempFolder folder;
    TestProgram test{folder.path()};
    Program& program = *test.program;

    RewardedProgram()
    {
        // Set before the start, as no item is really written in these tests and the rewards need a
        // place to play over.
        program.state().celebration.placedBounds = {480, 640, 150, 190};
        program.start();
        test.timers->advance(600); // the deferred start-up
    }

    // Paints what the window would show at this moment, a running effect included, into an image
    // of the window's size.
    QImage frame() const
    {
        QImage image(program.state().board.clientSize, QImage::Format_RGB32);
        QPainter painter(&image);
        program.drawFrame(painter);
        return image;
    }

    std::vector<std::string> soundNames() const
    {
        std::vector<std::string> names;
        for (const auto& path : *test.soundsPlayed) {
            names.push_back(path.filename().string());
        }
        return names;
    }
};

} // namespace

TEST(Rewards, DictationItemsGetTheSixPicturesInTurnWithTheirSounds)
{
    RewardedProgram rewarded;
    std::vector<RewardSequence> played;
    int followed = 0;
    // Seven items for six pictures: the last one shows that the cycle goes back to the fire.
    for (int item = 0; item < 7; ++item) {
        rewarded.program.rewards().dictationItemWritten([&followed] { ++followed; });
        // Asserted before the value is read, since the sequence is empty when nothing plays.
        ASSERT_TRUE(rewarded.program.rewardPlayer().sequence());
        played.push_back(*rewarded.program.rewardPlayer().sequence());
        // Longer than a picture lasts (the fire takes 2.5 s), so each one is over and its
        // congratulation called before the next item comes.
        rewarded.test.timers->advance(3000);
    }
    using enum RewardSequence;
    EXPECT_EQ(played, (std::vector{Fire, Stone, Mist, Flash, Diffuse, Emboss, Fire}));
    EXPECT_EQ(followed, 7) << "the congratulation follows each picture";
    // Four sounds for seven pictures: the fire, heard twice, the stone and the mist have one,
    // while the flash, the diffusion and the embossing are silent.
    EXPECT_EQ(rewarded.soundNames(), (std::vector<std::string>{"chemin\u00e9e.wav", "caillou.wav",
                                                               "brume.wav", "chemin\u00e9e.wav"}));
}

TEST(Rewards, WithoutVisualEffectsTheCycleStaysAndTheCongratulationComesAtOnce)
{
    RewardedProgram rewarded;
    // The first switch is for the sounds, the second for the visual effects.
    rewarded.program.settingsChoices().setEffectsMuted(false, true);
    bool followed = false;
    rewarded.program.rewards().dictationItemWritten([&followed] { followed = true; });
    // No timer has been advanced, so the function was called within dictationItemWritten() itself.
    EXPECT_TRUE(followed);
    EXPECT_FALSE(rewarded.program.rewardPlayer().playing());
    // The skipped picture does not use up its turn: once the effects are back, the next item would
    // start with the first one.
    EXPECT_EQ(rewarded.program.state().celebration.effectCycle, 0);

    rewarded.program.rewards().fixedExerciseSolved();
    EXPECT_FALSE(rewarded.program.rewardPlayer().playing());
}

TEST(Rewards, SoundsFollowTheSoundSwitches)
{
    RewardedProgram rewarded;
    rewarded.program.settingsChoices().setEffectsMuted(true, false);
    rewarded.program.rewards().dictationItemWritten([] {});
    EXPECT_TRUE(rewarded.program.rewardPlayer().playing()) << "the picture plays, silent";
    // Ends the silent picture, so that the second half starts with nothing playing.
    rewarded.program.rewards().cancel();
    rewarded.program.settingsChoices().setEffectsMuted(false, false);
    rewarded.program.command(CommandIcon::Sound); // "Couper le son"
    rewarded.program.rewards().dictationItemWritten([] {});
    // Covers both halves: the muted effects first, then the sound switched off as a whole.
    EXPECT_TRUE(rewarded.soundNames().empty());
}

TEST(Rewards, PlaySoundGoesThroughTheSwitchesToTheSoundFolder)
{
    TempFolder folder;
    TestProgram test(folder.path());
    test.program->rewards().playSound(TrashSound);
    // Switched off between the two calls, so that the single sound recorded must be the first.
    test.program->state().display.soundOn = 0;
    test.program->rewards().playSound(ApplauseSound);
    ASSERT_EQ(test.soundsPlayed->size(), 1U);
    EXPECT_EQ(test.soundsPlayed->front(),
              std::filesystem::path(LEXIBLOC_APP_DIR) / "sons" / "trash.wav");
}

// In a window of 400 × 300 the exercise's reward plays over (100, 135)-(300, 225): water
// 50 pixels beyond it, fire with 100 pixels above it for the flames.
TEST(Rewards, AnExerciseRewardPlaysWaterOrFireOverTheMiddleOfTheWindow)
{
    std::set<RewardSequence> seen;
    // The seed decides which reward comes, so new programs are tried with seeds 1 to 19 until both
    // have been seen.
    for (std::uint32_t seed = 1; seen.size() < 2 && seed < 20; ++seed) {
        TempFolder folder;
        TestProgram test(folder.path(), nullptr, seed);
        test.program->resize(QSize(400, 300), false);
        test.program->rewards().fixedExerciseSolved();
        const std::optional<RewardSequence> sequence = test.program->rewardPlayer().sequence();
        ASSERT_TRUE(sequence);
        // The overlay is looked at after a first tick.
        test.timers->advance(50);
        const std::optional<EffectOverlay>& overlay = test.program->rewardPlayer().overlay();
        ASSERT_TRUE(overlay);
        const QRect area(overlay->topLeft, overlay->picture.size());
        if (*sequence == RewardSequence::Stone) {
            // The area grown by 50 on each side runs from (50, 85) to (350, 275). A QRect made
            // from two points includes its last one, hence 349 and 274.
            EXPECT_EQ(area, QRect(QPoint(50, 85), QPoint(349, 274)));
        } else {
            EXPECT_EQ(*sequence, RewardSequence::ShortFire);
            // Just the top moves, from 135 up to 35; the last pixel is again one less than the
            // area's end.
            EXPECT_EQ(area, QRect(QPoint(100, 35), QPoint(299, 224)));
        }
        seen.insert(*sequence);
    }
    EXPECT_EQ(seen.size(), 2U) << "both rewards come up";
}

TEST(Rewards, AFoundHiddenWordFlashesOnce)
{
    RewardedProgram rewarded;
    // Covers x from 200 to 360 and y from 90 to 130, so the pixel at (210, 100) compared below
    // lies inside it.
    rewarded.program.state().celebration.effectArea = {200, 360, 90, 130};
    // Started by hand, so that the flash can be tested without playing a whole word search.
    rewarded.test.timers->start(HiddenWordEffectTimer, 50);
    rewarded.test.timers->advance(50);
    EXPECT_EQ(rewarded.program.rewardPlayer().sequence(), RewardSequence::Flash);
    const QImage flashed = rewarded.frame();
    // The same scene from a second program without any effect, to have the colours before the
    // inversion.
    const QImage scene = [&] {
        RewardedProgram plain;
        return plain.frame();
    }();
    // The mask drops the top byte, which holds no colour and would be inverted too. A white pixel,
    // 0xFFFFFF, must have become 0x000000.
    EXPECT_EQ(flashed.pixel(210, 100) & 0xFFFFFF, ~scene.pixel(210, 100) & 0xFFFFFF)
        << "painting shows the inverted picture";
    // Far more than one further tick: the timer must not start a second flash.
    rewarded.test.timers->advance(300);
    EXPECT_FALSE(rewarded.program.rewardPlayer().playing());
    EXPECT_TRUE(rewarded.soundNames().empty());
}

TEST(Rewards, TheChildGoesOnWhileAPicturePlaysAndASwitchEndsIt)
{
    RewardedProgram rewarded;
    rewarded.program.rewards().dictationItemWritten([] {}); // fire: 2.5 s
    ProgramState& s = rewarded.program.state();
    const int tiles = s.tileSet.tileCount;
    const Tile& key = s.tileSet.tiles[0];
    const QPoint centre(key.x + key.width / 2, key.y + key.height / 2);
    rewarded.program.press(centre, Qt::LeftButton);
    // The key stays where it is and a new tile comes into the hand, hence one more.
    EXPECT_EQ(s.tileSet.tileCount, tiles + 1) << "the click is taken";
    const QPoint cell = cellRect(s.board, 0, 0).center();
    rewarded.program.move(cell, Qt::LeftButton);
    rewarded.program.release(cell);
    EXPECT_TRUE(rewarded.program.rewardPlayer().playing());

    // The picture's own ticks do not hurry the tiles flying home.
    rewarded.program.command(CommandIcon::ClearAll);
    ASSERT_GT(s.tileSet.tileCount, s.tileSet.keyCount);
    // The keys take the first keyCount places, so this is the first tile that is not a key. The
    // assertion above makes sure that there is one.
    Tile& flying = s.tileSet.tiles[static_cast<size_t>(s.tileSet.keyCount)];
    const int x = flying.x;
    // One tick of the picture's timer alone. If it moved the tiles as well, they would fly faster
    // while a picture plays.
    rewarded.program.tick(EffectFrameTimer);
    EXPECT_EQ(flying.x, x);

    rewarded.program.command(CommandIcon::ModuleMath);
    EXPECT_FALSE(rewarded.program.rewardPlayer().playing());
    // The overlay must go too, or the last picture would still be painted over the new module.
    EXPECT_FALSE(rewarded.program.rewardPlayer().overlay());
}
