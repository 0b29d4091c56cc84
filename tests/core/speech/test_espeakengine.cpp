// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "speech/leadingsilence.h"
#include "support/capturingaudiosink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

// The library's output varies by about 1 % from one reading of a text to the next.
bool aboutAsLong(std::size_t samples, std::size_t expected)
{
    return samples * 100 >= expected * 97 && samples * 100 <= expected * 103;
}

struct CapturedEngine {
    CapturingAudioSink* sink = nullptr; // owned by the engine
    std::unique_ptr<EspeakEngine> engine;

    explicit CapturedEngine(
        EspeakEngine::LeadingSilence leading = EspeakEngine::LeadingSilence::Cut)
    {
        auto capturing = std::make_unique<CapturingAudioSink>();
        sink = capturing.get();
        engine = EspeakEngine::create(std::move(capturing), leading);
        engine->selectVoice("roa/fr");
    }

    CapturingAudioSink::Samples synthesise(std::string_view text)
    {
        const std::size_t before = sink->received().size();
        engine->speak(text);
        const auto all = sink->received();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
};

TEST(EspeakEngine, ListsTheFrenchVoicesWithTheirLanguage)
{
    CapturedEngine captured;
    ASSERT_NE(captured.engine, nullptr);
    const auto voices = captured.engine->voices();
    const auto france = std::find_if(voices.begin(), voices.end(), [](const VoiceInfo& voice) {
        return voice.language == "fr-fr";
    });
    ASSERT_NE(france, voices.end());
    EXPECT_EQ(france->name, "French (France)");
    EXPECT_EQ(france->identifier, "roa/fr");
}

TEST(EspeakEngine, RateScaleIsGeometricAroundTheNormalRateAndClamped)
{
    const struct {
        int rate;
        int wordsPerMinute;
    } cases[] = {{0, 175}, {1, 195}, {-1, 157}, {-4, 113}, {-2, 140}, {10, 450}, {-10, 80}};
    for (const auto& row : cases) {
        EXPECT_EQ(EspeakEngine::wordsPerMinute(row.rate), row.wordsPerMinute) << row.rate;
    }
}

TEST(EspeakEngine, SettingsShapeTheSpeechFromTheNextText)
{
    CapturedEngine captured;
    const std::size_t normal = captured.synthesise("le petit chat dort").size();

    captured.engine->setRate(10);
    EXPECT_LT(captured.synthesise("le petit chat dort").size(), normal * 2 / 3);

    captured.engine->setRate(0);
    captured.engine->setVolume(0);
    // Nothing audible: not even a silence of the text's length goes to the output.
    EXPECT_TRUE(captured.synthesise("le petit chat dort").empty());
}

// Each chunk as the library hands it over; nothing is played.
class ChunkRecordingSink final : public AudioSink
{
public:
    void start(int) override {}
    void write(std::span<const std::int16_t> samples) override
    {
        chunks.emplace_back(samples.begin(), samples.end());
    }
    void mark(std::function<void()> reached) override { reached(); }
    void purge() override {}
    void waitUntilPlayed() override {}

    std::vector<std::vector<std::int16_t>> chunks;
};

// Where each mark falls in the samples written so far; each is reached at once.
class MarkPlacingSink final : public AudioSink
{
public:
    void start(int) override {}
    void write(std::span<const std::int16_t> samples) override { written += samples.size(); }
    void mark(std::function<void()> reached) override
    {
        at = written;
        reached();
    }
    void purge() override {}
    void waitUntilPlayed() override {}

    std::size_t written = 0;
    std::size_t at = 0; // where the mark being reached was placed
};

// Every word's mark comes before its phonemes' marks, in the order of the audio, each phoneme
// told with its word's first character.
TEST(EspeakEngine, PhonemesAreMarkedInTheAudioAfterTheirWord)
{
    const struct {
        const char* text;
        bool phonemeInput;
        std::vector<std::string> marks;
    } cases[] = {
        {"le chapeau", false, {"0", "0 l", "0 ə-", "3", "3 ʃ", "3 a", "3 p", "3 o"}},
        {"[[Sa]], [[po]]", true, {"2", "2 ʃ", "2 a", "10", "10 p", "10 o"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto placing = std::make_unique<MarkPlacingSink>();
        MarkPlacingSink* sink = placing.get();
        auto engine = EspeakEngine::create(std::move(placing));
        engine->selectVoice("roa/fr");
        std::vector<std::string> marks;
        std::vector<std::size_t> positions;
        const SpeechEngine::WordHeard onWord = [&](int word) {
            if (word >= 0) {
                marks.push_back(std::to_string(word));
                positions.push_back(sink->at);
            }
        };
        const SpeechEngine::PhonemeHeard onPhoneme = [&](int word, std::string_view phoneme) {
            if (phoneme != "_") {
                marks.push_back(std::to_string(word) + " " + std::string(phoneme));
                positions.push_back(sink->at);
            }
        };
        if (row.phonemeInput) {
            engine->speakPhonemes(row.text, onWord, onPhoneme);
        } else {
            engine->speakFollowed(row.text, onWord, onPhoneme);
        }
        EXPECT_EQ(marks, row.marks);
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        EXPECT_LT(positions.back(), sink->written);
    }
}

// The library's output differs slightly from one reading to the next, so the cut is checked on
// the very chunks of one reading: what it leaves is that reading minus leading zeros, from the
// first sound on untouched. The engine's own cut output is then checked against it.
TEST(EspeakEngine, OnlyTheSilenceBeforeTheFirstSoundOfEachTextIsCut)
{
    const struct {
        const char* text;
        int volume;
        int leastCutMs; // the pause the library puts there, less a margin
    } cases[] = {{"a", 100, 0},        {"chat", 100, 10},     {"i", 100, 40},
                 {"p", 100, 60},       {"t", 100, 60},        {"l'arbre", 100, 0},
                 {"un chat", 100, 0},  {"fée", 5, 10},        {"Le chat dort. Il rêve.", 100, 0}};
    auto recording = std::make_unique<ChunkRecordingSink>();
    ChunkRecordingSink* chunks = recording.get();
    auto whole = EspeakEngine::create(std::move(recording), EspeakEngine::LeadingSilence::Kept);
    ASSERT_NE(whole, nullptr);
    whole->selectVoice("roa/fr");
    whole->setRate(-4); // the start-up rate, where the pauses are longest
    CapturedEngine cutting;
    cutting.engine->setRate(-4);
    for (const auto& row : cases) {
        chunks->chunks.clear();
        whole->setVolume(row.volume);
        whole->speak(row.text);
        std::vector<std::int16_t> untrimmed;
        std::vector<std::int16_t> trimmed;
        LeadingSilenceCut cut;
        for (const auto& chunk : chunks->chunks) {
            untrimmed.insert(untrimmed.end(), chunk.begin(), chunk.end());
            const auto passed = cut.pass(chunk);
            trimmed.insert(trimmed.end(), passed.begin(), passed.end());
        }
        ASSERT_FALSE(trimmed.empty()) << row.text;
        const auto removed = static_cast<std::ptrdiff_t>(untrimmed.size() - trimmed.size());
        EXPECT_TRUE(std::equal(trimmed.begin(), trimmed.end(), untrimmed.begin() + removed))
            << row.text;
        EXPECT_TRUE(std::all_of(untrimmed.begin(), untrimmed.begin() + removed,
                                [](std::int16_t sample) { return sample == 0; }))
            << row.text;
        EXPECT_NE(trimmed.front(), 0) << row.text;
        EXPECT_GE(removed, row.leastCutMs * 22050 / 1000) << row.text;

        cutting.engine->setVolume(row.volume);
        const auto spoken = cutting.synthesise(row.text);
        ASSERT_FALSE(spoken.empty()) << row.text;
        EXPECT_NE(spoken.front(), 0) << row.text;
        EXPECT_TRUE(aboutAsLong(spoken.size(), trimmed.size())) << row.text;
    }
}

TEST(EspeakEngine, FrenchVoiceReadsNumbersInFrenchUnlikeTheDefaultVoice)
{
    // "quatre-vingts" is far longer than "eighty".
    CapturedEngine captured;
    const std::size_t french = captured.synthesise("80").size();
    captured.engine->selectVoice("");
    const std::size_t fallback = captured.synthesise("80").size();
    EXPECT_GT(french * 10, fallback * 13);
    captured.engine->selectVoice("no/such-voice");
    EXPECT_TRUE(aboutAsLong(captured.synthesise("80").size(), fallback));
}

TEST(EspeakEngine, PurgeDropsTheAudioNotYetHeard)
{
    CapturedEngine captured;
    const auto whole = captured.synthesise(
        "Le petit chat est monté sur le toit de la maison pour regarder les oiseaux.");
    ASSERT_TRUE(captured.sink->waitUntilHeard(whole.size() / 10));
    captured.engine->purge();
    const std::size_t heardAtPurge = captured.sink->heard().size();
    captured.engine->waitUntilDone();
    EXPECT_LT(captured.sink->heard().size(), whole.size() / 2);
    EXPECT_LE(captured.sink->heard().size(), heardAtPurge);
}

} // namespace
