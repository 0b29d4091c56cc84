// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rewards.h"

#include "app/program.h"

#include <random>

namespace
{

QRect fromEdges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

constexpr int WaterMargin = 50;

} // namespace

void rewardHiddenWord(Program& program)
{
    const EffectArea& area = program.state().celebration.effectArea;
    program.playReward({RewardSequence::Flash,
                        fromEdges(area.left, area.top, area.right, area.bottom),
                        1,
                        {},
                        {},
                        {}});
}

void rewardFixedExercise(Program& program)
{
    const ProgramState& s = program.state();
    if (s.display.visualEffectsMuted) {
        return;
    }
    const QSize client = s.board.clientSize;
    const int left = static_cast<int>(0.25 * client.width());
    const int right = static_cast<int>(0.75 * client.width());
    const int top = static_cast<int>(0.45 * client.height());
    const int bottom = static_cast<int>(0.75 * client.height());
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area = fromEdges(left, top, right, bottom);
    if (std::uniform_int_distribution<int>(0, 1)(program.random()) == 0) {
        program.playReward({RewardSequence::Stone,
                            area.adjusted(-WaterMargin, -WaterMargin, WaterMargin, WaterMargin),
                            1,
                            program.rewardSound("caillou.wav"),
                            {},
                            {}});
    } else {
        program.playReward(
            {RewardSequence::ShortFire, area, 1, program.rewardSound("chemin\u00e9e.wav"), {}, {}});
    }
}

void rewardDictation(Program& program, std::function<void()> afterwards)
{
    CelebrationState& celebration = program.state().celebration;
    if (program.state().display.visualEffectsMuted) {
        afterwards();
        return;
    }
    const PlacedBounds& bounds = celebration.placedBounds;
    const QRect cells = fromEdges(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY);
    const QRect grown = cells.adjusted(-WaterMargin, -WaterMargin, WaterMargin, WaterMargin);
    if (celebration.effectCycle < 0 || celebration.effectCycle > 5) {
        celebration.effectCycle = 0;
    }
    RewardRequest request;
    request.finished = std::move(afterwards);
    switch (celebration.effectCycle) {
    case 0:
        request.sequence = RewardSequence::Fire;
        request.area = cells;
        request.sound = program.rewardSound("chemin\u00e9e.wav");
        break;
    case 1:
        request.sequence = RewardSequence::Stone;
        request.area = grown;
        request.sound = program.rewardSound("caillou.wav");
        break;
    case 2:
        request.sequence = RewardSequence::Mist;
        request.area = grown;
        request.sound = program.rewardSound("brume.wav");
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
    program.playReward(std::move(request));
}
