// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/effectarea.h"

#include "board/boardoperations.h"
#include "state/boardgeometry.h"

#include <algorithm>

// Joins the cells' rectangles into one area; right and bottom are left + width and top + height,
// one more than QRect::right() and QRect::bottom(), so they lie just outside the last cell.
EffectArea effectAreaAround(const BoardGeometry& board, const std::vector<int>& columns, int line)
{
    EffectArea area;
    for (const int col : columns) {
        const QRect cell = cellRect(board, col, line);
        area.left = std::min(area.left, cell.left());
        area.top = std::min(area.top, cell.top());
        area.right = std::max(area.right, cell.left() + cell.width());
        area.bottom = std::max(area.bottom, cell.top() + cell.height());
    }
    return area;
}
