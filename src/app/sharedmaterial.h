// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <QString>
#include <string_view>
#include <vector>

// What teachers make once for every child: word lists, exercises and puzzles. A shared folder
// holds each kind in a folder of its own name; an own folder keeps its exercises at its root,
// where the program always kept them.
enum class Material { WordLists, Exercises, Puzzles };

std::string_view materialFolderName(Material material);

// The folders the school shares, in search order: each folder of `xdgDataDirs` (a
// colon-separated list; "/usr/local/share:/usr/share" when empty, as the XDG rule says) with
// "lexi-bloc" added, then `networkFolder`. Relative entries (which the XDG rule ignores), folders
// that do not exist and repeats are left out, so that a dialog never shows a dead place.
std::vector<std::filesystem::path> sharedFolders(std::string_view xdgDataDirs,
                                                 const std::filesystem::path& networkFolder);
// The same, reading XDG_DATA_DIRS from the environment.
std::vector<std::filesystem::path> sharedFolders(const std::filesystem::path& networkFolder);

// One kind of material's folders. The first own folder is where saves go; it is created on
// demand by its owner, so it is kept even while it does not exist yet.
struct MaterialFolders {
    // The own folders' (those that exist, but for the first), then the shared folders' that
    // exist: every place a dialog shows.
    std::vector<std::filesystem::path> searched;
    // Where an open dialog starts: the first shared folder holding this material, else the own.
    std::filesystem::path start;
    std::filesystem::path own;
};
MaterialFolders materialFolders(Material material,
                                const std::vector<std::filesystem::path>& ownMaterialFolders,
                                const std::vector<std::filesystem::path>& shared);

// True when `file` lies inside one of `shared`, by its path or by where its links lead.
bool isInSharedFolder(const std::filesystem::path& file,
                      const std::vector<std::filesystem::path>& shared);

// Where a save chosen as `chosen` is written: `chosen` itself, or, when it lies in a shared
// folder (which is never written), the file of the same name in `ownMaterialFolder`.
struct SaveTarget {
    std::filesystem::path file;
    bool movedToOwnFolder = false;
};
// What the teacher is told after a save moved to the own folder, `written` being where it went.
QString movedSaveNote(const std::filesystem::path& written);

SaveTarget ownSaveTarget(const std::filesystem::path& chosen,
                         const std::vector<std::filesystem::path>& shared,
                         const std::filesystem::path& ownMaterialFolder);
