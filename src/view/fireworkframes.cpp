// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/fireworkframes.h"

#include "platform/picture.h"

#include <chrono>
#include <string>

// Decodes the celebration's pictures off the calling thread. prepare() starts the work, frames()
// moves a finished result from the future into the optional, and release() empties that optional.
FireworkFrames loadFireworkFrames(const std::filesystem::path& assetFolder)
{
    FireworkFrames frames;
    for (int frame = 0; frame < FireworkFrameCount; ++frame) {
        const auto path = assetFolder / "resb" / ("feu-artifice.bmp" + std::to_string(frame));
        frames[frame] = platform::renderPictureScaled(platform::decodePictureFile(path), 1.0);
    }
    return frames;
}

FireworkFrameSource::FireworkFrameSource(Decoder decoder) : decode(std::move(decoder)) {}

void FireworkFrameSource::prepare(const std::filesystem::path& assetFolder)
{
    // The future stays valid from the launch until get(), so a second decoding cannot start
    // meanwhile.
    if (decoded || decoding.valid()) {
        return;
    }
    decoding = std::async(std::launch::async, decode, assetFolder);
}

const FireworkFrames* FireworkFrameSource::frames()
{
    if (decoding.valid() &&
        decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        decoded = decoding.get();
    }
    return decoded ? &*decoded : nullptr;
}

void FireworkFrameSource::release()
{
    // Calling frames() first collects a decoding that has just finished, so its pictures are freed
    // too.
    if (frames() != nullptr) {
        decoded.reset();
    }
}
