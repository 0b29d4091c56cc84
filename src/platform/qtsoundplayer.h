// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <map>
#include <memory>

class QSoundEffect;

namespace platform {

// Qt Multimedia's low-latency effects: each file is decoded once, on its first play, and kept.
// Without an audio output (no sound server, a school machine with sound disabled) every play is
// silent: the outputs are looked up once, at construction.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const std::filesystem::path& file) override;
    bool hasAudioOutput() const { return audioOutput; }

private:
    bool audioOutput = false;
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* playing = nullptr;
};

} // namespace platform
