// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingspeechengine.h"

#include <chrono>

// Logs each text under the lock of the shared log, then passes the call on to the wrapped engine
// when there is one. Plain and followed speech and phoneme speech all go through record, which
// blocks the calling thread while its text is the held one; another thread steers this with hold,
// waitForTexts and release. Voice, rate and volume are kept as plain members outside that lock.
RecordingSpeechEngine::RecordingSpeechEngine(std::unique_ptr<SpeechEngine> real)
    : real(std::move(real))
{
}

void RecordingSpeechEngine::speak(std::string_view utf8Text)
{
    speakFollowed(utf8Text, {}, {});
}

void RecordingSpeechEngine::record(std::string_view utf8Text, bool phonemes)
{
    std::unique_lock guard(log->lock);
    log->handed.emplace_back(utf8Text);
    if (phonemes) {
        log->handedWithPhonemes.emplace_back(utf8Text);
    }
    log->changed.notify_all();
    // The text is logged and announced before this wait, so waitForTexts can return while the
    // speaking thread still stands here. With no held text the comparison is true for every text,
    // even an empty one, and the wait ends at once.
    log->changed.wait(guard, [&] { return utf8Text != log->heldText; });
}

void RecordingSpeechEngine::speakFollowed(std::string_view utf8Text, WordHeard onWord,
                                          PhonemeHeard onPhoneme)
{
    record(utf8Text, false);
    if (real) {
        real->speakFollowed(utf8Text, std::move(onWord), std::move(onPhoneme));
    }
}

void RecordingSpeechEngine::speakPhonemes(std::string_view utf8Text, WordHeard onWord,
                                          PhonemeHeard onPhoneme)
{
    record(utf8Text, true);
    if (real) {
        real->speakPhonemes(utf8Text, std::move(onWord), std::move(onPhoneme));
    }
}

void RecordingSpeechEngine::purge()
{
    if (real) {
        real->purge();
    }
}

void RecordingSpeechEngine::waitUntilDone()
{
    if (real) {
        real->waitUntilDone();
    }
}

std::vector<VoiceInfo> RecordingSpeechEngine::voices() const
{
    return real ? real->voices() : std::vector<VoiceInfo>{};
}

void RecordingSpeechEngine::selectVoice(std::string_view identifier)
{
    voice = identifier;
    if (real) {
        real->selectVoice(identifier);
    }
}

void RecordingSpeechEngine::setRate(int value)
{
    rate = value;
    if (real) {
        real->setRate(value);
    }
}

void RecordingSpeechEngine::setVolume(int value)
{
    volume = value;
    if (real) {
        real->setVolume(value);
    }
}

void RecordingSpeechEngine::hold(std::string text)
{
    std::lock_guard guard(log->lock);
    log->heldText = std::move(text);
}

void RecordingSpeechEngine::release()
{
    std::lock_guard guard(log->lock);
    log->heldText.reset();
    log->changed.notify_all();
}

std::vector<std::string> RecordingSpeechEngine::waitForTexts(std::size_t count)
{
    std::unique_lock guard(log->lock);
    // The outcome of the wait is dropped: after 20 seconds the list is returned as it stands,
    // perhaps shorter than `count`.
    log->changed.wait_for(guard, std::chrono::seconds(20),
                          [&] { return log->handed.size() >= count; });
    return log->handed;
}

std::vector<std::string> RecordingSpeechEngine::texts()
{
    std::lock_guard guard(log->lock);
    return log->handed;
}
