// SPDX-License-Identifier: GPL-3.0-or-later
// What a child waits for after dropping a letter: from SpeakText to the first audible sample of
// the word reaching the audio output (the real engine, French voice, start-up rate). Silence
// handed to the output counts as waiting: the child hears nothing of it.
#include "speech/espeakengine.h"
#include "speech/leadingsilence.h"
#include "speech/speechworker.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <algorithm>
#include <optional>

namespace
{

using Clock = std::chrono::steady_clock;

// A device that starts playing at the first sample it gets, at the voice's rate, and notes when
// the first audible sample of a text is heard: silence in front of it plays first, so it counts
// as waiting.
class FirstAudibleSampleSink final : public AudioSink
{
public:
    void start(int sampleRate) override { rate = sampleRate; }
    void write(std::span<const std::int16_t> samples) override
    {
        std::lock_guard guard(lock);
        if (heard) {
            return;
        }
        const Clock::time_point now = Clock::now();
        if (!playingSince) {
            playingSince = now;
        }
        const std::size_t silent = firstAudibleSample(samples);
        silenceAhead += silent;
        if (silent < samples.size()) {
            const Clock::time_point reached =
                *playingSince + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(
                                        static_cast<double>(silenceAhead) / rate));
            heard = std::max(now, reached);
            arrived.notify_all();
        }
    }
    void mark(std::function<void()>) override {}
    void purge() override {}
    void waitUntilPlayed() override {}

    Clock::time_point waitUntilHeard()
    {
        std::unique_lock guard(lock);
        arrived.wait(guard, [this] { return heard.has_value(); });
        return *heard;
    }
    void reset()
    {
        std::lock_guard guard(lock);
        heard.reset();
        playingSince.reset();
        silenceAhead = 0;
    }

private:
    std::mutex lock;
    std::condition_variable arrived;
    int rate = 22050;
    std::optional<Clock::time_point> playingSince;
    std::size_t silenceAhead = 0;
    std::optional<Clock::time_point> heard;
};

// Letters with no pause before them ("a"), a short one ("chat") and the longest ("p").
constexpr const char* spokenTexts[] = {"a", "chat", "p"};

void timeToFirstAudibleSample(benchmark::State& run, EspeakEngine::LeadingSilence leading)
{
    const char* text = spokenTexts[run.range(0)];
    run.SetLabel(text);
    auto capturing = std::make_unique<FirstAudibleSampleSink>();
    FirstAudibleSampleSink* sink = capturing.get();
    SpeechWorker worker(EspeakEngine::create(std::move(capturing), leading));
    worker.SelectVoiceToken("roa/fr");
    worker.SetSpeechRate(-4);
    for (auto _ : run) {
        sink->reset();
        const Clock::time_point asked = Clock::now();
        worker.SpeakText("%s", text);
        const Clock::time_point heard = sink->waitUntilHeard();
        run.SetIterationTime(std::chrono::duration<double>(heard - asked).count());
        worker.StopSpeech();
    }
}
// As before the pause was cut, for comparison.
void timeToFirstAudibleSampleWithPauseKept(benchmark::State& run)
{
    timeToFirstAudibleSample(run, EspeakEngine::LeadingSilence::Kept);
}
void timeToFirstAudibleSampleWithPauseCut(benchmark::State& run)
{
    timeToFirstAudibleSample(run, EspeakEngine::LeadingSilence::Cut);
}
BENCHMARK(timeToFirstAudibleSampleWithPauseCut)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(timeToFirstAudibleSampleWithPauseKept)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
