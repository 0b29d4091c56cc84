// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "effects/rewardplayer.h"
#include "platform/soundplayer.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

// The sounds and reward pictures the modes play, subject to the sound and effect switches:
// what each reward timer plays, and where.
class Rewards
{
public:
    Rewards(ProgramState& state, RewardPlayer& player, platform::SoundPlayer& sounds,
            std::mt19937& random)
        : state(state), player(player), sounds(sounds), random(random)
    {
    }

    // A numbered effect of the "sons" folder.
    void playSound(int number);
    // A reward sequence over the scene; it plays after those already under way.
    void play(RewardRequest request);
    // Ends the reward playing and those waiting, without what was to follow them.
    void cancel();
    // The sequence on screen, none when nothing plays.
    std::optional<RewardSequence> playing() const { return player.sequence(); }

    // A hidden word found: one flash over it.
    void hiddenWordFound();
    // A fixed exercise solved: water or fire, at random, over the middle of the window.
    void fixedExerciseSolved();
    // A dictation item written: the next picture of the six-step cycle over its cells, then
    // `afterwards` (at once while the visual effects are switched off).
    void dictationItemWritten(std::function<void()> afterwards);

private:
    // A reward's sound from the "sons" folder, or none while the sound or the sound effects
    // are switched off.
    std::filesystem::path rewardSound(const char* fileName) const;

    ProgramState& state;
    RewardPlayer& player;
    platform::SoundPlayer& sounds;
    std::mt19937& random;
};
