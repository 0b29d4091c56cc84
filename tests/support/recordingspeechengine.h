// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/speechengine.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// Logs every text and setting it is handed and passes them on to a real engine when it has
// one. It can hold one text at its door, so that the texts behind it stay in the worker's queue.
class RecordingSpeechEngine final : public SpeechEngine
{
public:
    explicit RecordingSpeechEngine(std::unique_ptr<SpeechEngine> real = nullptr);

    void speak(std::string_view utf8Text) override;
    void speakFollowed(std::string_view utf8Text, WordHeard onWord,
                       PhonemeHeard onPhoneme) override;
    void speakPhonemes(std::string_view utf8Text, WordHeard onWord,
                       PhonemeHeard onPhoneme) override;
    void purge() override;
    void waitUntilDone() override;
    std::vector<VoiceInfo> voices() const override;
    void selectVoice(std::string_view identifier) override;
    void setRate(int rate) override;
    void setVolume(int volume) override;

    void hold(std::string text);
    void release();
    // Waits (a few seconds at most) until `count` texts have arrived; returns all of them.
    std::vector<std::string> waitForTexts(std::size_t count);
    std::vector<std::string> texts();

    // What reached the engine, readable after the engine is gone.
    struct Log {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<std::string> handed;
        std::vector<std::string> handedWithPhonemes; // those of `handed` read with phoneme input
        std::optional<std::string> heldText;
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    std::string voice;
    int rate = 0;
    int volume = 100;

private:
    void record(std::string_view utf8Text, bool phonemes);

    std::unique_ptr<SpeechEngine> real;
};
