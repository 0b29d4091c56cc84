// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startstate.h"

#include "app/ownfolder.h"
#include "board/keyboard.h"
#include "board/keyboardchanges.h"
#include "platform/atomicfile.h"
#include "platform/tracefile.h"
#include "settings/readingaidsfile.h"
#include "settings/settingsinforce.h"
#include "view/commandicons.h"

std::unique_ptr<ProgramState> buildStartState(const platform::ProgramFolders& folders,
                                              const StartOptions& options,
                                              PictureLoading* loading)
{
    auto state = std::make_unique<ProgramState>();
    ProgramState& s = *state;
    // Asset paths are built from the program folder rather than by changing the current
    // directory, so nothing depends on where the program was started from.
    s.paths = makePaths(folders);
    // A save cut short by a crash leaves its temporary beside the file; nothing else would
    // ever remove it.
    platform::removeSaveLeftovers(s.paths.dataFolder,
                                  {s.paths.settingsFilePath.filename().string(),
                                   s.paths.letterBoardFilePath.filename().string(),
                                   s.paths.mathBoardFilePath.filename().string(),
                                   s.paths.puzzleStateFilePath.filename().string(),
                                   s.paths.voicePromptMarkerPath.filename().string(),
                                   s.paths.readingAidsFilePath.filename().string(),
                                   s.paths.chosenSettingsFilePath.filename().string()});
    s.board.clientSize = options.clientSize;
    s.module = options.module;
    s.panel.zoomIndex = options.zoomIndex;
    s.school = options.school;
    s.commandBar.hidden.kiosk = s.school.kiosk ? 1 : 0;
    if (s.display.traceEnabled) {
        platform::beginTraceFile(s.paths.traceFilePath, "Start test \n");
    }
    // Before anything is read: the earlier files are then read as if they had always been here.
    for (const std::string& name : adoptEarlierOwnFiles(folders.earlierFolder, s.paths)) {
        trace(s, "Not copied from the program folder: " + name + "\n");
    }
    // Before the keyboard sheets: the first screen is drawn in the chosen typeface.
    s.chosenSettings = readChosenSettings(s.paths.chosenSettingsFilePath);
    std::optional<ReadingAids> savedAids;
    std::error_code ignored;
    if (std::filesystem::exists(s.paths.readingAidsFilePath, ignored)) {
        savedAids = readReadingAids(s.paths.readingAidsFilePath);
        if (!s.chosenSettings.recorded) {
            inferChosenReadingAids(s.chosenSettings, *savedAids);
        }
    }
    s.readingAids = readingAidsInForce(savedAids, s.chosenSettings, s.school);

    trace(s, "dlgopenlist2\n");
    trace(s, "InitBitmapBack\n");
    trace(s, "dlgEdit\n");
    trace(s, "dlgconfigABC\n");
    trace(s, "InitDS\n");
    trace(s, "dlgconfigP\n");
    trace(s, "InitBitmap\n");
    if (loading) {
        // Only the zoom and colours the keyboard is about to be built in: the others are
        // decoded when the child chooses them.
        loading->pictures.keyboard = loadKeyboardSheets(
            s.paths.assetFolder, loading->messages, s.readingAids.typeface,
            KeptSheets::onScreen(s.panel.zoomIndex, s.panel.zoomIndex, s.panel.colourIndex));
    }
    trace(s, "OpenB\n");
    if (loading) {
        loadCommandIcons(loading->pictures.commandIcons, s.commandBar, s.paths.assetFolder,
                         s.keyboard.iconScale);
    }
    trace(s, "InitialiseKey\n");
    buildKeyboard(s);
    trace(s, "ChangeFontZ\n");
    // Nothing is on the board yet, so there is nothing to save and no write to fail.
    (void)changeKeyboardZoom(s, s.panel.zoomIndex, s.panel.colourIndex, BoardOnScreen::Restore);
    trace(s, "OnReadDefaut\n");
    // The zoom chose the icon scale.
    layoutCommandIcons(s.commandBar, s.keyboard.iconScale, options.clientSize.width(),
                       options.clientSize.height());
    s.damage = QRegion();
    return state;
}
