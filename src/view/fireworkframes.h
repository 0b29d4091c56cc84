// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <array>
#include <filesystem>

constexpr int FireworkFrameCount = 11;
using FireworkFrames = std::array<QImage, FireworkFrameCount>;

// The frames "feu-artifice.bmp0" to "feu-artifice.bmp10" of `programFolder`/resb at their own
// size (the number follows the extension); a missing or unreadable frame stays null, silently.
FireworkFrames loadFireworkFrames(const std::filesystem::path& programFolder);
