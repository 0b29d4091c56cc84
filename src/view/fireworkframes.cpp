// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/fireworkframes.h"

#include "platform/picture.h"

#include <string>

FireworkFrames loadFireworkFrames(const std::filesystem::path& programFolder)
{
    FireworkFrames frames;
    for (int frame = 0; frame < FireworkFrameCount; ++frame) {
        const auto path = programFolder / "resb" / ("feu-artifice.bmp" + std::to_string(frame));
        frames[frame] = platform::renderPictureScaled(platform::decodePictureFile(path), 1.0);
    }
    return frames;
}
