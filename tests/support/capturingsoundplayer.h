// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <memory>
#include <vector>

// Records the files it is asked to play. The list is shared, so a test keeps reading it after
// handing the player to a view.
class CapturingSoundPlayer final : public platform::SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played->push_back(file); }
    std::shared_ptr<std::vector<std::filesystem::path>> played =
        std::make_shared<std::vector<std::filesystem::path>>();
};
