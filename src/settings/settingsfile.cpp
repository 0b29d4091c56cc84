// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsfile.h"

#include "platform/regularfile.h"

#include <array>

namespace
{

// Where each field of the record lives in the state, row for row with SettingsTable. What is
// saved is what is in force (the keys' zoom and colours, the board's size); what is loaded goes
// to the panel's choices, from which the program rebuilds the rest.
struct StateColumn {
    // Used only by the compile-time order check; saving and loading pair the two tables by
    // position.
    SettingId id;
    // Also null for the word-list path, which is text and is copied apart from the table.
    int (*saved)(const ProgramState&) = nullptr;  // nullptr: not the state's (the marker)
    // Null as well for the path and the marker. The board's cells per line and line count have no
    // loader either: a board of 5 lines is saved as 5 with selection row 4, and only the 4 is
    // loaded, into the panel.
    void (*loaded)(ProgramState&, int) = nullptr; // nullptr: rebuilt from the panel's choices
};

// clang-format off
constexpr std::array<StateColumn, SettingsTable.size()> StateColumns = {{
    {SettingId::BackgroundColour,
     [](const ProgramState& s) { return static_cast<int>(s.palette.backgroundColour); },
     [](ProgramState& s, int v) { s.palette.backgroundColour = static_cast<ColorRef>(v); }},
    {SettingId::CellColour,
     [](const ProgramState& s) { return static_cast<int>(s.palette.cellColour); },
     [](ProgramState& s, int v) { s.palette.cellColour = static_cast<ColorRef>(v); }},
    {SettingId::KeyboardPanelColour,
     [](const ProgramState& s) { return static_cast<int>(s.palette.keyboardPanelColour); },
     [](ProgramState& s, int v) { s.palette.keyboardPanelColour = static_cast<ColorRef>(v); }},
    {SettingId::ColourScheme,
     [](const ProgramState& s) { return s.keys.colourScheme; },
     [](ProgramState& s, int v) { s.panel.colourIndex = v; }},
    {SettingId::HideHelpIcon,
     [](const ProgramState& s) { return s.commandBar.hidden.listHelp; },
     [](ProgramState& s, int v) { s.commandBar.hidden.listHelp = v; }},
    {SettingId::RandomDraw,
     [](const ProgramState& s) { return s.wordList.randomDraw; },
     [](ProgramState& s, int v) { s.wordList.randomDraw = v; }},
    {SettingId::HideSolutionIcon,
     [](const ProgramState& s) { return s.commandBar.hidden.listSolution; },
     [](ProgramState& s, int v) { s.commandBar.hidden.listSolution = v; }},
    {SettingId::WordListPath}, // text: see wordListPath below
    {SettingId::ZoomIndex,
     [](const ProgramState& s) { return s.keys.zoomIndex; },
     [](ProgramState& s, int v) { s.panel.zoomIndex = v; }},
    {SettingId::CellsPerLine, [](const ProgramState& s) { return s.board.cellsPerLine; }},
    {SettingId::LineCount, [](const ProgramState& s) { return s.board.lineCount; }},
    {SettingId::LineCountIndex,
     [](const ProgramState& s) { return s.panel.lineCountIndex; },
     [](ProgramState& s, int v) { s.panel.lineCountIndex = v; }},
    {SettingId::CellsPerLineIndex,
     [](const ProgramState& s) { return s.panel.cellsPerLineIndex; },
     [](ProgramState& s, int v) { s.panel.cellsPerLineIndex = v; }},
    {SettingId::VoiceIndex,
     [](const ProgramState& s) { return s.voices.selectedVoiceIndex; },
     [](ProgramState& s, int v) {
         if (v >= 0) { // -1: the voice chosen at start-up stays
             // The upper bound is not tested here: decodeSettings has already limited the index to
             // the voice count it was given, so with 3 voices at most 2 arrives.
             s.voices.selectedVoiceIndex = v;
         }
     }},
    {SettingId::SoundEffectsOff,
     [](const ProgramState& s) { return s.display.effectsMuted; },
     [](ProgramState& s, int v) { s.display.effectsMuted = v; }},
    {SettingId::VisualEffectsOff,
     [](const ProgramState& s) { return s.display.visualEffectsMuted; },
     [](ProgramState& s, int v) { s.display.visualEffectsMuted = v; }},
    {SettingId::AutoPlacement,
     [](const ProgramState& s) { return s.panel.autoPlacement; },
     [](ProgramState& s, int v) { s.panel.autoPlacement = v; }},
    {SettingId::AutoAdvanceDelay,
     [](const ProgramState& s) { return s.wordList.autoAdvanceDelay; },
     [](ProgramState& s, int v) { s.wordList.autoAdvanceDelay = v; }},
    {SettingId::AutoAdvanceIndex,
     [](const ProgramState& s) { return s.wordList.autoAdvanceIndex; },
     [](ProgramState& s, int v) { s.wordList.autoAdvanceIndex = v; }},
    {SettingId::FormatMarker},
    {SettingId::RateSlider,
     [](const ProgramState& s) { return s.speech.panelRate + RateSliderOffset; },
     [](ProgramState& s, int v) { s.speech.panelRate = v - RateSliderOffset; }},
}};
// clang-format on

constexpr bool columnsInTableOrder()
{
    // The array takes its size from SettingsTable, so a surplus row does not compile. A row left
    // out in the middle shifts those after it, and the first shifted one fails the comparison.
    for (std::size_t index = 0; index < StateColumns.size(); ++index) {
        if (StateColumns[index].id != SettingsTable[index].id) {
            return false;
        }
    }
    return true;
}
// Without this, two swapped rows would still compile and each value would be stored in the other's
// field, for example the line count as the cells per line.
static_assert(columnsInTableOrder(), "one state column per row of SettingsTable, in its order");

// The record's one text field; it is the same in the state both ways.
constexpr std::string SettingsRecord::*pathField =
    std::get<std::string SettingsRecord::*>(settingRow(SettingId::WordListPath).field);

} // namespace

// Starts from a record at its defaults and overwrites each field that has a getter. The selections
// are taken from the panel and the geometry from the board; decodeSettings derives the selections
// again when the record is read back.
SettingsRecord settingsFromState(const ProgramState& state)
{
    SettingsRecord record;
    for (std::size_t index = 0; index < StateColumns.size(); ++index) {
        // Skips the path, set after the loop, and the format marker, which does not come from the
        // state.
        if (StateColumns[index].saved != nullptr) {
            setStoredNumber(record, SettingsTable[index], StateColumns[index].saved(state));
        }
    }
    record.*pathField = state.wordList.listPath;
    return record;
}

// Expects a record whose values are already in range, as decodeSettings gives: the loaders store
// what they receive without checking it, apart from the sign of the voice index.
void applySettingsRecord(const SettingsRecord& record, ProgramState& state)
{
    for (std::size_t index = 0; index < StateColumns.size(); ++index) {
        if (StateColumns[index].loaded != nullptr) {
            // Each loader writes a field of its own, so the rows do not depend on one another's
            // order. The rate loader subtracts the offset its getter added, which brings the
            // slider position back to the same rate.
            StateColumns[index].loaded(state, storedNumber(record, SettingsTable[index]));
        }
    }
    // Copied even when empty, so a record without a list clears the path held in the state.
    state.wordList.listPath = record.*pathField;
}

platform::WriteResult SaveSettings(const ProgramState& state)
{
    // restorePuzzle puts the puzzle's colours into the same palette that settingsFromState reads,
    // so a save during the puzzle would replace the user's own colours. During loading, a save
    // could catch a state with only part of the record applied.
    if (state.module == Module::Puzzle || state.display.settingsLoading) {
        // A skipped save looks like a successful one, so the caller has no error to show and
        // cannot tell that nothing was written.
        return {true, {}};
    }
    // The record is built whole from the state at each save; nothing is carried over from the
    // file's earlier content.
    return platform::writeFileAtomically(state.paths.settingsFilePath,
                                         encodeSettings(settingsFromState(state)));
}

// A short file is not an error here: decodeSettings leaves the fields it does not reach at their
// defaults. A 4,172-byte record, for instance, ends after the marker and gets the default rate.
std::optional<std::string> readSettingsFile(const std::filesystem::path& path)
{
    // A pipe or a device named "defaut" would block the start or never end.
    return platform::readRegularFileStart(path, SettingsRecordBytes);
}
