// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "settings/settingsrecord.h"
#include "state/chosensettings.h"
#include "state/readingaids.h"
#include "state/schoolsetup.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Which value each setting takes at start, from the saved files, the names chosen by hand and
// the school's defaults file: a locked setting takes the school's value (its default, else the
// program's own) whatever was saved; a setting chosen by hand keeps its saved value; any other
// takes the school's default where it gives one, else its saved value (or the program's default
// without a file). A selection follows the value it selects.
SettingsRecord settingsInForce(const std::optional<SettingsRecord>& saved,
                               const ChosenSettings& chosen, const SchoolSetup& school);
ReadingAids readingAidsInForce(const std::optional<ReadingAids>& saved,
                               const ChosenSettings& chosen, const SchoolSetup& school);

// Without a list of names kept (files of a program before the school's defaults), every saved
// value other than the program's default counts as chosen.
void inferChosenSettings(ChosenSettings& chosen, const SettingsRecord& saved);
void inferChosenReadingAids(ChosenSettings& chosen, const ReadingAids& saved);

// The chosen names' file ("choisis"): one name a line, UTF-8; a name the program does not know
// is kept for a later program. A missing or unreadable file gives no names, not recorded. At
// most 16 KiB are read.
ChosenSettings readChosenSettings(const std::filesystem::path& file);
// Atomic.
[[nodiscard]] platform::WriteResult writeChosenSettings(const std::filesystem::path& file,
                                                        const ChosenSettings& chosen);
