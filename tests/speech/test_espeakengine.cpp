// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "support/capturingaudiosink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The library's output varies by about 1 % from one reading of a text to the next.
bool aboutAsLong(std::size_t samples, std::size_t expected)
{
    // Whole-number percentages, both ends included: for 1000 expected samples, 970 to 1030 pass.
    // With 0 expected, only 0 passes.
    return samples * 100 >= expected * 97 && samples * 100 <= expected * 103;
}

// Pairs an engine with the in-memory sink it writes to, so a test can measure speech by its sample
// count. The sink pointer is valid only as long as the engine lives.
struct CapturedEngine {
    CapturingAudioSink* sink = nullptr; // owned by the engine
    std::unique_ptr<EspeakEngine> engine;

    CapturedEngine()
    {
        auto capturing = std::make_unique<CapturingAudioSink>();
        // Taken before the move below, which leaves `capturing` null.
        sink = capturing.get();
        engine = EspeakEngine::create(std::move(capturing));
        engine->selectVoice("roa/fr");
    }

    // Returns the samples of this text alone. The sink keeps everything ever written, so the count
    // before speaking marks where the new audio begins. It counts on speak() having written its
    // samples by the time it returns; nothing here waits for them to be heard.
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
        // The middle values fit 175 * 3^(rate / 10), rounded: rate 1 gives 195.3, so 195, and rate
        // -4 gives 112.8, so 113. The ends show the limits: rate 10 would give 525 and is held at
        // 450, rate -10 would give 58 and is held at 80.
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

    // The rate goes back to normal so that only the volume differs from the first reading and the
    // lengths can be compared.
    captured.engine->setRate(0);
    captured.engine->setVolume(0);
    const auto silent = captured.synthesise("le petit chat dort");
    // Volume 0 must still produce samples. The length is checked because all_of below also holds
    // for an empty list.
    EXPECT_TRUE(aboutAsLong(silent.size(), normal));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(EspeakEngine, FrenchVoiceReadsNumbersInFrenchUnlikeTheDefaultVoice)
{
    // "quatre-vingts" is far longer than "eighty".
    CapturedEngine captured;
    const std::size_t french = captured.synthesise("80").size();
    captured.engine->selectVoice("");
    const std::size_t fallback = captured.synthesise("80").size();
    // Asks for more than 1.3 times the length without fractions: if the fallback takes 10000
    // samples, the French reading needs over 13000.
    EXPECT_GT(french * 10, fallback * 13);
    captured.engine->selectVoice("no/such-voice");
    EXPECT_TRUE(aboutAsLong(captured.synthesise("80").size(), fallback));
}

TEST(EspeakEngine, PurgeDropsTheAudioNotYetHeard)
{
    CapturedEngine captured;
    const auto whole = captured.synthesise(
        "Le petit chat est monté sur le toit de la maison pour regarder les oiseaux.");
    // Lets a tenth of the sentence play first, so the purge lands in mid-speech with most samples
    // still queued.
    ASSERT_TRUE(captured.sink->waitUntilHeard(whole.size() / 10));
    captured.engine->purge();
    const std::size_t heardAtPurge = captured.sink->heard().size();
    captured.engine->waitUntilDone();
    EXPECT_LT(captured.sink->heard().size(), whole.size() / 2);
    // The purge emptied the queue, so the count can only grow if the engine writes more audio
    // afterwards.
    EXPECT_LE(captured.sink->heard().size(), heardAtPurge);
}

} // namespace
