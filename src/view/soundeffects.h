// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ProgramState;

namespace platform {
class SoundPlayer;
}

// The numbered sound effects of the "sons" folder; the numbers are those the modules pass.
enum SoundEffect {
    TrashSound = 0,         // "trash.wav": clear all
    ApplauseSound = 1,      // "applaud.wav": puzzle completed
    PuzzleScatterSound = 2, // "cassepuzzle.wav": puzzle scattered
    PuzzleMusicSound = 4,   // "musiquepuzzle.wav": entering the puzzle module
};

// The file of an effect number, null for a number without one.
const char* soundEffectFileName(int number);

// Plays the effect unless the sound is off, or the "Supprimer les bruitages" box that governs
// the current module is checked (the puzzle panel's in the puzzle module, the configuration
// panel's elsewhere). Returns at once; a new effect cuts the one playing.
void playSound(const ProgramState& state, platform::SoundPlayer& player, int number);
