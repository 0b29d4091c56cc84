// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programservices.h"
#include "state/programstate.h"

// The files of the panels' choices, written at each change: the settings ("defaut") and the
// reading aids ("aides"). A choices file that cannot be written costs only the next run's
// choices; a message at every click of a panel would cost more, so each failure is said once,
// until a save of that file works again.
class KeptChoices
{
public:
    KeptChoices(const ProgramState& state, SaveReports& reports) : state(state), reports(reports) {}

    void saveSettings();
    void saveReadingAids();
    // A setting chosen by hand (by its name in the settings table or the reading aids' file)
    // wins over the school's default from now on; `chosen` is the state's list. Choices
    // applied while the saved settings are loaded are not anyone's.
    void keepChosenByHand(ChosenSettings& chosen, std::string_view name);

private:
    // `failing` remembers that the file's failure was said.
    void reportOnce(const platform::WriteResult& saved, bool& failing);

    const ProgramState& state;
    SaveReports& reports;
    bool settingsSaveFailing = false;
    bool readingAidsSaveFailing = false;
    bool chosenSaveFailing = false;
};
