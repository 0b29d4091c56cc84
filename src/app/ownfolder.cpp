// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ownfolder.h"

std::filesystem::path ownFolder(const Paths& paths, const char* name)
{
    const std::filesystem::path shipped = paths.programFolder / name;
    if (paths.dataFolder == paths.programFolder) {
        return shipped;
    }
    // The teacher's own files go beside copies of the shipped ones, which are never overwritten.
    const std::filesystem::path own = paths.dataFolder / name;
    std::error_code ignored;
    std::filesystem::create_directories(own, ignored);
    std::filesystem::copy(shipped, own,
                          std::filesystem::copy_options::skip_existing |
                              std::filesystem::copy_options::recursive,
                          ignored);
    return own;
}
