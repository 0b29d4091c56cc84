// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct [[nodiscard]] WriteResult {
    bool ok = false;
    std::string error; // French, for a message box; empty when ok
};

// Writes `bytes` to `path` through a temporary file in the same folder that is renamed over the
// old file only once everything is on disk: a crash or a full disk leaves the old file whole.
// Failures are described in French.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporaries a killed writer left in `folder` beside the given files ("defautabc"
// leaves "defautabc.XXXXXX"). Only regular files with exactly that shape of name are touched.
void removeSaveLeftovers(const std::filesystem::path& folder,
                         const std::vector<std::string>& fileNames);

} // namespace platform
