// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/paths.h"

#include <filesystem>

// A shipped folder of the program folder ("Liste-de-mots", "Puzzles"), or its copy in the data
// folder (created when missing) where the program folder cannot be written: where the file
// dialogs of the teacher's own files start.
std::filesystem::path ownFolder(const Paths& paths, const char* name);
