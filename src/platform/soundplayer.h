// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace platform {

// Plays WAV effects in the background: `play` returns at once and a new sound cuts the one
// playing. A file that is missing or cannot be played is silence, never an error.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::filesystem::path& file) = 0;
};

} // namespace platform
