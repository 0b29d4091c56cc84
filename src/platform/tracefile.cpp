// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tracefile.h"

#include <fstream>

namespace platform {

namespace {

void writeTrace(const std::filesystem::path& path, std::string_view text,
                std::ios::openmode mode)
{
    std::ofstream file(path, std::ios::binary | mode);
    if (file) {
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}

} // namespace

void beginTraceFile(const std::filesystem::path& path, std::string_view firstLine)
{
    writeTrace(path, firstLine, std::ios::trunc);
}

void appendTraceLine(const std::filesystem::path& path, std::string_view line)
{
    writeTrace(path, line, std::ios::app);
}

} // namespace platform
