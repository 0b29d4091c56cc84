// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/speechengine.h"
#include "state/voicetable.h"

#include <vector>

struct ProgramState;
class SpeechWorker;

// Start-up values, before the settings file gives the user's own.
constexpr int StartupSpeechRate = -4;
constexpr int StartupSpeechVolume = 60;

// French voices first, then the others in the engine's order, at most MaxVoices in all: the cap
// must never cost the program its French voice.
VoiceTable buildVoiceTable(const std::vector<VoiceInfo>& voices);

struct StartupVoiceChoice {
    int index = 0;
    int frenchVoiceFound = 0;
};

// A voice named "...irgin..." wins, then the last "...ortense..." (both kept for systems that
// carry such voices); otherwise French (France), any French voice, or the first one.
StartupVoiceChoice chooseStartupVoice(const VoiceTable& voices);

// Fills the voice table from the engine and applies the start-up voice. When it leaves
// `frenchVoiceFound` at 0, the caller offers to install voices.
void PopulateVoices(ProgramState& state, SpeechWorker& speechWorker);

// Selects a voice of the table; the start-up flag gives it the start-up rate and volume instead
// of the panel's. An index outside the table does nothing.
void ApplyVoice(ProgramState& state, SpeechWorker& speechWorker, int index, bool startup);

// The rate as the panel holds it, boosted for the voices that read slowly.
void ApplySpeechRate(const VoiceTable& voices, SpeechWorker& speechWorker, int panelRate);
