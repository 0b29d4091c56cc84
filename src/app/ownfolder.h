// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sharedmaterial.h"
#include "state/paths.h"

#include <filesystem>
#include <string>
#include <vector>

// A shipped folder of the asset folder ("Liste-de-mots", "Puzzles"), or its copy in the data
// folder (created when missing) where the data folder is elsewhere (the asset folder is read-only
// or installed): where the file dialogs of the teacher's own files start.
std::filesystem::path ownFolder(const Paths& paths, const char* name);

// One kind of material's folders: the own folder's (created when missing) first, the account's
// when a child's folder is open, then the school's `shared` ones.
MaterialFolders ownAndSharedFolders(const Paths& paths, Material material,
                                    const std::vector<std::filesystem::path>& shared);

// The program's own files (settings, the boards, the kept puzzle, the reading aids, the voice
// prompt marker) that `earlierFolder` kept while it was the data folder, copied into the data
// folder wherever it has none of that name yet: a program folder made read-only later (as
// schools do), or a system folder no longer written, must not hide what a child made. The data
// folder's own files win and `earlierFolder` is never written; an empty one copies nothing.
// Returns the names that could not be copied; those are left where they are.
std::vector<std::string> adoptEarlierOwnFiles(const std::filesystem::path& earlierFolder,
                                              const Paths& paths);
