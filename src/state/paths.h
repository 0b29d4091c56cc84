// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// File names keep the program's historical names. Assets are read from `programFolder`; the
// program's own files are written in `dataFolder` (the same folder unless it is read-only).
struct Paths {
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path traceFilePath;
    std::filesystem::path settingsFilePath;
    std::filesystem::path letterBoardFilePath;
    std::filesystem::path mathBoardFilePath;
    std::filesystem::path puzzleStateFilePath;
    std::filesystem::path puzzleImagePath;
    // While this file exists, a missing French voice is not announced at start.
    std::filesystem::path voicePromptMarkerPath;
    std::filesystem::path readingAidsFilePath;
    // The names of the settings chosen by hand, which win over the school's defaults.
    std::filesystem::path chosenSettingsFilePath;
    // The teacher's corrections of the voice's French.
    std::filesystem::path pronunciationsFilePath;

    bool operator==(const Paths&) const = default;
};

// Builds every path from the resolved folders.
Paths makePaths(const std::filesystem::path& programFolder,
                const std::filesystem::path& dataFolder);
