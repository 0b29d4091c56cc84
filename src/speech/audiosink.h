// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>

// Where synthesised speech goes: 16-bit mono samples, queued behind what is already there.
// Every operation may be called from any thread.
class AudioSink
{
public:
    virtual ~AudioSink() = default;

    // Called once, before the first write.
    virtual void start(int sampleRate) = 0;
    // Never blocks on the audio device: the samples are buffered until they are played.
    virtual void write(std::span<const std::int16_t> samples) = 0;
    // Calls `reached`, on a thread of the sink's, once every sample written before it has been
    // played (at once when nothing can play). It must not call the sink back.
    virtual void mark(std::function<void()> reached) = 0;
    // Drops every sample not played yet, and the marks among them uncalled.
    virtual void purge() = 0;
    // Returns once everything written so far has been played (at once when nothing can play).
    virtual void waitUntilPlayed() = 0;
};
