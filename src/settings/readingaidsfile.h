// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/readingaids.h"

#include <filesystem>
#include <string>
#include <string_view>

// The reading aids' file ("aides", beside the settings record): one "name=number" line per
// choice, "echo", "police", "couleurs" and "syllabes" (0 or 1), in ASCII. Lines it does not know
// are skipped, so that a later program can add its own; a missing file, a number out of range or
// anything unreadable leaves that choice at its default. At most 4 KiB are read.
ReadingAids decodeReadingAids(std::string_view text);
std::string encodeReadingAids(const ReadingAids& aids);

ReadingAids readReadingAids(const std::filesystem::path& file);
// Atomic: the file holds the old choices or the new ones, never a mix.
[[nodiscard]] platform::WriteResult writeReadingAids(const std::filesystem::path& file,
                                                     const ReadingAids& aids);
