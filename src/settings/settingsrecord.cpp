// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsrecord.h"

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

    std::optional<std::int32_t> nextInt()
    {
        if (rest.size() < 4) {
            rest = {};
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (int index = 3; index >= 0; --index) {
            bits = bits << 8 | static_cast<unsigned char>(rest[static_cast<std::size_t>(index)]);
        }
        rest.remove_prefix(4);
        return static_cast<std::int32_t>(bits);
    }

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

private:
    std::string_view rest;
};

bool inRange(std::int32_t value, int low, int high)
{
    return value >= low && value <= high;
}

// A check box as the panel reads it back: anything but 0 is checked.
int checkBox(std::int32_t value)
{
    return value != 0 ? 1 : 0;
}

} // namespace

std::string encodeSettings(const SettingsRecord& record)
{
    std::string bytes;
    bytes.reserve(SettingsRecordBytes);
    appendInt(bytes, static_cast<std::int32_t>(record.backgroundColour));
    appendInt(bytes, static_cast<std::int32_t>(record.cellColour));
    appendInt(bytes, static_cast<std::int32_t>(record.keyboardPanelColour));
    appendInt(bytes, record.colourScheme);
    appendInt(bytes, record.hideHelpIcon);
    appendInt(bytes, record.randomDraw);
    appendInt(bytes, record.hideSolutionIcon);
    std::string path = record.wordListPath.substr(0, SettingsPathBytes - 1);
    path.resize(SettingsPathBytes, '\0');
    bytes += path;
    for (const int field :
         {record.zoomIndex, record.cellsPerLine, record.lineCount, record.lineCountIndex,
          record.cellsPerLineIndex, record.voiceIndex, record.soundEffectsOff,
          record.visualEffectsOff, record.autoPlacement, record.autoAdvanceDelay,
          record.autoAdvanceIndex, SettingsFormatMarker, record.rateSlider}) {
        appendInt(bytes, field);
    }
    return bytes;
}

SettingsRecord decodeSettings(std::string_view bytes, int voiceCount)
{
    const SettingsRecord defaults;
    SettingsRecord record;
    FieldReader reader(bytes);
    // One integer field into `field`, its default when `valid` refuses it; false once the
    // bytes end, which ends the reading.
    const auto read = [&reader](int& field, int fallback, auto valid) {
        const std::optional<std::int32_t> value = reader.nextInt();
        if (value) {
            field = valid(*value) ? *value : fallback;
        }
        return value.has_value();
    };
    const auto between = [](int low, int high) {
        return [low, high](std::int32_t value) { return inRange(value, low, high); };
    };
    const auto readCheckBox = [&reader](int& box) {
        const std::optional<std::int32_t> value = reader.nextInt();
        if (value) {
            box = checkBox(*value);
        }
        return value.has_value();
    };
    // Fields whose value the record does not keep: the panel's selections are derived from
    // the geometry and the delay they select, so they can never disagree with them.
    const auto skip = [&reader] { return reader.nextInt().has_value(); };

    for (ColorRef* colour :
         {&record.backgroundColour, &record.cellColour, &record.keyboardPanelColour}) {
        const std::optional<std::int32_t> value = reader.nextInt();
        if (!value) {
            return record;
        }
        *colour = static_cast<ColorRef>(*value);
    }
    if (!read(record.colourScheme, defaults.colourScheme, between(0, 2)) ||
        !readCheckBox(record.hideHelpIcon) || !readCheckBox(record.randomDraw) ||
        !readCheckBox(record.hideSolutionIcon)) {
        return record;
    }
    const std::optional<std::string_view> path = reader.nextBytes(SettingsPathBytes);
    if (!path) {
        return record;
    }
    // The last byte is the terminating NUL whatever the file holds there: a path never gets
    // longer than a save can keep.
    record.wordListPath =
        std::string(path->substr(0, std::min(path->find('\0'), SettingsPathBytes - 1)));

    if (!read(record.zoomIndex, defaults.zoomIndex, between(0, 4)) ||
        !read(record.cellsPerLine, defaults.cellsPerLine,
              [](std::int32_t cells) { return inRange(cells, 2, BoardColumns) && cells % 2 == 0; }) ||
        !read(record.lineCount, defaults.lineCount, between(1, BoardLines))) {
        // A short file may have given the cells but not the lines: the pair must still agree.
        record.cellsPerLineIndex = (record.cellsPerLine - 2) / 2;
        return record;
    }
    record.cellsPerLineIndex = (record.cellsPerLine - 2) / 2;
    record.lineCountIndex = record.lineCount - 1;
    if (!skip() || !skip() ||
        !read(record.voiceIndex, defaults.voiceIndex, between(-1, voiceCount - 1)) ||
        !readCheckBox(record.soundEffectsOff) || !readCheckBox(record.visualEffectsOff) ||
        !readCheckBox(record.autoPlacement)) {
        return record;
    }
    const auto listed = [](std::int32_t delay) {
        return std::find(AutoAdvanceDelays.begin(), AutoAdvanceDelays.end(), delay) !=
               AutoAdvanceDelays.end();
    };
    if (!read(record.autoAdvanceDelay, defaults.autoAdvanceDelay, listed)) {
        return record;
    }
    record.autoAdvanceIndex = static_cast<int>(
        std::find(AutoAdvanceDelays.begin(), AutoAdvanceDelays.end(), record.autoAdvanceDelay) -
        AutoAdvanceDelays.begin());
    int marker = 0;
    if (!skip() || !read(marker, 0, between(SettingsFormatMarker, SettingsFormatMarker)) ||
        marker != SettingsFormatMarker) {
        return record;
    }
    read(record.rateSlider, defaults.rateSlider, between(0, 20));
    return record;
}
