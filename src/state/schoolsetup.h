// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the school decided for every user of the machine: the material it shares, the settings'
// defaults and locks, and whether the program runs as a kiosk. Empty on a home computer.
struct SchoolSetup {
    // Where shared material is looked for after the own folders, in search order. Never written.
    std::vector<std::filesystem::path> sharedFolders;
    // The administrator's folder on the school's network, searched last; empty: none.
    std::filesystem::path networkFolder;
    // A setting's value by the name the settings table or the reading aids' file gives it,
    // already checked against the setting's range.
    std::map<std::string, int, std::less<>> defaults;
    std::string defaultWordListPath; // empty: none
    // The names whose value the school imposes: its default, else the program's own.
    std::set<std::string, std::less<>> locked;
    // The quit icon and the configuration panel stay out of the child's reach.
    bool kiosk = false;
    // What the defaults files held that could not be used, said once at start (UTF-8, French);
    // empty when all was understood.
    std::string defaultsProblems;

    bool isLocked(std::string_view name) const { return locked.contains(name); }

    bool operator==(const SchoolSetup&) const = default;
};
