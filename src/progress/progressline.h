// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progressevent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The progress file's lines: UTF-8, fields separated by tabs, one event a line ending in LF.
// The first line names the columns; its first field, above each event's kind, names the format
// and its version ("Lexi-Bloc progrès 1"), so that a later program knows what it reads. The
// other columns are found by their names, so a later version may add some.

// The header line, LF included.
std::string progressHeader();
// The event's line, LF included. Tabs and line ends inside the texts become spaces.
std::string progressLine(const ProgressEvent& event);

// Where each known column stands in a file's lines; -1 for a column the file lacks.
struct ProgressColumns {
    int date = -1;
    int session = -1;
    int list = -1;
    int item = -1;
    int wrongLetters = -1;
    int helps = -1;
    int solutionShown = -1;
    int seconds = -1;
    int rightFirstTime = -1;
};

// The columns of a header line (its line end taken off); nothing when it is no progress header.
std::optional<ProgressColumns> progressColumns(std::string_view header);
// An event line (its line end taken off); nothing for an unknown kind or a missing or
// malformed field.
std::optional<ProgressEvent> parseProgressLine(std::string_view line,
                                               const ProgressColumns& columns);
