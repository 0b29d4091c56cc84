// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

constexpr int MaxVoices = 100;

// The installed voices, read once at start-up; an index is also a row of the panel's voice list.
struct VoiceTable {
    std::vector<std::string> voiceNames;      // the engine's: "French (France)"
    std::vector<std::string> voiceLabels;     // the list's, UTF-8: "Français (France)"
    std::vector<std::string> voiceTokenPaths; // the engine's identifiers: "roa/fr"
    std::vector<std::string> voiceLanguages;  // lower case: "fr-fr"
    int frenchVoiceFound = 0;
    int selectedVoiceIndex = -1; // the row the panel's voice list shows
    int appliedVoiceIndex = -1;  // the row last applied from the panel
    int rateBoostVoice = 1;      // the current voice speaks 2 steps faster than asked

    int voiceCount() const { return static_cast<int>(voiceNames.size()); }

    bool operator==(const VoiceTable&) const = default;
};
