// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "defaut", read at start whatever it holds.
#include "fuzzsupport.h"
#include "settings/settingsrecord.h"
#include "settings/settingstable.h"
#include "state/programstate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// Feeds raw bytes to decodeSettings as a settings record and aborts when the result is out of
// range or does not survive being saved. Each input is decoded under three voice counts;
// requireUsable checks the fields, then the record is encoded and decoded again. Every input is
// tried, empty or cut ones included, so the decoder has to give a usable record for all of them.
bool isCheckBox(int value)
{
    return value == 0 || value == 1;
}

void requireUsable(const SettingsRecord& record, int voiceCount)
{
    require(record.colourScheme >= 0 && record.colourScheme <= 2, "colour scheme");
    require(isCheckBox(record.hideHelpIcon) && isCheckBox(record.randomDraw) &&
                isCheckBox(record.hideSolutionIcon) && isCheckBox(record.soundEffectsOff) &&
                isCheckBox(record.visualEffectsOff) && isCheckBox(record.autoPlacement),
            "check boxes");
    require(record.wordListPath.size() < SettingsPathBytes, "word-list path fits its field");
    require(record.wordListPath.find('\0') == std::string::npos, "word-list path without NUL");
    require(record.zoomIndex >= 0 && record.zoomIndex <= 4, "zoom index");
    require(record.cellsPerLine >= 2 && record.cellsPerLine <= BoardColumns &&
                record.cellsPerLine % 2 == 0,
            "cells per line");
    require(record.lineCount >= 1 && record.lineCount <= BoardLines, "lines");
    // Cells go in steps of two from 2, so 2 cells is selection 0 and 22 cells is (22 - 2) / 2 =
    // 10.
    require(record.cellsPerLineIndex == (record.cellsPerLine - 2) / 2, "cells selection");
    require(record.lineCountIndex == record.lineCount - 1, "lines selection");
    // With a voice count of 0, only -1 passes.
    require(record.voiceIndex >= -1 && record.voiceIndex < voiceCount, "voice index");
    const auto delay =
        std::find(AutoAdvanceDelays.begin(), AutoAdvanceDelays.end(), record.autoAdvanceDelay);
    require(delay != AutoAdvanceDelays.end(), "automatic passage delay");
    require(record.autoAdvanceIndex == delay - AutoAdvanceDelays.begin(), "delay selection");
    require(record.rateSlider >= 0 && record.rateSlider <= 20, "rate");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // No voice installed, a few, and as many as the program lists.
    for (const int voiceCount : {0, 3, MaxVoices}) {
        const SettingsRecord record = decodeSettings(bytes, voiceCount);
        requireUsable(record, voiceCount);
        const std::string encoded = encodeSettings(record);
        require(encoded.size() == SettingsRecordBytes, "record size");
        // Records are compared, not bytes, because decoding may replace bad input values. The
        // voice count has to be the same both times, since the valid voice indexes depend on it.
        require(decodeSettings(encoded, voiceCount) == record,
                "a saved record reads back the same");
    }
    return 0;
}
