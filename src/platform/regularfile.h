// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform
{

// The whole content of `path`, only when it names a regular file (a symbolic link to one is
// fine) of at most `maxBytes`. A folder, a pipe, a device or a missing or larger file gives
// nothing, without waiting on a writer or reading an endless stream.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// At most the first `maxBytes` of a regular file of any size, on the same terms.
std::optional<std::string> readRegularFileStart(const std::filesystem::path& path,
                                                std::size_t maxBytes);

} // namespace platform
