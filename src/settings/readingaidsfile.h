// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "settings/settingrange.h"
#include "state/readingaids.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reading aids' file ("aides", beside the settings record): one "name=number" line per
// choice, "echo", "police", "couleurs" and "syllabes" (0 or 1), in ASCII. Lines it does not know
// are skipped, so that a later program can add its own; a missing file, a number out of range or
// anything unreadable leaves that choice at its default. At most 4 KiB are read.
ReadingAids decodeReadingAids(std::string_view text);
std::string encodeReadingAids(const ReadingAids& aids);

ReadingAids readReadingAids(const std::filesystem::path& file);
// The file's choices by their names ("echo", "police", "couleurs", "syllabes"), for the
// school's defaults file, which gives and locks them by the same names.
std::vector<std::string_view> readingAidNames();
// The values a choice may take; nothing for a name that is none of them.
std::optional<SettingRange> readingAidRange(std::string_view name);
int readingAidValue(const ReadingAids& aids, std::string_view name);
// A value outside the choice's range, or a name that is none, changes nothing.
void setReadingAid(ReadingAids& aids, std::string_view name, int value);
// Atomic: the file holds the old choices or the new ones, never a mix.
[[nodiscard]] platform::WriteResult writeReadingAids(const std::filesystem::path& file,
                                                     const ReadingAids& aids);
