// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/audiosink.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <utility>
#include <mutex>
#include <vector>

// A sound card in memory. Samples are heard at the real-time pace of their sample rate, one
// after the other, from the moment they arrive; a purge drops what has not been heard yet.
class CapturingAudioSink final : public AudioSink
{
public:
    using Samples = std::vector<std::int16_t>;

    void start(int sampleRate) override;
    void write(std::span<const std::int16_t> samples) override;
    // Reached when the samples before it are heard, as seen by the next look (heard(), a wait);
    // a look reaches one mark at most, and nothing is heard past a mark not yet reached.
    void mark(std::function<void()> reached) override;
    void purge() override;
    void waitUntilPlayed() override;

    Samples heard();
    // Everything ever written, heard or not: the synthesis itself.
    Samples received();
    // Waits (a few seconds at most) until at least `count` samples have been heard.
    bool waitUntilHeard(std::size_t count);

private:
    using Clock = std::chrono::steady_clock;
    // Only a look (what was heard, a wait for the end, a purge) reaches a mark: the engine's
    // writes never do, so each mark is seen by the one who looks.
    void playUpTo(Clock::time_point now, bool looking);

    std::mutex lock;
    int rate = 22050;
    Samples heardSamples;
    Samples receivedSamples;
    std::deque<std::int16_t> queued;
    // Marks by the count of samples ever queued before them.
    std::deque<std::pair<std::size_t, std::function<void()>>> marks;
    std::size_t queuedTotal = 0;
    Clock::time_point headStarted; // when the first queued sample began to play
};
