// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/services/filedialogs.h"

// The desktop's dialogs of "Charger un puzzle" (pictures and saved puzzles) and
// "Sauvegarder  le puzzle" (".pz" files).
platform::FileDialogs desktopPuzzleFileDialogs();
