// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <map>
#include <memory>

class QSoundEffect;

namespace platform
{

// Qt Multimedia's low-latency effects: each file is decoded once, on its first play, and kept.
// Without an audio output (no sound server, a school machine with sound disabled) a play is
// silent.
class QtSoundPlayer final : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const std::filesystem::path& file) override;

private:
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* playing = nullptr;
};

} // namespace platform
