// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolders.h"

#include <QString>
#include <QTemporaryFile>
#include <cstdlib>
#include <system_error>

namespace platform {

const std::filesystem::path installedAssetsFromProgram = LEXIBLOC_ASSETS_FROM_PROGRAM;
const std::filesystem::path installedManualFromProgram = LEXIBLOC_MANUAL_FROM_PROGRAM;

namespace
{

ProgramFolders withShippedFolders(ProgramFolders folders)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(folders.programFolder / "resb", ignored)) {
        folders.assetFolder =
            (folders.programFolder / installedAssetsFromProgram).lexically_normal();
        folders.manualFolder =
            (folders.programFolder / installedManualFromProgram).lexically_normal();
    }
    return folders;
}

} // namespace

bool isWritableFolder(const std::filesystem::path& folder)
{
    // access(W_OK) answers yes to root on any folder; only a real file creation tells.
    QTemporaryFile probe(QString::fromStdString((folder / ".lexibloc-probe-XXXXXX").string()));
    return probe.open();
}

bool isSystemFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path normal = folder.lexically_normal();
    if (!normal.is_absolute()) {
        return false;
    }
    auto part = normal.begin(); // the root
    if (part == normal.end() || ++part == normal.end()) {
        return false;
    }
    return *part == "usr" || *part == "opt";
}

ProgramFolders resolveProgramFolders(
    const std::filesystem::path& programFolder, const std::filesystem::path& xdgDataHome,
    const std::filesystem::path& home,
    const std::function<bool(const std::filesystem::path&)>& writable)
{
    // A system folder belongs to the package manager even where it can be written (by root):
    // files written there would outlive the package's removal. It is not even probed.
    if (!isSystemFolder(programFolder) && writable(programFolder)) {
        return withShippedFolders({programFolder, programFolder});
    }
    // The XDG rule: a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::filesystem::path dataHome = xdgDataHome.is_absolute()
                                               ? xdgDataHome
                                               : home / ".local" / "share";
    const std::filesystem::path dataFolder = dataHome / "Lexi-Bloc";
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    return withShippedFolders({programFolder, dataFolder, programFolder});
}

ProgramFolders resolveProgramFolders(const std::filesystem::path& programFolder)
{
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return resolveProgramFolders(programFolder, xdgDataHome ? xdgDataHome : "",
                                 home ? home : "");
}

} // namespace platform
