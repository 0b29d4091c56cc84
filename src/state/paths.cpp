// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/paths.h"

// Derives the program's file locations by joining fixed names to the resolved folders; it only
// composes paths, so a returned one may name a file that does not exist.
Paths makePaths(const platform::ProgramFolders& folders)
{
    const std::filesystem::path& dataFolder = folders.dataFolder;
    Paths paths;
    paths.programFolder = folders.programFolder;
    paths.assetFolder = folders.assetFolder;
    paths.dataFolder = dataFolder;
    paths.manualPath = folders.manualFolder / "Documentation-Lexi-Bloc.pdf";
    paths.accountFolder = folders.accountFolder.empty() ? dataFolder : folders.accountFolder;
    // The paths are full copies: after a change of dataFolder, Paths must be built again.
    paths.traceFilePath = dataFolder / "debug.txt";
    paths.settingsFilePath = dataFolder / "defaut";
    paths.letterBoardFilePath = dataFolder / "defautabc";
    paths.mathBoardFilePath = dataFolder / "defautm";
    paths.puzzleStateFilePath = dataFolder / "defautpuz";
    // Comes from the assets, unlike the puzzle's state above, which follows the data folder.
    paths.puzzleImagePath = folders.assetFolder / "Puzzles" / "plumeto.jpg";
    paths.voicePromptMarkerPath = dataFolder / "noavertv";
    paths.readingAidsFilePath = dataFolder / "aides";
    paths.chosenSettingsFilePath = dataFolder / "choisis";
    paths.pronunciationsFilePath = dataFolder / "prononciations";
    paths.progressFilePath = dataFolder / "progres.tsv";
    return paths;
}
