// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <QIcon>
#include <string_view>

// A child's drawing from the program folder; an unknown id shows the first drawing.
QIcon profileIcon(const std::filesystem::path& assetFolder, std::string_view pictureId);
