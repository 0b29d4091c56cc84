// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{

// A file that only grows, one record at a time, kept open between records. Each record goes to
// the end in a single write of an append-only descriptor: a program killed at any moment leaves
// every earlier record whole, and at most the last one cut.
class AppendFile
{
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens `path` for appending, creating it when missing; only a regular file (a link to one
    // is followed) is opened. Another file open before is closed first.
    WriteResult open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return descriptor >= 0; }
    // The file open is still the one `path` names: it was neither removed nor replaced since.
    bool stillNamedBy(const std::filesystem::path& path) const;

    // What the file holds now: its size, and up to `count` bytes from `offset`.
    std::uint64_t size() const;
    std::string readAt(std::uint64_t offset, std::size_t count) const;

    // Adds `bytes` at the end of the file, as it is at that moment.
    WriteResult append(std::string_view bytes);

private:
    int descriptor = -1;
    std::filesystem::path openPath;
};

} // namespace platform
