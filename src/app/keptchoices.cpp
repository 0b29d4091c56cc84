// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keptchoices.h"

#include "settings/readingaidsfile.h"
#include "settings/settingsfile.h"

// Saves the choices files and reports only the first of several failures in a row: each file's
// flag stays true until a save succeeds, which re-arms the message.
void KeptChoices::reportOnce(const platform::WriteResult& saved, bool& failing)
{
    if (!saved.ok && !failing) {
        reports.reportFailedSave(saved);
    }
    failing = !saved.ok;
}

void KeptChoices::saveSettings()
{
    reportOnce(SaveSettings(state), settingsSaveFailing);
}

void KeptChoices::saveReadingAids()
{
    reportOnce(writeReadingAids(state.paths.readingAidsFilePath, state.readingAids),
               readingAidsSaveFailing);
}
