// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/capturingaudiosink.h"

#include <algorithm>
#include <thread>

// Simulates playback without a thread of its own: samples wait in a queue, and calls that need the
// current position work out from the clock how many have become due and move them to the heard
// list. Writes append to the queue, marks remember positions in the stream, and a purge empties
// both. One mutex guards all of this state.
void CapturingAudioSink::start(int sampleRate)
{
    std::lock_guard guard(lock);
    rate = sampleRate;
}

// The caller must hold the lock. Callbacks run under it too, so a mark's callback must not call
// back into the sink: the mutex is not recursive.
void CapturingAudioSink::playUpTo(Clock::time_point now, bool looking)
{
    const auto elapsed = std::chrono::duration<double>(now - headStarted).count();
    // At 22050 samples a second, half a second makes 11025 samples due. The floor at 0 keeps a
    // negative time from being converted to an unsigned count.
    const auto due = static_cast<std::size_t>(std::max(elapsed, 0.0) * rate);
    std::size_t count = std::min(due, queued.size());
    // Playing pauses at a mark until the next look: however late a test looks, it sees each
    // mark reached in turn, and the sound catches up after.
    if (!marks.empty()) {
        // Never negative, since playback stops at the front mark: with 300 samples heard and a
        // mark at 500, at most 200 more may play.
        count = std::min(count, marks.front().first - heardSamples.size());
    }
    heardSamples.insert(heardSamples.end(), queued.begin(),
                        queued.begin() + static_cast<std::ptrdiff_t>(count));
    queued.erase(queued.begin(), queued.begin() + static_cast<std::ptrdiff_t>(count));
    // Moves by the length of what was played, not up to now. Time spent paused at a mark therefore
    // stays due, which is how the sound catches up.
    headStarted += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(count) / rate));
    if (looking && !marks.empty() && marks.front().first <= heardSamples.size()) {
        marks.front().second();
        marks.pop_front();
    }
}

void CapturingAudioSink::mark(std::function<void()> reached)
{
    std::lock_guard guard(lock);
    marks.emplace_back(queuedTotal, std::move(reached));
}

void CapturingAudioSink::write(std::span<const std::int16_t> samples)
{
    std::lock_guard guard(lock);
    const auto now = Clock::now();
    playUpTo(now, false);
    // With an empty queue the clock restarts; otherwise the silence before this write would make
    // the new samples due at once.
    if (queued.empty()) {
        headStarted = now;
    }
    queued.insert(queued.end(), samples.begin(), samples.end());
    queuedTotal += samples.size();
    receivedSamples.insert(receivedSamples.end(), samples.begin(), samples.end());
}

void CapturingAudioSink::purge()
{
    std::lock_guard guard(lock);
    // Counts what has played up to this moment before the rest is dropped. This look can still
    // reach one mark; the others are discarded without being called.
    playUpTo(Clock::now(), true);
    queued.clear();
    marks.clear();
    // What was dropped counts as never queued: the next marks follow what is heard.
    queuedTotal = heardSamples.size();
}

void CapturingAudioSink::waitUntilPlayed()
{
    // One pass may not be enough: playback stops at marks, each pass reaches one at most, and more
    // samples may arrive during the sleep. The sleep is outside the lock so that writes can go on.
    for (;;) {
        std::chrono::duration<double> left{};
        {
            std::lock_guard guard(lock);
            playUpTo(Clock::now(), true);
            if (queued.empty()) {
                return;
            }
            left = std::chrono::duration<double>(static_cast<double>(queued.size()) / rate);
        }
        std::this_thread::sleep_for(left);
    }
}

CapturingAudioSink::Samples CapturingAudioSink::heard()
{
    std::lock_guard guard(lock);
    playUpTo(Clock::now(), true);
    return heardSamples;
}

CapturingAudioSink::Samples CapturingAudioSink::received()
{
    std::lock_guard guard(lock);
    return receivedSamples;
}

bool CapturingAudioSink::waitUntilHeard(std::size_t count)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // Each heard() is a look, so this polling also carries playback past the marks in its way.
    while (heard().size() < count) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
