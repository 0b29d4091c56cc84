// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"

#include <QString>
#include <QTemporaryFile>
#include <cstdlib>
#include <system_error>

namespace platform {

bool isWritableFolder(const std::filesystem::path& folder)
{
    // access(W_OK) answers yes to root on any folder; only a real file creation tells.
    QTemporaryFile probe(QString::fromStdString((folder / ".lexibloc-probe-XXXXXX").string()));
    return probe.open();
}

ProgramFolders resolveProgramFolders(
    const std::filesystem::path& programFolder, const std::filesystem::path& xdgDataHome,
    const std::filesystem::path& home,
    const std::function<bool(const std::filesystem::path&)>& writable)
{
    if (writable(programFolder)) {
        return {programFolder, programFolder};
    }
    // The XDG rule: a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::filesystem::path dataHome = xdgDataHome.is_absolute()
                                               ? xdgDataHome
                                               : home / ".local" / "share";
    const std::filesystem::path dataFolder = dataHome / "Lexi-Bloc";
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    return {programFolder, dataFolder};
}

ProgramFolders resolveProgramFolders(const std::filesystem::path& programFolder)
{
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return resolveProgramFolders(programFolder, xdgDataHome ? xdgDataHome : "",
                                 home ? home : "");
}

} // namespace platform
