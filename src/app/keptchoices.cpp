// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keptchoices.h"

#include "settings/readingaidsfile.h"
#include "settings/settingsfile.h"
#include "settings/settingsinforce.h"

// Writes each file of choices as it changes and reports only the first failure in a row: saves
// that fail, fail, work and fail again give two reports. Each file has its own flag, so one
// failing file does not silence another.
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

void KeptChoices::keepChosenByHand(ChosenSettings& chosen, std::string_view name)
{
    // A name already listed is still written while `recorded` is false.
    if (state.display.settingsLoading != 0 || (chosen.recorded && chosen.names.contains(name))) {
        return;
    }
    chosen.names.emplace(name);
    chosen.recorded = true;
    reportOnce(writeChosenSettings(state.paths.chosenSettingsFilePath, chosen), chosenSaveFailing);
}

void KeptChoices::saveReadingAids()
{
    reportOnce(writeReadingAids(state.paths.readingAidsFilePath, state.readingAids),
               readingAidsSaveFailing);
}
