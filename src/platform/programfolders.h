// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

namespace platform {

struct ProgramFolders {
    // The executable's folder: the voice installer lies beside it.
    std::filesystem::path programFolder;
    // Where the program's own files are written: `programFolder` when it is writable and not a
    // system folder, else the user's data folder (an installed program sits in a folder users
    // cannot write, and that the package manager owns).
    std::filesystem::path dataFolder;
    // Where the own files were written until the data folder moved away from it: the program
    // folder, when it is not the data folder. Empty where nothing moved (and where a test or tool
    // chose the folders itself), so that files beside a program run from the build folder are
    // never taken for a child's.
    std::filesystem::path earlierFolder = {};
    // Where the shipped pictures, sounds, puzzles and word lists ("resb", "sons", "Puzzles",
    // "Liste-de-mots") and the manual are read. Beside the program in a build folder; an
    // installed program finds them in the install's share folders, which packagers split off.
    std::filesystem::path assetFolder = programFolder;
    std::filesystem::path manualFolder = programFolder;
    // The user's data folder, where the children's folders are, while `dataFolder` is a child's;
    // empty when no child is open (it is then `dataFolder`).
    std::filesystem::path accountFolder = {};
};

// Where an installed program's assets and manual lie, relative to its own folder (as laid out by
// the install rules).
extern const std::filesystem::path installedAssetsFromProgram;
extern const std::filesystem::path installedManualFromProgram;

bool isWritableFolder(const std::filesystem::path& folder);

// Under /usr or /opt (the path as given, not resolved): where packages install programs.
bool isSystemFolder(const std::filesystem::path& folder);

// `xdgDataHome` and `home` are the environment's values (empty when unset); the fallback folder
// is created on demand. A program folder holding "resb" holds all its shipped files; any other
// reads them from the installed layout.
ProgramFolders resolveProgramFolders(
    const std::filesystem::path& programFolder, const std::filesystem::path& xdgDataHome,
    const std::filesystem::path& home,
    const std::function<bool(const std::filesystem::path&)>& writable = isWritableFolder);

// The same, reading XDG_DATA_HOME and HOME from the environment.
ProgramFolders resolveProgramFolders(const std::filesystem::path& programFolder);

} // namespace platform
