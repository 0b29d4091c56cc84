// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

// The cells of the word being heard while the board or a word is read aloud, drawn outlined until
// the voice moves on; empty when nothing is being read.
struct HeardWord {
    std::vector<QPoint> cells; // (column, line)

    bool operator==(const HeardWord&) const = default;
};
