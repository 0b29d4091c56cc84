// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programfolders.h"

#include <filesystem>

// File names keep the program's historical names. Assets are read from `assetFolder`; the
// program's own files are written in `dataFolder` (see platform::ProgramFolders).
struct Paths {
    std::filesystem::path programFolder;
    std::filesystem::path assetFolder;
    // The own folder: the open child's folder, or the user's data folder when no child is open.
    std::filesystem::path dataFolder;
    // The user's data folder, where the children's folders are; `dataFolder` when no child is
    // open.
    std::filesystem::path accountFolder;
    std::filesystem::path manualPath;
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
    // The child's progress, one line per event.
    std::filesystem::path progressFilePath;

    bool operator==(const Paths&) const = default;
};

// Builds every path from the resolved folders; an empty `accountFolder` is `dataFolder`.
Paths makePaths(const platform::ProgramFolders& folders);
