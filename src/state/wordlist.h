// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A list file holds at most this many items; the lines after them are not read.
constexpr int MaxListItems = 1000;
// An item typed in the list manager's text box is cut to this many characters.
constexpr int MaxTypedItemLength = 80;
// The list manager's text box holds at most a full list of typed items with their line ends:
// the text widget takes seconds to lay out a line of megabytes.
constexpr int MaxListBoxCharacters = MaxListItems * (MaxTypedItemLength + 1);

// The dictation's words and sentences (Windows-1252), one item per line of the list file.
struct WordList {
    std::vector<std::string> fileOrderItems; // as the file or the list manager gives them
    std::vector<std::string> items;          // in the order of use: the same, or shuffled

    bool operator==(const WordList&) const = default;
};
