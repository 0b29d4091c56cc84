// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/audiosink.h"
#include "speech/speechengine.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

// espeak-ng in its synchronous mode: a text is synthesised on the calling thread, far faster than
// it is spoken, and its samples queue up in the sink. So speak() returns after a few
// milliseconds, the sink holds the voice's backlog, and purge() can drop all of it.
class EspeakEngine final : public SpeechEngine
{
public:
    // What becomes of the pause the library puts before each text (see leadingsilence.h).
    enum class LeadingSilence { Cut, Kept };

    // Null when the library or its voice data cannot be set up: the program then has no voice.
    static std::unique_ptr<EspeakEngine> create(std::unique_ptr<AudioSink> sink,
                                                LeadingSilence leading = LeadingSilence::Cut);
    ~EspeakEngine() override;

    void speak(std::string_view utf8Text) override;
    // Word by word and phoneme by phoneme as the sink plays them, from the library's events.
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

    // The rate scale of the interface, -10..10, as espeak-ng's words per minute.
    static int wordsPerMinute(int rate);

    struct Settings {
        std::string voiceIdentifier; // empty: the library's default voice
        int wordsPerMinute = 175;
        int volume = 100; // percent of the library's normal level
        bool operator==(const Settings&) const = default;
    };

private:
    friend struct SynthesisRun;

    EspeakEngine(std::unique_ptr<AudioSink> sink, int sampleRate, LeadingSilence leading);
    // `flags` adds espeak-ng's espeakPHONEMES or nothing to its UTF-8 input.
    void synthesise(std::string_view utf8Text, WordHeard onWord, PhonemeHeard onPhoneme,
                    unsigned int flags);
    // False once the text's run has been purged: the synthesis then stops. `mark`, if any, goes
    // to the sink behind the samples.
    bool deliverSamples(std::span<const std::int16_t> samples, std::uint64_t runGeneration,
                        std::function<void()> mark = {});

    std::unique_ptr<AudioSink> sink;
    const LeadingSilence leadingSilence;
    mutable std::mutex lock; // guards everything below; a write to the sink happens under it,
                             // so no sample of a purged text can follow the purge
    std::condition_variable synthesisEnded;
    std::uint64_t generation = 0; // advanced by every purge
    int runningSyntheses = 0;
    Settings settings;
};
