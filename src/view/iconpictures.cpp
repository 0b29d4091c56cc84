// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/iconpictures.h"

#include "platform/picture.h"
#include "state/commandbar.h"

namespace
{

// In the order the icons are loaded; "consigne36.bmp" serves two icons, each with its own copy.
constexpr std::array<const char*, IconPictureCount> IconFiles = {
    "help.bmp",       "stop.bmp",           "play.bmp",         "openP2.bmp",
    "saveP2.bmp",     "icondisperse36.bmp", "iconraz36.bmp",    "configpuzzle.bmp",
    "oeil36.bmp",     "trash2.bmp",         "abc.bmp",          "123.bmp",
    "iconquit36.bmp", "icondedit36.bmp",    "Hpon36.bmp",       "Hpoff36.bmp",
    "couleur36.bmp",  "clavieron36.bmp",    "clavieroff36.bmp", "consigne36.bmp",
    "List.bmp",       "Listconfig.bmp",     "motsuivant.bmp",   "consigne36.bmp",
    "wizard.bmp",     "Solution.bmp",
};

constexpr int NominalIconSize = 72;

} // namespace

// The enumerator's value is the index, so IconFiles must keep the order of IconPicture: PuzzleLoad
// is 3 and gives "openP2.bmp". An entry inserted in only one of them shifts the icons after it.
const char* IconPictures::fileName(IconPicture icon)
{
    return IconFiles[static_cast<std::size_t>(icon)];
}

void loadCommandIcons(IconPictures& icons, CommandBar& commandBar,
                      const std::filesystem::path& assetFolder, float iconScale)
{
    // The cast drops the fraction: a scale of 1.3 gives 93.6, stored as 93.
    commandBar.iconSize = static_cast<int>(NominalIconSize * iconScale);
    // Raising the count without adding a file name leaves a null pointer at the array's end, which
    // this loop would join to the path.
    for (int index = 0; index < IconPictureCount; ++index) {
        const auto icon = static_cast<IconPicture>(index);
        icons[icon] = platform::renderPictureScaled(
            platform::decodePictureFile(assetFolder / "resb" / IconFiles[index]), iconScale);
    }
}
