// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <filesystem>
#include <vector>

struct ClassProgress {
    std::vector<ProgressSource> sources; // sorted by name, case aside
    bool stoppedEarly = false;           // the folder held more entries than are looked at
};

// Every progress file ("progres.tsv") in `folder` and its subfolders down to `depth` levels
// (a class's home folders on the network, "<home>/.local/share/Lexi-Bloc/eleves/<child>" being
// six levels down): each named by the first line of the "profil.txt" beside it, else by the
// first folder of its path under `folder` (the home folder's name); a name found twice gets
// that folder's name after it. Links to folders are not followed, so that a loop cannot hold
// the search, and it stops after 200,000 entries.
ClassProgress findClassProgress(const std::filesystem::path& folder, int depth = 6);
