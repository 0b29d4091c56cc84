// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

// The settings the user or child chose in the panels, by their names in the settings table and
// the reading aids' file. The settings file keeps every field at once, the chosen and the
// untouched alike: only these win over a default of the school, so that a school's new
// default reaches every child who never chose otherwise.
struct ChosenSettings {
    std::set<std::string, std::less<>> names;
    // The list was kept: without it (a program before the school's defaults), each saved value
    // other than the program's own default is taken as chosen.
    bool recorded = false;

    bool operator==(const ChosenSettings&) const = default;
};
