// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programservices.h"
#include "platform/messageboxes.h"
#include "platform/timerhost.h"
#include "state/programstate.h"

#include <random>

class BoardVoice;
class Rewards;

// What a screen mode works with: the state, and the program's services it lends, each small
// and separate, never the program itself.
struct ModeServices {
    ProgramState& state;
    platform::TimerHost& timers;
    platform::MessageBoxes& messages;
    std::mt19937& random;
    BoardVoice& voice;
    Rewards& rewards;
    PanelRequests& panels;
    ProgressRecording& progress;
};
