// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstable.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace
{

constexpr int Voices = 3;

std::string withValueAt(std::size_t offset, std::int32_t value)
{
    std::string bytes = encodeSettings(SettingsRecord{});
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t byte = 0; byte < 4; ++byte) {
        bytes[offset + byte] = static_cast<char>((bits >> (8 * byte)) & 0xFFU);
    }
    return bytes;
}

int readBack(const SettingRow& row, std::int32_t value)
{
    return storedNumber(decodeSettings(withValueAt(settingOffset(row.id), value), Voices), row);
}

// The offsets of the format, written out by hand so that a row moved in the table, or pointing at
// another field, is seen here: each value lands in its own field and no other.
TEST(SettingsTable, EachFieldIsReadFromItsOwnOffset)
{
    const struct {
        std::size_t offset;
        std::int32_t value;
        int SettingsRecord::*field;
    } cases[] = {
        {12, 1, &SettingsRecord::colourScheme},      {16, 1, &SettingsRecord::hideHelpIcon},
        {20, 1, &SettingsRecord::randomDraw},        {24, 1, &SettingsRecord::hideSolutionIcon},
        {4124, 2, &SettingsRecord::zoomIndex},       {4128, 10, &SettingsRecord::cellsPerLine},
        {4132, 3, &SettingsRecord::lineCount},       {4144, 1, &SettingsRecord::voiceIndex},
        {4148, 1, &SettingsRecord::soundEffectsOff}, {4152, 1, &SettingsRecord::visualEffectsOff},
        {4156, 1, &SettingsRecord::autoPlacement},   {4160, 5, &SettingsRecord::autoAdvanceDelay},
        {4172, 3, &SettingsRecord::rateSlider},
    };
    const SettingsRecord defaults;
    for (const auto& placed : cases) {
        SCOPED_TRACE(placed.offset);
        const SettingsRecord read =
            decodeSettings(withValueAt(placed.offset, placed.value), Voices);
        for (const auto& other : cases) {
            EXPECT_EQ(read.*other.field,
                      other.field == placed.field ? placed.value : defaults.*other.field);
        }
    }
    EXPECT_EQ(settingOffset(SettingId::WordListPath), 28U);
}

// A value just inside each bound is kept, one just outside takes the default when read and the
// bound when the panel clamps it.
TEST(SettingsTable, EachRangeIsWhatTheReaderKeepsAndThePanelClampsTo)
{
    for (const SettingRow& row : SettingsTable) {
        if (row.kind != SettingKind::Number) {
            continue;
        }
        SCOPED_TRACE(std::string(row.name));
        const SettingRange range = settingRange(row.id);
        const int high = range.high == LastInstalledVoice ? Voices - 1 : range.high;
        EXPECT_EQ(readBack(row, range.low), range.low);
        EXPECT_EQ(readBack(row, high), high);
        EXPECT_EQ(readBack(row, range.low - 1), settingDefault(row.id));
        EXPECT_EQ(readBack(row, high + 1), settingDefault(row.id));
        if (range.high != LastInstalledVoice) {
            EXPECT_EQ(clampedSetting(row.id, range.low - 1), range.low);
            EXPECT_EQ(clampedSetting(row.id, range.high + 1), range.high);
            EXPECT_EQ(clampedSetting(row.id, range.high), range.high);
        }
    }
    // Within the range, what the rule refuses is refused too.
    EXPECT_EQ(readBack(settingRow(SettingId::CellsPerLine), 21), 22);
    EXPECT_EQ(readBack(settingRow(SettingId::AutoAdvanceDelay), 4), 0);
}

TEST(SettingsTable, ACheckBoxIsCheckedByAnyValueButZero)
{
    for (const SettingRow& row : SettingsTable) {
        if (row.kind != SettingKind::CheckBox) {
            continue;
        }
        SCOPED_TRACE(std::string(row.name));
        for (const auto& [value, checked] : {std::pair{0, 0}, {1, 1}, {-1, 1}, {2, 1}}) {
            EXPECT_EQ(readBack(row, value), checked);
            EXPECT_EQ(clampedSetting(row.id, value), checked);
        }
    }
}

// Every row of a panel list selects a value the reader keeps and reads back as that row; a row
// past either end of the list is brought back to it.
TEST(SettingsTable, EachPanelRowSelectsAValueTheRecordKeeps)
{
    const struct {
        SettingId selection;
        SettingRange rows; // the panel's lists, as the program clamped them by hand before
    } lists[] = {
        {SettingId::LineCountIndex, {0, BoardLines - 1}},
        {SettingId::CellsPerLineIndex, {0, BoardColumns / 2 - 1}},
        {SettingId::AutoAdvanceIndex, {0, static_cast<int>(AutoAdvanceDelays.size()) - 1}},
    };
    for (const auto& list : lists) {
        const SettingRow& row = settingRow(list.selection);
        SCOPED_TRACE(std::string(row.name));
        ASSERT_EQ(settingRange(list.selection), list.rows);
        for (int index = list.rows.low; index <= list.rows.high; ++index) {
            SettingsRecord chosen;
            setStoredNumber(chosen, settingRow(row.selects),
                            selectedSetting(list.selection, index));
            setStoredNumber(chosen, row, index);
            EXPECT_EQ(decodeSettings(encodeSettings(chosen), Voices), chosen) << index;
        }
        EXPECT_EQ(clampedSetting(list.selection, list.rows.low - 1), list.rows.low);
        EXPECT_EQ(clampedSetting(list.selection, list.rows.high + 1), list.rows.high);
        EXPECT_EQ(selectedSetting(list.selection, list.rows.high + 1),
                  selectedSetting(list.selection, list.rows.high));
    }
    const SettingsRecord defaults;
    EXPECT_EQ(defaults.lineCountIndex, defaults.lineCount - 1);
    EXPECT_EQ(defaults.cellsPerLineIndex, (defaults.cellsPerLine - 2) / 2);
}

} // namespace
