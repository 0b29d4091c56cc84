// SPDX-License-Identifier: GPL-3.0-or-later
#include "assetgen.h"

#include "view/commandicondrawing.h"

namespace assetgen
{

// Each name both selects the drawing and names the BMP; the resb folder must exist before the
// call.
void writeCommandIcons(const std::filesystem::path& resb)
{
    for (const char* name : commandIconFileNames()) {
        savePicture(drawCommandIcon(name, QSize(CommandIconFileSize, CommandIconFileSize)),
                    resb / name, "BMP");
    }
}

} // namespace assetgen
