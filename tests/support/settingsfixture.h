// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingsrecord.h"

// A record in which every field differs from its default and agrees with the others (the
// selections with what they select): what a reader or a mapping drops or moves shows.
inline SettingsRecord everyFieldChanged()
{
    SettingsRecord record;
    record.backgroundColour = 0x00102030;
    record.cellColour = 0x00060616;
    record.keyboardPanelColour = 0x0001020C;
    record.colourScheme = 2;
    record.hideHelpIcon = 1;
    record.randomDraw = 1;
    record.hideSolutionIcon = 1;
    record.wordListPath = "/home/classe/Liste-de-mots/animaux.txt";
    record.zoomIndex = 3;
    record.cellsPerLine = 10;
    record.lineCount = 4;
    record.lineCountIndex = 3;
    record.cellsPerLineIndex = 4;
    record.voiceIndex = 2;
    record.soundEffectsOff = 1;
    record.visualEffectsOff = 1;
    record.autoPlacement = 1;
    record.autoAdvanceDelay = 15;
    record.autoAdvanceIndex = 5;
    record.rateSlider = 17;
    return record;
}
