// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

// The trace file is a start-up diary for whoever supports a user: recreated at each start, each
// line appended and the file closed at once so that a crash loses nothing already written.
// A file that cannot be opened, or is not a regular file (a pipe, a symbolic link), is skipped
// silently: tracing never disturbs the program, nor any file but its own.
namespace platform {

void beginTraceFile(const std::filesystem::path& path, std::string_view firstLine);
void appendTraceLine(const std::filesystem::path& path, std::string_view line);

} // namespace platform
