// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

// The cells of the word being heard while the board or a word is read aloud, drawn outlined until
// the voice moves on; empty when nothing is being read.
struct HeardWord {
    std::vector<QPoint> cells; // (column, line)
    // Among them, the letters of the sound being heard ("ch", "eau"); empty between sounds and
    // when the word's sounds cannot be followed through its letters.
    std::vector<QPoint> groupCells;

    bool operator==(const HeardWord&) const = default;
};
