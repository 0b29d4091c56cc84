// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/letterfonts.h"

#include <filesystem>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// The asset generator: every picture, sound and word list the program ships is made here, from
// code and from the texts under resources/, so a clean clone rebuilds the same files.
namespace assetgen
{

// Saves in the format of the file name's extension; exits with a message on failure, so a build
// never goes on with a missing asset.
void savePicture(const QImage& picture, const std::filesystem::path& path, const char* format,
                 int quality = -1);

// The fourteen sheets of each typeface, in its folder under the program folder.
void writeKeyboardSheets(const std::filesystem::path& programFolder);
void writeCommandIcons(const std::filesystem::path& resb);
void writeFireworkFrames(const std::filesystem::path& resb);
// The children's pictures (ProfilePictureFolder), one PNG per id.
void writeProfilePictures(const std::filesystem::path& folder);
void writePuzzlePictures(const std::filesystem::path& puzzles);
void writeSoundEffects(const std::filesystem::path& sons);
void writeWordLists(const std::filesystem::path& sourceFolder,
                    const std::filesystem::path& listFolder);
void writeApplicationIcon(const std::filesystem::path& iconFile);

} // namespace assetgen
