// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct DisplayToggles {
    int soundOn = 1;
    int keyboardShown = 1;
    int puzzleModelShown = 0;
    int traceEnabled = 1;
    int effectsMuted = 0;       // "Supprimer les bruitages" (1008) of the configuration panel
    int visualEffectsMuted = 0; // "Supprime les effets visuels" (1060) of the configuration panel
    int puzzleEffectsMuted = 0; // "Supprimer les bruitages" (1003) of the puzzle panel
    int settingsLoading = 0;    // the settings file is being applied: nothing writes it back

    bool operator==(const DisplayToggles&) const = default;
};
