// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardgeometry.h"

#include <QRect>

// The whole client area the board was laid out for, as a change that redraws everything
// damages it.
inline QRect wholeClient(const BoardGeometry& board)
{
    return {QPoint(0, 0), board.clientSize};
}
