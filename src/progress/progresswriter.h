// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/appendfile.h"
#include "progress/progressevent.h"

#include <filesystem>

// Adds events to a progress file (see progressline.h), each in one append of its whole line,
// so that nothing waits for the disk and a kill cuts at most the line being written. The file
// is kept open while events keep coming to the same path.
class ProgressWriter
{
public:
    // A new or empty file gets the header first. A file that holds something else than a
    // progress record is never added to; a line a killed writer left cut is ended first, so
    // that it does not swallow the new one.
    platform::WriteResult append(const std::filesystem::path& file, const ProgressEvent& event);

private:
    platform::WriteResult openFor(const std::filesystem::path& file);

    platform::AppendFile output;
    std::filesystem::path openPath;
    bool headerPending = false;
    bool lineEndPending = false;
};
