// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Where the hover bubble is asked for, in the view's client pixels.
struct BubbleSpot {
    QPoint pointer;
    QSize client;
    std::vector<QRect> icons; // every icon drawn on the screen, the pointed one included

    bool operator==(const BubbleSpot&) const = default;
};

// The top-left corner (client pixels) of a bubble of `size`: 18 px below the pointer, as long
// as the bubble covers no icon but the pointed one and leaves the pointer uncovered; otherwise
// below, right of, left of or above the pointed icon, whichever comes first that covers none.
// The bubble is kept inside the client area when it fits there.
QPoint bubbleTopLeft(const BubbleSpot& spot, QSize size);
