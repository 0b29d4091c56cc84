// SPDX-License-Identifier: GPL-3.0-or-later
// What a child waits for after dropping a letter: from SpeakText to the first sample of the
// word reaching the audio output (the real engine, French voice, start-up rate).
#include "speech/espeakengine.h"
#include "speech/speechworker.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace
{

using Clock = std::chrono::steady_clock;

// Notes when the first sample of each text arrives; plays nothing.
class FirstSampleSink final : public AudioSink
{
public:
    void start(int) override {}
    void write(std::span<const std::int16_t> samples) override
    {
        std::lock_guard guard(lock);
        if (!firstSample && !samples.empty()) {
            firstSample = Clock::now();
            arrived.notify_all();
        }
    }
    void purge() override {}
    void waitUntilPlayed() override {}

    Clock::time_point waitForFirstSample()
    {
        std::unique_lock guard(lock);
        arrived.wait(guard, [this] { return firstSample.has_value(); });
        return *firstSample;
    }
    void reset()
    {
        std::lock_guard guard(lock);
        firstSample.reset();
    }

private:
    std::mutex lock;
    std::condition_variable arrived;
    std::optional<Clock::time_point> firstSample;
};

void timeToFirstSample(benchmark::State& run)
{
    auto capturing = std::make_unique<FirstSampleSink>();
    FirstSampleSink* sink = capturing.get();
    SpeechWorker worker(EspeakEngine::create(std::move(capturing)));
    worker.SelectVoiceToken("roa/fr");
    worker.SetSpeechRate(-4);
    for (auto _ : run) {
        sink->reset();
        const Clock::time_point asked = Clock::now();
        worker.SpeakText("%s", "chat");
        const Clock::time_point heard = sink->waitForFirstSample();
        run.SetIterationTime(std::chrono::duration<double>(heard - asked).count());
        worker.StopSpeech();
    }
}
BENCHMARK(timeToFirstSample)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
