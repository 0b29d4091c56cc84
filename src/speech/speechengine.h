// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct VoiceInfo {
    std::string name;       // for people: "French (France)"
    std::string identifier; // what selectVoice takes: "roa/fr"
    std::string language;   // lower case: "fr-fr"
};

// The synthesiser behind the speech worker. A text handed to speak() is queued behind the ones
// before it and spoken without the caller waiting for the sound; the settings apply from the
// next text on. Every operation may be called from any thread.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    virtual void speak(std::string_view utf8Text) = 0;
    // Called, from any thread, as each word of a text starts to be heard: the index of the
    // word's first character in the text (characters, not bytes); -1 once the text has been
    // heard to its end. A purge drops the calls still to come.
    using WordHeard = std::function<void(int characterIndex)>;
    // Called, from any thread, as each phoneme starts to be heard: the index of its word's first
    // character, as for WordHeard, and the phoneme in espeak-ng's IPA ("ʃ", "ɑ̃"). It comes after
    // its word's own call. A purge drops the calls still to come.
    using PhonemeHeard = std::function<void(int characterIndex, std::string_view phoneme)>;
    // As speak(), telling `onWord` and `onPhoneme` (either may be empty) where the voice is. An
    // engine that cannot tell only speaks.
    virtual void speakFollowed(std::string_view utf8Text, WordHeard onWord, PhonemeHeard onPhoneme)
    {
        static_cast<void>(onWord);
        static_cast<void>(onPhoneme);
        speak(utf8Text);
    }
    // As speakFollowed, reading what stands between "[[" and "]]" as the engine's phonemes. Only
    // the pronunciation table's own corrections may come here: a child's text never holds "[[".
    // An engine without phoneme input speaks the text as it stands.
    virtual void speakPhonemes(std::string_view utf8Text, WordHeard onWord, PhonemeHeard onPhoneme)
    {
        speakFollowed(utf8Text, std::move(onWord), std::move(onPhoneme));
    }
    // Silences the voice: the text being spoken and everything queued, buffered audio included.
    // Once it returns, nothing handed over before it is heard any more.
    virtual void purge() = 0;
    // Returns once everything handed to speak() so far has been heard.
    virtual void waitUntilDone() = 0;

    virtual std::vector<VoiceInfo> voices() const = 0;
    // An empty or unknown identifier selects the engine's default voice.
    virtual void selectVoice(std::string_view identifier) = 0;
    // -10 (slowest) to 10 (fastest), 0 the engine's normal rate.
    virtual void setRate(int rate) = 0;
    // 0 (silent) to 100 (the engine's normal level).
    virtual void setVolume(int volume) = 0;
};
