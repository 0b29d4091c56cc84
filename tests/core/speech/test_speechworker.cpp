// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "speech/speechworker.h"
#include "support/capturingaudiosink.h"
#include "support/recordingspeechengine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using namespace std::chrono_literals;

// Accepts 3 % either way, in whole numbers: for 10000 expected samples, 9700 to 10300 pass.
// Multiplying both sides by 100 avoids the rounding of a division.
bool aboutAsLong(std::size_t samples, std::size_t expected)
{
    return samples * 100 >= expected * 97 && samples * 100 <= expected * 103;
}

// The worker with the real engine behind a recording one; without sound, texts stop at the
// recording engine (for the tests of the queue itself).
struct WorkerWithVoice {
    // Null when the worker is built without sound, so only tests with sound may use it. Both raw
    // pointers are valid only as long as the worker lives.
    CapturingAudioSink* sink = nullptr;      // owned through the engine
    RecordingSpeechEngine* engine = nullptr; // owned by the worker
    std::unique_ptr<SpeechWorker> worker;

    explicit WorkerWithVoice(bool withSound = true)
    {
        auto capturing = std::make_unique<CapturingAudioSink>();
        // The raw pointer has to be taken before the sink is moved into the engine, which leaves
        // `capturing` empty; the same holds for `observed` below.
        sink = withSound ? capturing.get() : nullptr;
        auto observed = std::make_unique<RecordingSpeechEngine>(
            withSound ? EspeakEngine::create(std::move(capturing)) : nullptr);
        engine = observed.get();
        worker = std::make_unique<SpeechWorker>(std::move(observed));
        // The same voice as in lengthOf, so that lengths measured there can be compared with what
        // the worker produces.
        worker->SelectVoiceToken("roa/fr");
    }
};

// How many samples the engine makes of a text read on its own.
std::size_t lengthOf(std::string_view text)
{
    // A fresh engine and sink for each call, reached without the worker, so the text gets none of
    // its corrections. The count is of samples received by the sink, whether or not they have been
    // heard yet.
    auto capturing = std::make_unique<CapturingAudioSink>();
    CapturingAudioSink* sink = capturing.get();
    auto engine = EspeakEngine::create(std::move(capturing));
    engine->selectVoice("roa/fr");
    engine->speak(text);
    return sink->received().size();
}

const std::string LongSentence =
    "Le petit chat gris est monté tout en haut du toit de la grande maison pour regarder "
    "les oiseaux qui volent au-dessus du jardin.";

TEST(SpeechWorker, SpeaksTwoTextsInOrderEachOneCompletely)
{
    const std::size_t first = lengthOf("bonjour les enfants");
    const std::size_t second = lengthOf("au revoir");
    WorkerWithVoice speech;

    EXPECT_EQ(speech.worker->SpeakText("%s", std::string("bonjour les enfants")), 1);
    EXPECT_EQ(speech.worker->SpeakText("au revoir"), 1);

    EXPECT_EQ(speech.engine->waitForTexts(2),
              (std::vector<std::string>{"bonjour les enfants", "au revoir"}));
    // Waits for a thirtieth less than the two lengths measured separately, because a reading may
    // come out slightly shorter and the full count might never be reached. WaitUntilSpoken then
    // covers the remainder.
    ASSERT_TRUE(speech.sink->waitUntilHeard(first + second - (first + second) / 30));
    speech.worker->WaitUntilSpoken();
    EXPECT_TRUE(aboutAsLong(speech.sink->heard().size(), first + second));
}

TEST(SpeechWorker, StopCutsTheVoiceButTextsStillQueuedAreSpokenAfterwards)
{
    const std::size_t whole = lengthOf(LongSentence);
    const std::size_t after = lengthOf("ensuite");
    WorkerWithVoice speech;
    // Set before anything is queued, or "ensuite" could get past the engine before the hold
    // applies.
    speech.engine->hold("ensuite");

    speech.worker->SpeakText("%s", LongSentence);
    speech.worker->SpeakText("%s", "ensuite");
    speech.worker->SpeakText("%s", "enfin");
    ASSERT_EQ(speech.engine->waitForTexts(2).back(), "ensuite"); // held, "enfin" still queued
    ASSERT_TRUE(speech.sink->waitUntilHeard(whole / 10));

    speech.worker->StopSpeech();
    // Taken right after the stop, as the base for the later counts: whatever is heard beyond it
    // must come from the two short words.
    const std::size_t heardAtStop = speech.sink->heard().size();
    EXPECT_LT(heardAtStop, whole / 2);

    speech.engine->release();
    EXPECT_EQ(speech.engine->waitForTexts(3).back(), "enfin");
    // Reaching this count takes all of "ensuite" and most of "enfin", so a stop that also emptied
    // the queue would fail here.
    ASSERT_TRUE(speech.sink->waitUntilHeard(heardAtStop + after + lengthOf("enfin") * 9 / 10));
    speech.worker->WaitUntilSpoken();
    // Nothing more of the long sentence came back after the two short words.
    EXPECT_LT(speech.sink->heard().size(), heardAtStop + (after + lengthOf("enfin")) * 11 / 10);
}

TEST(SpeechWorker, QueueHoldsAThousandTextsAndDropsTheNext)
{
    WorkerWithVoice speech(false);
    speech.engine->hold("premier");
    speech.worker->SpeakText("premier");
    // Once "premier" is held in the engine it no longer takes a place in the queue, so the
    // thousand numbers that follow fill it exactly.
    speech.engine->waitForTexts(1);
    for (int number = 1; number <= 1000; ++number) {
        ASSERT_EQ(speech.worker->SpeakText("%d", number), 1);
    }
    // The return value is 1 even for a text that is dropped, so it does not tell the caller
    // whether the text will be spoken.
    EXPECT_EQ(speech.worker->SpeakText("de trop"), 1);
    speech.engine->release();
    // "premier" and the thousand numbers make 1001. Queued before they had gone through, "dernier"
    // could meet a full queue and be dropped too.
    speech.engine->waitForTexts(1001);
    speech.worker->SpeakText("dernier");

    const auto handed = speech.engine->waitForTexts(1002);
    ASSERT_EQ(handed.size(), 1002U);
    // "premier" is at index 0, so each number sits at its own index; "dernier" directly after
    // "1000" shows that "de trop" left no trace.
    EXPECT_EQ(handed[1000], "1000");
    EXPECT_EQ(handed[1001], "dernier");
}

TEST(SpeechWorker, EmptyTextNeverReachesTheEngine)
{
    WorkerWithVoice speech;
    EXPECT_EQ(speech.worker->SpeakText("%s", ""), 1);
    // Texts keep their order, so once "fin" arrives an empty text let through would already stand
    // before it.
    speech.worker->SpeakText("fin");
    EXPECT_EQ(speech.engine->waitForTexts(1), std::vector<std::string>{"fin"});
}

// The first literal is split after \x92 because a hexadecimal escape takes in every hex digit that
// follows, and the "a" of "arbre" is one.
TEST(SpeechWorker, TextsReachTheEngineDecodedFromWindows1252AndWhole)
{
    WorkerWithVoice speech(false);
    // é is 0xE9, the euro sign 0x80 and the right quote 0x92; a '%' inside data stays a '%'.
    speech.worker->SpeakText("%s", "\xE9t\xE9 \x80 l\x92"
                                   "arbre 50%");
    // Long enough to show a cut at a fixed buffer or at a 16-bit length.
    const std::string huge(70000, 'a');
    speech.worker->SpeakText("%s !", huge);
    const auto handed = speech.engine->waitForTexts(2);
    EXPECT_EQ(handed[0], "\u00e9t\u00e9 \u20ac l\u2019arbre 50%");
    EXPECT_EQ(handed[1], huge + " !");
}

// The table's phonemes are read as phonemes; brackets typed by a child stay text.
TEST(SpeechWorker, CorrectsWordsAndOnlyTheTableOpensPhonemes)
{
    WorkerWithVoice speech(false);
    speech.worker->SpeakText("%s", "Mon fils");
    speech.worker->SpeakText("%s", "[[h'@lo]] dos");
    // Both texts must be through before the table changes, so that their results can only come
    // from the built-in corrections.
    speech.engine->waitForTexts(2);
    PronunciationTable teacher;
    teacher.set("fils", "fil");
    speech.worker->SetPronunciations(teacher);
    speech.worker->SpeakText("%s", "Mon fils");
    // The typed "[[" is broken up into "[ [" and so opens nothing, while "dos" gets real phoneme
    // brackets. The teacher's entry for "fils" then takes the place of the built-in respelling
    // "fisse".
    EXPECT_EQ(speech.engine->waitForTexts(3),
              (std::vector<std::string>{"Mon fisse", "[ [ h'@lo]] [[d'o]]", "Mon fil"}));
    // The worker's thread writes to this log too, so it is read under its lock. "Mon fisse" is
    // missing from the phoneme texts because a respelling is ordinary text.
    std::lock_guard guard(speech.engine->log->lock);
    EXPECT_EQ(speech.engine->log->handedWithPhonemes,
              std::vector<std::string>{"[ [ h'@lo]] [[d'o]]"});
}

// A word corrected with phonemes sounds as those phonemes, not as the word the voice would read.
TEST(SpeechWorker, ACorrectedWordIsHeardAsItsCorrection)
{
    WorkerWithVoice speech;
    const std::size_t respelled = lengthOf("dau");
    speech.worker->SpeakText("%s", "dos");
    ASSERT_TRUE(speech.sink->waitUntilHeard(respelled * 9 / 10));
    speech.worker->WaitUntilSpoken();
    const std::size_t corrected = speech.sink->received().size();
    // lengthOf goes around the worker, so this is "dos" as the voice reads it uncorrected.
    EXPECT_NE(corrected, lengthOf("dos"));
    EXPECT_TRUE(aboutAsLong(corrected, respelled));
}

TEST(SpeechWorker, ShutdownDiscardsPendingTextsAndReturns)
{
    auto speech = std::make_unique<WorkerWithVoice>(false);
    RecordingSpeechEngine* engine = speech->engine;
    engine->hold("premier");
    speech->worker->SpeakText("premier");
    engine->waitForTexts(1);
    for (int number = 1; number <= 500; ++number) {
        speech->worker->SpeakText("%d", number);
    }
    // The release has to come from another thread, because the reset below blocks until the held
    // text is let through. The delay gives the shutdown time to begin first; otherwise the worker
    // could go on through the queue.
    std::thread opener([engine] {
        std::this_thread::sleep_for(100ms);
        engine->release();
    });
    // Kept separately because the reset destroys the engine, and the log is read after that.
    const auto log = engine->log;
    speech->worker.reset(); // returns once the held text is let through and the thread ends
    opener.join();
    std::lock_guard guard(log->lock);
    // A loose bound: of the 501 texts given, a few may slip through around the shutdown, but not
    // the bulk of the queue.
    EXPECT_LT(log->handed.size(), 50U);
}

TEST(SpeechWorker, WithoutAVoiceEverythingIsSilentAndHarmless)
{
    SpeechWorker worker(nullptr);
    // Without an engine the result is 0, where a worker with one returns 1. The calls after it
    // have only to return.
    EXPECT_EQ(worker.SpeakText("%s", "bonjour"), 0);
    worker.StopSpeech();
    worker.WaitUntilSpoken();
    worker.SelectVoiceToken("roa/fr");
    worker.SetSpeechRate(-4);
    worker.SetSpeechVolume(60);
    EXPECT_TRUE(worker.ListVoices().empty());
}

TEST(SpeechFormat, FillsConversionsWithTheirArguments)
{
    EXPECT_EQ(formatSpeech("Bravo !"), "Bravo !");
    // A conversion inside an argument is data and is not expanded again.
    EXPECT_EQ(formatSpeech("%s", "a%sb"), "a%sb");
    EXPECT_EQ(formatSpeech("%d %% de %s", 50, std::string("r\xE9ussite")), "50 % de r\xE9ussite");
    // The first dash belongs to the format and the second is the minus sign of -3; %d takes a long
    // as well as an int.
    EXPECT_EQ(formatSpeech("%c-%d", 'x', -3L), "x--3");
}

} // namespace
