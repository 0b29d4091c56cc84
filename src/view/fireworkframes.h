// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <QImage>

constexpr int FireworkFrameCount = 11;
using FireworkFrames = std::array<QImage, FireworkFrameCount>;

// The frames "feu-artifice.bmp0" to "feu-artifice.bmp10" of `assetFolder`/resb at their own
// size (the number follows the extension); a missing or unreadable frame stays null, silently.
FireworkFrames loadFireworkFrames(const std::filesystem::path& assetFolder);

// The frames only the puzzle's celebration shows: 45 MB once decoded, and a fifth of a second to
// decode. They are decoded on a thread of their own when the puzzle is opened, so neither the
// start nor the celebration waits for them, and dropped when the puzzle is left.
class FireworkFrameSource
{
public:
    using Decoder = std::function<FireworkFrames(const std::filesystem::path& assetFolder)>;

    // A decoding still under way when the source goes is awaited: it reads the program's files.
    explicit FireworkFrameSource(Decoder decoder = loadFireworkFrames);

    // Starts decoding, unless the frames are decoded or being decoded.
    void prepare(const std::filesystem::path& assetFolder);
    // The frames once decoded, null before; never waits.
    const FireworkFrames* frames();
    // Frees the frames. A decoding under way goes on (leaving the puzzle at once must not wait
    // for it); its frames are kept for the next visit, and freed at the next release.
    void release();

private:
    Decoder decode;
    std::future<FireworkFrames> decoding;
    std::optional<FireworkFrames> decoded;
};
