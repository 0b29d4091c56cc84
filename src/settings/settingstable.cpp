// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstable.h"

// Reads and writes a row's integer or colour field through its member pointer, so callers handle
// both as an int.
int storedNumber(const SettingsRecord& record, const SettingRow& row)
{
    if (const auto* number = std::get_if<int SettingsRecord::*>(&row.field)) {
        return record.**number;
    }
    if (const auto* colour = std::get_if<ColorRef SettingsRecord::*>(&row.field)) {
        return static_cast<int>(record.**colour);
    }
    // A path row also ends here and gives 0.
    return row.defaultValue;
}

// Path and marker rows leave the record unchanged.
void setStoredNumber(SettingsRecord& record, const SettingRow& row, int value)
{
    if (const auto* number = std::get_if<int SettingsRecord::*>(&row.field)) {
        record.** number = value;
    } else if (const auto* colour = std::get_if<ColorRef SettingsRecord::*>(&row.field)) {
        record.** colour = static_cast<ColorRef>(value);
    }
}
