// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

struct [[nodiscard]] WriteResult {
    bool ok = false;
    std::string error; // French, for a message box; empty when ok
};

// Writes `bytes` to `path` through a temporary file in the same folder that is renamed over the
// old file only once everything is on disk: a crash or a full disk leaves the old file whole.
// A file its owner protected against writing (no write permission for the user, or none for
// anyone) is refused and left as it is. The temporaries a killed save of the same file left
// beside it are removed first. Failures are described in French.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Why writing `path` failed with the system's error code `error`, in French, as the saves say it.
std::string writeFailure(const std::filesystem::path& path, int error);
// The same when the path names no regular file.
std::string notARegularFile(const std::filesystem::path& path);

// Removes the temporaries a killed writer left in `folder` beside the program's own files: those
// of this program ("defautabc.lexibloc-XXXXXX") and those of its earlier versions
// ("defautabc.XXXXXX", a shape only safe to claim for names no one else uses). Only regular files
// with exactly such a name are touched.
void removeSaveLeftovers(const std::filesystem::path& folder,
                         const std::vector<std::string>& fileNames);

// Removes the temporaries a killed writer left beside `file` ("liste.txt.lexibloc-XXXXXX"), for
// a file of the user's that the program opens or saves: the other files of its folder, whatever
// their names, are never touched. A link is followed to the file it names, where its saves go.
void removeSaveLeftoversBeside(const std::filesystem::path& file);

} // namespace platform
