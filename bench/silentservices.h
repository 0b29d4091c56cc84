// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"
#include "platform/soundplayer.h"
#include "platform/timerhost.h"
#include "speech/speechengine.h"

// Services that do nothing, so that a benchmark measures the program's own work: no message box
// waits for an answer, no timer ticks, no sound or speech is made.
class SilentMessages final : public platform::MessageBoxes {
public:
    void showMessage(const QString&) override {}
    void showNotice(const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
};

class IdleTimers final : public platform::TimerHost {
public:
    void setTickHandler(TickHandler) override {}
    void start(int, int) override {}
    void kill(int) override {}
    bool isRunning(int) const override { return false; }
};

class SilentSounds final : public platform::SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
};

class SilentSpeech : public SpeechEngine {
public:
    void speak(std::string_view) override {}
    void purge() override {}
    void waitUntilDone() override {}
    std::vector<VoiceInfo> voices() const override { return {{"French (France)", "roa/fr", "fr-fr"}}; }
    void selectVoice(std::string_view) override {}
    void setRate(int) override {}
    void setVolume(int) override {}
};
