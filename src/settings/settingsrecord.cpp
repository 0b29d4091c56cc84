// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsrecord.h"

#include "settings/settingstable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{

void appendInt(std::string& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

// Takes the fields off the front of the bytes, in order, until one is missing.
class FieldReader
{
public:
    explicit FieldReader(std::string_view bytes) : rest(bytes) {}

    std::optional<std::string_view> nextBytes(std::size_t count)
    {
        if (rest.size() < count) {
            rest = {};
            return std::nullopt;
        }
        const std::string_view field = rest.substr(0, count);
        rest.remove_prefix(count);
        return field;
    }

    std::optional<std::int32_t> nextInt()
    {
        const std::optional<std::string_view> field = nextBytes(4);
        if (!field) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (int index = 3; index >= 0; --index) {
            bits =
                bits << 8 | static_cast<unsigned char>((*field)[static_cast<std::size_t>(index)]);
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    std::string_view rest;
};

std::string SettingsRecord::*pathField(const SettingRow& row)
{
    return std::get<std::string SettingsRecord::*>(row.field);
}

// The value an integer field keeps when the file holds `value`.
int readValue(const SettingRow& row, std::int32_t value, int voiceCount)
{
    switch (row.kind) {
    case SettingKind::CheckBox:
        return value != 0 ? 1 : 0;
    case SettingKind::Number: {
        SettingRange range = row.range;
        if (range.high == LastInstalledVoice) {
            range.high = voiceCount - 1;
        }
        const bool kept = range.contains(value) && (row.rule == nullptr || row.rule(value));
        return kept ? value : row.defaultValue;
    }
    default:
        return value;
    }
}

} // namespace

SettingsRecord::SettingsRecord()
{
    for (const SettingRow& row : SettingsTable) {
        setStoredNumber(*this, row, settingDefault(row.id));
    }
}

std::string encodeSettings(const SettingsRecord& record)
{
    std::string bytes;
    bytes.reserve(SettingsRecordBytes);
    for (const SettingRow& row : SettingsTable) {
        if (row.kind == SettingKind::Path) {
            std::string path = record.*pathField(row);
            path.resize(std::min(path.size(), SettingsPathBytes - 1));
            path.resize(SettingsPathBytes, '\0');
            bytes += path;
        } else {
            appendInt(bytes, storedNumber(record, row));
        }
    }
    return bytes;
}

SettingsRecord decodeSettings(std::string_view bytes, int voiceCount)
{
    SettingsRecord record;
    FieldReader reader(bytes);
    for (const SettingRow& row : SettingsTable) {
        if (row.kind == SettingKind::Path) {
            const std::optional<std::string_view> path = reader.nextBytes(SettingsPathBytes);
            if (!path) {
                break;
            }
            // The last byte is the terminating NUL whatever the file holds there: a path never
            // gets longer than a save can keep.
            record.*pathField(row) =
                std::string(path->substr(0, std::min(path->find('\0'), SettingsPathBytes - 1)));
            continue;
        }
        const std::optional<std::int32_t> value = reader.nextInt();
        if (!value || (row.kind == SettingKind::Marker && !row.range.contains(*value))) {
            break;
        }
        setStoredNumber(record, row, readValue(row, *value, voiceCount));
    }
    // The panel's selections are derived from the geometry and the delay they select, so they
    // can never disagree with them, wherever the bytes stopped.
    for (const SettingRow& row : SettingsTable) {
        if (row.kind == SettingKind::Selection) {
            setStoredNumber(record, row, row.rowOf(storedNumber(record, settingRow(row.selects))));
        }
    }
    return record;
}
