// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The module on screen. Files that record a module store their own marker ("$1", "$2").
enum class Module { French, Mathematics, List, Puzzle };
constexpr int ModuleCount = 4;
