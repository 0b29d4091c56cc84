// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/schoolsetup.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The school's defaults file, "lexi-bloc.conf": UTF-8 text, one "clé = valeur" a line, blanks
// around both ignored; blank lines and lines starting with "#" are skipped. The keys are the
// names of the settings table (colours as "#RRGGBB", boxes as "oui" or "non", numbers within
// their range and rule, the word list's path as text) and of the reading aids' file (numbers
// within their range, or "oui"/"non" for an on-off choice), and three of its own:
//   dossier-reseau = <absolute folder>     the network folder of shared material
//   verrouiller = <name>, <name>, ...      settings no one may change (several lines add up)
//   kiosque = oui | non                    the quit icon and the panel out of the child's reach
// A key given twice keeps its last value. A line that cannot be used is skipped and reported;
// the others still count. At most 64 KiB of a file are read.
struct DefaultsLineProblem {
    int line = 0;       // from 1
    std::string reason; // French, UTF-8
    bool operator==(const DefaultsLineProblem&) const = default;
};

struct SchoolDefaultsText {
    SchoolSetup setup; // without shared folders nor problems
    std::vector<DefaultsLineProblem> problems;
    // The keys given, so that a more important file's keys can win key by key.
    std::vector<std::string> keysGiven;
};
SchoolDefaultsText decodeSchoolDefaults(std::string_view text);

// Every "lexi-bloc.conf" of the colon-separated `xdgConfigDirs` ("/etc/xdg" when empty, as the
// XDG rule says), relative entries ignored. The first folder is the most important, as the XDG
// rule says: a key it gives wins over the same key of the folders after it; the locks of all
// the files add up, so that no file can lift another's. The problems of every file are gathered
// in one French message naming each file and line. A missing file is no problem; one that
// exists but cannot be read is.
SchoolSetup readSchoolDefaults(std::string_view xdgConfigDirs);
// The same, reading XDG_CONFIG_DIRS from the environment.
SchoolSetup readSchoolDefaults();
