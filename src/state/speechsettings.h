// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The speaking rate (-10..10) and volume (0..100) as the configuration panel holds them.
struct SpeechSettings {
    int panelRate = -2;
    int panelVolume = 60;

    bool operator==(const SpeechSettings&) const = default;
};
