// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's timers. The ids are kept from the program's history: the trace file and the
// timer host refer to them by number.
enum TimerId : int {
    AnimationTimer = 1,        // 50 ms: tiles flying, icon feedback
    HoverTimer = 2,            // 500 ms: the hover bubble
    AutoAdvanceTimer = 3,      // the dictation's automatic passage to the next word
    SolutionSpeechTimer = 4,   // 500 ms after the dictation's solution: the item is spoken
    EffectFrameTimer = 5,      // the frames of a reward sequence
    InstallerQuitTimer = 6,    // 500 ms after the voice installer started: the program ends
    WordPickupTimer = 25,      // 700 ms after a press on a placed tile: lift its whole word
    DeferredStartupTimer = 222,
    HiddenWordEffectTimer = 997,    // a hidden word found
    FixedExerciseEffectTimer = 998, // an exercise completed
    DictationEffectTimer = 999,     // a dictation word completed
};
