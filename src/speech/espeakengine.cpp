// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"

#include "common/mbrolavoices.h"
#include "speech/leadingsilence.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

// The user data of one synthesis: the engine it feeds, the purge count it started under, the
// cut of its leading silence, and where its words and phonemes are reported.
struct SynthesisRun {
    EspeakEngine* engine;
    std::uint64_t generation;
    LeadingSilenceCut leadingSilence;
    const SpeechEngine::WordHeard* onWord = nullptr;
    const SpeechEngine::PhonemeHeard* onPhoneme = nullptr;
    long long synthesised = 0; // samples of this text before the current chunk, silence included

    bool deliver(std::span<const std::int16_t> samples, std::function<void()> mark)
    {
        if (engine->leadingSilence == EspeakEngine::LeadingSilence::Cut) {
            samples = leadingSilence.pass(samples);
        }
        return engine->deliverSamples(samples, generation, std::move(mark));
    }

    // What the sink is to call when the audio reaches the event; nothing for an event nobody
    // follows. The library also reports an empty word (position 0) at the end of some texts.
    std::function<void()> markFor(const espeak_EVENT& event) const
    {
        if (event.text_position <= 0) {
            return {};
        }
        const int word = event.text_position - 1;
        if (event.type == espeakEVENT_WORD && onWord != nullptr) {
            return [onWord = *onWord, word] { onWord(word); };
        }
        if (event.type == espeakEVENT_PHONEME && onPhoneme != nullptr) {
            // Up to 8 bytes of UTF-8, with no terminating zero when it takes all 8.
            const std::string phoneme(event.id.string,
                                      strnlen(event.id.string, sizeof event.id.string));
            if (!phoneme.empty()) {
                return [onPhoneme = *onPhoneme, word, phoneme] { onPhoneme(word, phoneme); };
            }
        }
        return {};
    }

    // A chunk's events carry their sample numbers: each word's and phoneme's mark goes into the
    // chunk right before its first sample.
    static int onSamples(short* samples, int count, espeak_EVENT* events)
    {
        auto* run = static_cast<SynthesisRun*>(events->user_data);
        const std::span<const std::int16_t> chunk(
            samples, samples != nullptr && count > 0 ? static_cast<std::size_t>(count) : 0);
        std::size_t done = 0;
        bool wanted = true;
        for (const espeak_EVENT* event = events;
             wanted && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
            std::function<void()> mark = run->markFor(*event);
            if (!mark) {
                continue;
            }
            const auto at = static_cast<std::size_t>(std::clamp<long long>(
                event->sample - run->synthesised, static_cast<long long>(done),
                static_cast<long long>(chunk.size())));
            wanted = run->deliver(chunk.subspan(done, at - done), std::move(mark));
            done = at;
        }
        if (wanted) {
            wanted = run->deliver(chunk.subspan(done), {});
        }
        run->synthesised += static_cast<long long>(chunk.size());
        return wanted ? 0 : 1;
    }
};

namespace
{

// Milliseconds of audio per callback: short, so the first sound leaves early and a purge
// stops a long synthesis quickly.
constexpr int SynthesisChunkMs = 20;

// The library keeps one global state and cannot be shut down and set up again in one process,
// so it is set up once and every engine takes turns on it.
struct EspeakLibrary {
    std::mutex lock; // held for each synthesis with its settings
    bool ready = false;
    int sampleRate = 0;
    // Listed when first asked for, at the deferred start-up: reading every voice file takes
    // milliseconds the window should not wait for.
    std::once_flag voicesListed;
    std::vector<VoiceInfo> voices;
    std::optional<EspeakEngine::Settings> applied;
};

std::vector<VoiceInfo> listVoices()
{
    std::vector<VoiceInfo> voices;
    const espeak_VOICE** found = espeak_ListVoices(nullptr);
    for (; found != nullptr && *found != nullptr; ++found) {
        const espeak_VOICE& voice = **found;
        // `languages` is a list of (priority byte, name, NUL); the first name is the main one.
        std::string language = voice.languages != nullptr && voice.languages[0] != '\0'
                                   ? std::string(voice.languages + 1)
                                   : std::string();
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char letter) { return std::tolower(letter); });
        voices.push_back({voice.name, voice.identifier, language});
    }
    // espeak-ng leaves its MBROLA voices out of its list; those that can speak here follow.
    const char* dataPath = nullptr;
    espeak_Info(&dataPath);
    if (dataPath != nullptr) {
        for (const MbrolaVoice& voice : usableFrenchMbrolaVoices(systemMbrolaSearch(dataPath))) {
            voices.push_back({voice.name, voice.identifier, voice.language});
        }
    }
    return voices;
}

void setUpLibrary(EspeakLibrary& library)
{
    // Phoneme events can only be asked for here, in the library's first interface: its
    // espeak_ng_* set-up has no such option in 1.51. IPA names, as the word analysis has them.
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, SynthesisChunkMs, nullptr,
                          espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_PHONEME_IPA |
                              espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) {
        return;
    }
    espeak_SetSynthCallback(SynthesisRun::onSamples);
    library.sampleRate = sampleRate;
    library.ready = true;
}

EspeakLibrary& espeakLibrary()
{
    static EspeakLibrary library;
    static const bool setUp = (setUpLibrary(library), true);
    static_cast<void>(setUp);
    return library;
}

// Not with the library's lock held: the listing takes it, as it changes the library's state.
const std::vector<VoiceInfo>& listedVoices(EspeakLibrary& library)
{
    std::call_once(library.voicesListed, [&library] {
        std::lock_guard guard(library.lock);
        library.voices = listVoices();
    });
    return library.voices;
}

// Called with the library's lock held.
void applySettings(EspeakLibrary& library, const EspeakEngine::Settings& settings)
{
    if (library.applied == settings) {
        return;
    }
    if (settings.voiceIdentifier.empty() ||
        espeak_ng_SetVoiceByName(settings.voiceIdentifier.c_str()) != ENS_OK) {
        espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE);
    }
    // A new voice resets the rate and volume, so both are given again after it.
    espeak_ng_SetParameter(espeakRATE, settings.wordsPerMinute, 0);
    espeak_ng_SetParameter(espeakVOLUME, settings.volume, 0);
    library.applied = settings;
}

} // namespace

std::unique_ptr<EspeakEngine> EspeakEngine::create(std::unique_ptr<AudioSink> sink,
                                                   LeadingSilence leading)
{
    const EspeakLibrary& library = espeakLibrary();
    if (!library.ready || !sink) {
        return nullptr;
    }
    return std::unique_ptr<EspeakEngine>(
        new EspeakEngine(std::move(sink), library.sampleRate, leading));
}

EspeakEngine::EspeakEngine(std::unique_ptr<AudioSink> audioSink, int sampleRate,
                           LeadingSilence leading)
    : sink(std::move(audioSink)), leadingSilence(leading)
{
    sink->start(sampleRate);
}

EspeakEngine::~EspeakEngine()
{
    purge();
}

void EspeakEngine::speak(std::string_view utf8Text)
{
    speakFollowed(utf8Text, {}, {});
}

void EspeakEngine::speakFollowed(std::string_view utf8Text, WordHeard onWord,
                                 PhonemeHeard onPhoneme)
{
    synthesise(utf8Text, std::move(onWord), std::move(onPhoneme), 0);
}

void EspeakEngine::speakPhonemes(std::string_view utf8Text, WordHeard onWord,
                                 PhonemeHeard onPhoneme)
{
    synthesise(utf8Text, std::move(onWord), std::move(onPhoneme), espeakPHONEMES);
}

void EspeakEngine::synthesise(std::string_view utf8Text, WordHeard onWord, PhonemeHeard onPhoneme,
                              unsigned int flags)
{
    std::unique_lock guard(lock);
    SynthesisRun run{
        this, generation, {}, onWord ? &onWord : nullptr, onPhoneme ? &onPhoneme : nullptr};
    const Settings runSettings = settings;
    ++runningSyntheses;
    guard.unlock();
    // Without a voice to speak with, nothing is said, as without the library.
    if (EspeakLibrary& library = espeakLibrary(); !listedVoices(library).empty()) {
        std::lock_guard libraryGuard(library.lock);
        applySettings(library, runSettings);
        const std::string text(utf8Text); // the library reads up to a NUL
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | flags,
                     nullptr, &run);
    }
    if (onWord) {
        deliverSamples({}, run.generation, [onWord] { onWord(-1); });
    }
    guard.lock();
    --runningSyntheses;
    synthesisEnded.notify_all();
}

bool EspeakEngine::deliverSamples(std::span<const std::int16_t> samples,
                                  std::uint64_t runGeneration, std::function<void()> mark)
{
    std::lock_guard guard(lock);
    if (runGeneration != generation) {
        return false;
    }
    if (!samples.empty()) {
        sink->write(samples);
    }
    if (mark) {
        sink->mark(std::move(mark));
    }
    return true;
}

void EspeakEngine::purge()
{
    std::lock_guard guard(lock);
    ++generation;
    sink->purge();
}

void EspeakEngine::waitUntilDone()
{
    {
        std::unique_lock guard(lock);
        synthesisEnded.wait(guard, [this] { return runningSyntheses == 0; });
    }
    sink->waitUntilPlayed();
}

std::vector<VoiceInfo> EspeakEngine::voices() const
{
    return listedVoices(espeakLibrary());
}

void EspeakEngine::selectVoice(std::string_view identifier)
{
    std::lock_guard guard(lock);
    settings.voiceIdentifier = identifier;
}

// Geometric, as listeners hear speed: each step is 3^(1/10), about 11.6 % faster, so +10 is three
// times and -10 a third of the normal 175 words per minute; clamped to the library's 80..450.
int EspeakEngine::wordsPerMinute(int rate)
{
    const double scaled = espeakRATE_NORMAL * std::pow(3.0, rate / 10.0);
    return std::clamp(static_cast<int>(std::lround(scaled)), espeakRATE_MINIMUM,
                      espeakRATE_MAXIMUM);
}

void EspeakEngine::setRate(int rate)
{
    std::lock_guard guard(lock);
    settings.wordsPerMinute = wordsPerMinute(rate);
}

// The library's volume is a percentage of its normal level (0..200); ours stops at normal.
void EspeakEngine::setVolume(int volume)
{
    std::lock_guard guard(lock);
    settings.volume = std::clamp(volume, 0, 100);
}
