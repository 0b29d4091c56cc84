// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng 1.51 has no [ɥ] of its own: "nuit" comes out of it as [n y i]. What the child hears
// decides whether that is one syllable or two, so the length of that "y" in the sound is what is
// checked here: a glide into the vowel after it, not a vowel of its own.
#include "phonetics/builtinpronunciations.h"
#include "pronunciationlist.h"

#include <espeak-ng/speak_lib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

const std::string listPath = LEXIBLOC_TEST_DATA_DIR "/pronunciation/liste.tsv";

struct HeardPhoneme {
    std::string name;
    int sample = 0;
};

std::vector<HeardPhoneme>* heardPhonemes = nullptr;

int onSamples(short*, int, espeak_EVENT* events)
{
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_PHONEME && heardPhonemes != nullptr) {
            heardPhonemes->push_back(
                {std::string(event->id.string, strnlen(event->id.string, sizeof event->id.string)),
                 event->sample});
        }
    }
    return 0;
}

class Glides : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                       espeakINITIALIZE_PHONEME_EVENTS);
        if (sampleRate > 0 && espeak_SetVoiceByName("fr") == EE_OK) {
            espeak_SetSynthCallback(onSamples);
        } else {
            sampleRate = 0;
        }
    }

    // The phonemes of `utf8Text` as the program's voice says it, corrections included, each
    // with the sample it starts at; the last one is the silence after the text.
    static std::vector<HeardPhoneme> heard(const std::string& utf8Text)
    {
        const PronouncedText pronounced = builtInPronunciations().apply(utf8Text);
        std::vector<HeardPhoneme> phonemes;
        heardPhonemes = &phonemes;
        espeak_Synth(pronounced.text.c_str(), pronounced.text.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | (pronounced.hasPhonemes ? espeakPHONEMES : 0), nullptr,
                     nullptr);
        espeak_Synchronize();
        heardPhonemes = nullptr;
        return phonemes;
    }

    // The milliseconds of each "y" of the text, with whether a vowel the glide leads into
    // follows it.
    static std::vector<std::pair<double, bool>> lengthsOfY(const std::string& utf8Text)
    {
        const std::vector<HeardPhoneme> phonemes = heard(utf8Text);
        std::vector<std::pair<double, bool>> lengths;
        for (std::size_t at = 0; at + 1 < phonemes.size(); ++at) {
            if (phonemes[at].name == "y") {
                const std::string& next = phonemes[at + 1].name;
                lengths.emplace_back(1000.0 * (phonemes[at + 1].sample - phonemes[at].sample) /
                                         sampleRate,
                                     next == "i" || next == "E~");
            }
        }
        return lengths;
    }

    static inline int sampleRate = 0;
};

// Shorter than any syllable's vowel, and far from the [y] of "nu".
constexpr double LongestGlideMs = 60;
constexpr double ShortestVowelMs = 100;

TEST_F(Glides, EveryListedUiOrUinIsHeardAsOneSyllable)
{
    ASSERT_GT(sampleRate, 0) << "espeak-ng's French voice cannot be set up";
    const PronunciationList list = readPronunciationList(listPath);
    int glides = 0;
    std::string syllablesTooMany;
    for (const PronunciationEntry& entry : list.entries) {
        if (entry.phonemes.find('H') == std::string::npos) {
            continue;
        }
        const auto lengths = lengthsOfY(entry.text);
        if (lengths.empty()) {
            syllablesTooMany += entry.text + ": no [y] heard at all\n";
        }
        for (const auto& [ms, beforeVowel] : lengths) {
            ++glides;
            if (!beforeVowel || ms > LongestGlideMs) {
                syllablesTooMany += entry.text + ": [y] of " + std::to_string(ms) + " ms\n";
            }
        }
    }
    EXPECT_GE(glides, 15);
    EXPECT_TRUE(syllablesTooMany.empty()) << syllablesTooMany;
}

// Were every [y] short, the check above would pass on a voice that swallows its vowels.
TEST_F(Glides, AVowelYIsHeardAsAVowel)
{
    ASSERT_GT(sampleRate, 0) << "espeak-ng's French voice cannot be set up";
    for (const char* word : {"nu", "tu", "rue", "lune", "la lune"}) {
        const auto lengths = lengthsOfY(word);
        ASSERT_EQ(lengths.size(), 1U) << word;
        EXPECT_GE(lengths.front().first, ShortestVowelMs) << word;
    }
}

} // namespace
