// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of `size` (with its title bar and borders) opens next to the main window
// `frame` on the screen's free area `screen`, all in screen pixels: beside the main window, to
// its right, left, below or above, when the screen has room there; else where it covers the
// least of `board` (the cells the child writes in), then the least of the main window. Its
// top-left corner; the window lies within the screen whenever it fits on it.
QPoint placeBeside(QSize size, const QRect& frame, const QRect& board, const QRect& screen);
