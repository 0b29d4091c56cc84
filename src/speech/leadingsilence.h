// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// espeak-ng opens most texts with a pause made of exact zeros: none before "a", 17 ms before
// "chat", 50 ms before "i", 69 ms before "p", "t" and "k". A child hears nothing of it but waits
// for it. Only exact zeros count as that silence: a word's first sample, however faint (a soft
// "f", a low volume), is never zero, so cutting the zeros before it never takes a sample of the
// word at any volume.
inline std::size_t firstAudibleSample(std::span<const std::int16_t> samples)
{
    const auto audible = std::find_if(samples.begin(), samples.end(),
                                      [](std::int16_t sample) { return sample != 0; });
    return static_cast<std::size_t>(audible - samples.begin());
}

// Passes one text's samples, chunk by chunk as they are synthesised, without the silence before
// its first audible sample; everything from that sample on goes through untouched.
class LeadingSilenceCut
{
public:
    std::span<const std::int16_t> pass(std::span<const std::int16_t> chunk)
    {
        if (!sounding) {
            chunk = chunk.subspan(firstAudibleSample(chunk));
            sounding = !chunk.empty();
        }
        return chunk;
    }

private:
    bool sounding = false;
};
