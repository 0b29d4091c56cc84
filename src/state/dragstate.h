// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// What a press on the board remembers until its release. `grabbedTile` and `dragGroup` live in
// the tile set, which the renderer reads too.
struct DragState {
    QPoint grabOffset;   // pointer minus the pressed tile's (or key's) corner at the press
    int dragButtons = 0; // the buttons of the press; a move carries the tile only with the same
    int pickupCol = -1;  // the cell the pressed tile was lifted from
    int pickupLine = -1;
    int dictationComplete = 0; // the release then starts the dictation reward

    bool operator==(const DragState&) const = default;
};
