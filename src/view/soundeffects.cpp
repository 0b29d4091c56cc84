// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/soundeffects.h"

#include "state/programstate.h"
#include "platform/soundplayer.h"

// Maps effect numbers to file names and plays the matching file from the "sons" folder.
// `playSound` looks the name up first, so a number without a file, such as 3, does nothing.
const char* soundEffectFileName(int number)
{
    switch (number) {
    case TrashSound:
        return "trash.wav";
    case ApplauseSound:
        return "applaud.wav";
    case PuzzleScatterSound:
        return "cassepuzzle.wav";
    case PuzzleMusicSound:
        return "musiquepuzzle.wav";
    default:
        return nullptr;
    }
}

void playSound(const ProgramState& state, platform::SoundPlayer& player, int number)
{
    const char* fileName = soundEffectFileName(number);
    if (fileName == nullptr || state.display.soundOn == 0) {
        return;
    }
    // Only one of the two mute settings counts at a time: the general one has no effect in the
    // puzzle.
    const int effectsMuted = state.module == Module::Puzzle ? state.display.puzzleEffectsMuted
                                                          : state.display.effectsMuted;
    if (effectsMuted != 0) {
        return;
    }
    player.play(state.paths.assetFolder / "sons" / fileName);
}
