// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rewards.h"

#include "view/soundeffects.h"

namespace
{

// Turns a child's successes into reward requests, choosing the sequence, area and sound from the
// program state before handing them to the player. Sound and visuals are muted separately: a muted
// sound becomes an empty path and the show goes on, while visualEffectsMuted skips the shows for
// fixed exercises and dictation. The dictation's place in its cycle lives in the shared
// celebration state, so it carries over from one item to the next.
QRect fromEdges(int left, int top, int right, int bottom)
{
    // QRect takes a width and a height: edges 10 and 60 give a width of 50, covering pixels 10 to
    // 59.
    return {left, top, right - left, bottom - top};
}

// Added on all four sides for Stone and Mist: a 200 x 100 area becomes 300 x 200.
constexpr int WaterMargin = 50;

} // namespace

void Rewards::playSound(int number)
{
    ::playSound(state, sounds, number);
}

void Rewards::play(RewardRequest request)
{
    player.play(std::move(request));
}

void Rewards::cancel()
{
    player.cancel();
}

std::filesystem::path Rewards::rewardSound(const char* fileName) const
{
    if (!state.display.soundOn || state.display.effectsMuted) {
        return {};
    }
    return state.paths.assetFolder / "sons" / fileName;
}

void Rewards::hiddenWordFound()
{
    const EffectArea& area = state.celebration.effectArea;
    play({RewardSequence::Flash,
          fromEdges(area.left, area.top, area.right, area.bottom),
          1,
          {},
          {},
          {}});
}

void Rewards::fixedExerciseSolved()
{
    const ProgramState& s = state;
    if (s.display.visualEffectsMuted) {
        return;
    }
    const QSize client = s.board.clientSize;
    // A 1000 x 800 client gives left 250, right 750, top 360 and bottom 600.
    const int left = static_cast<int>(0.25 * client.width());
    const int right = static_cast<int>(0.75 * client.width());
    const int top = static_cast<int>(0.45 * client.height());
    const int bottom = static_cast<int>(0.75 * client.height());
    // In a tiny client the truncated edges can meet: a width of 1 gives 0 for both.
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area = fromEdges(left, top, right, bottom);
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        play({RewardSequence::Stone,
              area.adjusted(-WaterMargin, -WaterMargin, WaterMargin, WaterMargin),
              1,
              rewardSound("caillou.wav"),
              {},
              {}});
    } else {
        play({RewardSequence::ShortFire, area, 1, rewardSound("chemin\u00e9e.wav"), {}, {}});
    }
}

void Rewards::dictationItemWritten(std::function<void()> afterwards)
{
    CelebrationState& celebration = state.celebration;
    if (state.display.visualEffectsMuted) {
        // The caller's next step must run even without a show, so it is called at once.
        afterwards();
        return;
    }
    const PlacedBounds& bounds = celebration.placedBounds;
    const QRect cells = fromEdges(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY);
    const QRect grown = cells.adjusted(-WaterMargin, -WaterMargin, WaterMargin, WaterMargin);
    // After the sixth effect the counter stands at 6, and the next item starts again at 0. The
    // default case below therefore only ever means 5.
    if (celebration.effectCycle < 0 || celebration.effectCycle > 5) {
        celebration.effectCycle = 0;
    }
    RewardRequest request;
    request.finished = std::move(afterwards);
    switch (celebration.effectCycle) {
    case 0:
        request.sequence = RewardSequence::Fire;
        request.area = cells;
        request.sound = rewardSound("chemin\u00e9e.wav");
        break;
    case 1:
        request.sequence = RewardSequence::Stone;
        request.area = grown;
        request.sound = rewardSound("caillou.wav");
        break;
    case 2:
        request.sequence = RewardSequence::Mist;
        request.area = grown;
        request.sound = rewardSound("brume.wav");
        break;
    case 3:
        request.sequence = RewardSequence::Flash;
        request.area = cells;
        request.count = 6;
        break;
    case 4:
        request.sequence = RewardSequence::Diffuse;
        request.area = cells;
        break;
    default:
        request.sequence = RewardSequence::Emboss;
        request.area = cells;
        break;
    }
    ++celebration.effectCycle;
    play(std::move(request));
}
