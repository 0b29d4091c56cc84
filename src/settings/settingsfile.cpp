// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include "platform/regularfile.h"


SettingsRecord settingsFromState(const ProgramState& state)
{
    SettingsRecord record;
    record.backgroundColour = state.palette.backgroundColour;
    record.cellColour = state.palette.cellColour;
    record.keyboardPanelColour = state.palette.keyboardPanelColour;
    record.colourScheme = state.keys.colourScheme;
    record.hideHelpIcon = state.commandBar.hidden.listHelp;
    record.randomDraw = state.wordList.randomDraw;
    record.hideSolutionIcon = state.commandBar.hidden.listSolution;
    record.wordListPath = state.wordList.listPath;
    record.zoomIndex = state.keys.zoomIndex;
    record.cellsPerLine = state.board.cellsPerLine;
    record.lineCount = state.board.lineCount;
    record.lineCountIndex = state.panel.lineCountIndex;
    record.cellsPerLineIndex = state.panel.cellsPerLineIndex;
    record.voiceIndex = state.voices.selectedVoiceIndex;
    record.soundEffectsOff = state.display.effectsMuted;
    record.visualEffectsOff = state.display.visualEffectsMuted;
    record.autoPlacement = state.panel.autoPlacement;
    record.autoAdvanceDelay = state.wordList.autoAdvanceDelay;
    record.autoAdvanceIndex = state.wordList.autoAdvanceIndex;
    record.rateSlider = state.speech.panelRate + 10;
    return record;
}

platform::WriteResult SaveSettings(const ProgramState& state)
{
    if (state.module == Module::Puzzle || state.display.settingsLoading) {
        return {true, {}};
    }
    return platform::writeFileAtomically(state.paths.settingsFilePath,
                                         encodeSettings(settingsFromState(state)));
}

std::optional<std::string> readSettingsFile(const std::filesystem::path& path)
{
    // A pipe or a device named "defaut" would block the start or never end.
    return platform::readRegularFileStart(path, SettingsRecordBytes);
}
