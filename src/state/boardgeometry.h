// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

// Client pixels.
struct BoardGeometry {
    int cellsPerLine = 20;
    int lineCount = 6;           // the board arrays always hold 8 lines of 40 cells
    QPoint boardOrigin{120, 90}; // x is recomputed on every resize, y stays fixed
    int lineGap = 20;
    int cellGap = 0;
    QSize cellSize{0, 0}; // also a tile's size; in the puzzle module a piece's size
    int cursorCol = 0;
    int cursorLine = 0;
    int cursorPending = 0;       // list module: the first target cell drawn takes the cursor
    QSize clientSize{1200, 850}; // the view's client area the layout was computed for

    bool operator==(const BoardGeometry&) const = default;
};
