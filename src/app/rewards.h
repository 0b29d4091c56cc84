// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Program;

// What each reward timer plays, and where.

// A hidden word found: one flash over it.
void rewardHiddenWord(Program& program);

// A fixed exercise solved: water or fire, at random, over the middle of the window.
void rewardFixedExercise(Program& program);

// A dictation item written: the next picture of the six-step cycle over its cells, then
// `afterwards` (at once while the visual effects are switched off).
void rewardDictation(Program& program, std::function<void()> afterwards);
