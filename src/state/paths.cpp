// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/paths.h"

Paths makePaths(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder)
{
    Paths paths;
    paths.programFolder = programFolder;
    paths.dataFolder = dataFolder;
    paths.traceFilePath = dataFolder / "debug.txt";
    paths.settingsFilePath = dataFolder / "defaut";
    paths.letterBoardFilePath = dataFolder / "defautabc";
    paths.mathBoardFilePath = dataFolder / "defautm";
    paths.puzzleStateFilePath = dataFolder / "defautpuz";
    paths.puzzleImagePath = programFolder / "Puzzles" / "plumeto.jpg";
    paths.voicePromptMarkerPath = dataFolder / "noavertv";
    paths.readingAidsFilePath = dataFolder / "aides";
    paths.chosenSettingsFilePath = dataFolder / "choisis";
    paths.pronunciationsFilePath = dataFolder / "prononciations";
    return paths;
}
