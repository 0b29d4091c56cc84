// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The list manager's choices that the dictation reads (its icons' check boxes are HiddenIcons).
struct WordListChoices {
    int randomDraw = 0;       // "Tirage aléatoire dans la liste"
    std::string listPath;     // the list last opened, in the file system's bytes; empty for none
    int autoAdvanceDelay = 0; // seconds before the next word comes by itself; 0 never
    int autoAdvanceIndex = 0; // its row in the list manager's list

    bool operator==(const WordListChoices&) const = default;
};
