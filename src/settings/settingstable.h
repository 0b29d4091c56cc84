// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingrange.h"
#include "settings/settingsrecord.h"
#include "state/boardcells.h"
#include "state/palette.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

// Every field of the settings record, declared once: its place in the file and in
// SettingsRecord, its default and the values it may take. The reader, the writer, the mapping
// to and from the program's state and the panel's clamps all work from this table, so a range
// or a default is changed here and nowhere else.

// One per stored field, in file order; a row's index in SettingsTable.
enum class SettingId {
    BackgroundColour,
    CellColour,
    KeyboardPanelColour,
    ColourScheme,
    HideHelpIcon,
    RandomDraw,
    HideSolutionIcon,
    WordListPath,
    ZoomIndex,
    CellsPerLine,
    LineCount,
    LineCountIndex,
    CellsPerLineIndex,
    VoiceIndex,
    SoundEffectsOff,
    VisualEffectsOff,
    AutoPlacement,
    AutoAdvanceDelay,
    AutoAdvanceIndex,
    FormatMarker,
    RateSlider,
};

// How a field is read back; all but the path are 32-bit little-endian signed integers.
enum class SettingKind {
    Colour,    // 0x00BBGGRR, taken as it is: any colour is a colour
    CheckBox,  // any non-zero value is a checked box, as the panel reads it
    Number,    // kept within its range and rule, else its default
    Selection, // a row of a panel list: always the row of the value it selects, whatever is stored
    Path,      // SettingsPathBytes of text, NUL-terminated
    Marker,    // written as its default; what follows is read only when the file holds its range
};

// The delays of the list manager's automatic passage, in the order of its list ("jamais" first).
constexpr std::array<int, 8> AutoAdvanceDelays = {0, 3, 5, 7, 10, 15, 20, 30};

// The rate slider's 0..20 is the speaking rate -10..10.
constexpr int RateSliderOffset = 10;

// The panel's volume, which the record has no field for.
constexpr SettingRange SpeechVolumeRange{0, 100};

// The voice index's upper bound: the last voice installed, known only when the record is read.
constexpr int LastInstalledVoice = std::numeric_limits<int>::max();

using RecordField = std::variant<std::monostate, ColorRef SettingsRecord::*, int SettingsRecord::*,
                                 std::string SettingsRecord::*>;

struct SettingRow {
    SettingId id;
    std::string_view name;
    SettingKind kind;
    RecordField field; // none for the marker, which the record does not keep
    int defaultValue = 0;
    SettingRange range{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Number: what the range alone cannot say (an even count, a listed delay).
    bool (*rule)(int value) = nullptr;
    // Selection: the field whose panel row this is, and the two ways between value and row.
    // The row's range and default follow from that field's.
    SettingId selects{};
    int (*rowOf)(int value) = nullptr;
    int (*valueAt)(int row) = nullptr;
};

namespace settingrules
{

constexpr bool isEven(int value)
{
    return value % 2 == 0;
}
constexpr bool isListedDelay(int seconds)
{
    return std::find(AutoAdvanceDelays.begin(), AutoAdvanceDelays.end(), seconds) !=
           AutoAdvanceDelays.end();
}
constexpr int delayRow(int seconds)
{
    return static_cast<int>(std::find(AutoAdvanceDelays.begin(), AutoAdvanceDelays.end(), seconds) -
                            AutoAdvanceDelays.begin());
}
constexpr int delayAt(int row)
{
    return AutoAdvanceDelays[static_cast<std::size_t>(row)];
}
constexpr int lineCountRow(int lines)
{
    return lines - 1;
}
constexpr int lineCountAt(int row)
{
    return row + 1;
}
constexpr int cellsPerLineRow(int cells)
{
    return (cells - 2) / 2;
}
constexpr int cellsPerLineAt(int row)
{
    return 2 * row + 2;
}

} // namespace settingrules

// clang-format off
inline constexpr auto SettingsTable = std::to_array<SettingRow>({
    {.id = SettingId::BackgroundColour, .name = "backgroundColour", .kind = SettingKind::Colour,
     .field = &SettingsRecord::backgroundColour,
     .defaultValue = static_cast<int>(Palette{}.backgroundColour)},
    {.id = SettingId::CellColour, .name = "cellColour", .kind = SettingKind::Colour,
     .field = &SettingsRecord::cellColour, .defaultValue = static_cast<int>(Palette{}.cellColour)},
    {.id = SettingId::KeyboardPanelColour, .name = "keyboardPanelColour",
     .kind = SettingKind::Colour, .field = &SettingsRecord::keyboardPanelColour,
     .defaultValue = static_cast<int>(Palette{}.keyboardPanelColour)},
    // 0 "bleu", 1 "voyelles-rouge/consonnes-bleu", 2 "noir"
    {.id = SettingId::ColourScheme, .name = "colourScheme", .kind = SettingKind::Number,
     .field = &SettingsRecord::colourScheme, .defaultValue = 0, .range = {0, 2}},
    {.id = SettingId::HideHelpIcon, .name = "hideHelpIcon", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::hideHelpIcon, .defaultValue = 0, .range = {0, 1}},
    {.id = SettingId::RandomDraw, .name = "randomDraw", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::randomDraw, .defaultValue = 0, .range = {0, 1}},
    {.id = SettingId::HideSolutionIcon, .name = "hideSolutionIcon", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::hideSolutionIcon, .defaultValue = 0, .range = {0, 1}},
    {.id = SettingId::WordListPath, .name = "wordListPath", .kind = SettingKind::Path,
     .field = &SettingsRecord::wordListPath},
    // zoom 1, 1.25, 1.5, 1.75, 2
    {.id = SettingId::ZoomIndex, .name = "zoomIndex", .kind = SettingKind::Number,
     .field = &SettingsRecord::zoomIndex, .defaultValue = 0, .range = {0, 4}},
    {.id = SettingId::CellsPerLine, .name = "cellsPerLine", .kind = SettingKind::Number,
     .field = &SettingsRecord::cellsPerLine, .defaultValue = 22, .range = {2, BoardColumns},
     .rule = settingrules::isEven},
    {.id = SettingId::LineCount, .name = "lineCount", .kind = SettingKind::Number,
     .field = &SettingsRecord::lineCount, .defaultValue = 6, .range = {1, BoardLines}},
    {.id = SettingId::LineCountIndex, .name = "lineCountIndex", .kind = SettingKind::Selection,
     .field = &SettingsRecord::lineCountIndex, .selects = SettingId::LineCount,
     .rowOf = settingrules::lineCountRow, .valueAt = settingrules::lineCountAt},
    {.id = SettingId::CellsPerLineIndex, .name = "cellsPerLineIndex",
     .kind = SettingKind::Selection, .field = &SettingsRecord::cellsPerLineIndex,
     .selects = SettingId::CellsPerLine, .rowOf = settingrules::cellsPerLineRow,
     .valueAt = settingrules::cellsPerLineAt},
    // -1: the voice chosen at start-up stays
    {.id = SettingId::VoiceIndex, .name = "voiceIndex", .kind = SettingKind::Number,
     .field = &SettingsRecord::voiceIndex, .defaultValue = -1, .range = {-1, LastInstalledVoice}},
    {.id = SettingId::SoundEffectsOff, .name = "soundEffectsOff", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::soundEffectsOff, .defaultValue = 0, .range = {0, 1}},
    {.id = SettingId::VisualEffectsOff, .name = "visualEffectsOff", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::visualEffectsOff, .defaultValue = 0, .range = {0, 1}},
    {.id = SettingId::AutoPlacement, .name = "autoPlacement", .kind = SettingKind::CheckBox,
     .field = &SettingsRecord::autoPlacement, .defaultValue = 0, .range = {0, 1}},
    // seconds; 0 never
    {.id = SettingId::AutoAdvanceDelay, .name = "autoAdvanceDelay", .kind = SettingKind::Number,
     .field = &SettingsRecord::autoAdvanceDelay, .defaultValue = 0,
     .range = {AutoAdvanceDelays.front(), AutoAdvanceDelays.back()},
     .rule = settingrules::isListedDelay},
    {.id = SettingId::AutoAdvanceIndex, .name = "autoAdvanceIndex", .kind = SettingKind::Selection,
     .field = &SettingsRecord::autoAdvanceIndex, .selects = SettingId::AutoAdvanceDelay,
     .rowOf = settingrules::delayRow, .valueAt = settingrules::delayAt},
    {.id = SettingId::FormatMarker, .name = "formatMarker", .kind = SettingKind::Marker,
     .field = std::monostate{},
     .defaultValue = SettingsFormatMarker, .range = {SettingsFormatMarker, SettingsFormatMarker}},
    {.id = SettingId::RateSlider, .name = "rateSlider", .kind = SettingKind::Number,
     .field = &SettingsRecord::rateSlider, .defaultValue = 8, .range = {0, 20}},
});
// clang-format on

constexpr const SettingRow& settingRow(SettingId id)
{
    return SettingsTable[static_cast<std::size_t>(id)];
}

// A row's bytes in the file.
constexpr std::size_t settingBytes(const SettingRow& row)
{
    return row.kind == SettingKind::Path ? SettingsPathBytes : 4;
}

constexpr std::size_t settingOffset(SettingId id)
{
    std::size_t offset = 0;
    for (std::size_t index = 0; index < static_cast<std::size_t>(id); ++index) {
        offset += settingBytes(SettingsTable[index]);
    }
    return offset;
}

// A selection's range follows from the field it selects.
constexpr SettingRange settingRange(SettingId id)
{
    const SettingRow& row = settingRow(id);
    if (row.kind != SettingKind::Selection) {
        return row.range;
    }
    const SettingRange selected = settingRow(row.selects).range;
    return {row.rowOf(selected.low), row.rowOf(selected.high)};
}

constexpr int settingDefault(SettingId id)
{
    const SettingRow& row = settingRow(id);
    return row.kind == SettingKind::Selection ? row.rowOf(settingRow(row.selects).defaultValue)
                                              : row.defaultValue;
}

// A panel value brought within what the record keeps: a check box to 0 or 1, anything else into
// its range. A rule beyond the range (even cells, listed delays) is not applied: the panel
// chooses those through their selections, whose rows have none.
constexpr int clampedSetting(SettingId id, int value)
{
    if (settingRow(id).kind == SettingKind::CheckBox) {
        return value != 0 ? 1 : 0;
    }
    return settingRange(id).clamp(value);
}

// The value a selection's row stands for (lines for a row of "Nombre de lignes", seconds for a
// row of the delay list); a row outside the list is first brought into it.
constexpr int selectedSetting(SettingId selection, int row)
{
    return settingRow(selection).valueAt(clampedSetting(selection, row));
}

// A record's integer field as stored (a colour's bits as a signed number); the marker's value
// for the marker.
int storedNumber(const SettingsRecord& record, const SettingRow& row);
void setStoredNumber(SettingsRecord& record, const SettingRow& row, int value);

namespace settingstable_checks
{

constexpr bool rowsInIdOrder()
{
    for (std::size_t index = 0; index < SettingsTable.size(); ++index) {
        if (static_cast<std::size_t>(SettingsTable[index].id) != index) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInIdOrder(), "SettingsTable[id] is the row of id");
static_assert(settingOffset(SettingId::RateSlider) + 4 == SettingsRecordBytes);

} // namespace settingstable_checks
