// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <string>

struct PointerState {
    int buttonDown = 0;
    int buttons = 0; // Qt::MouseButtons held now
    QPoint mousePosition{0, 0};
    // The pointer is over the view and no modal window holds the input: only then is the text
    // under `mousePosition` a hover text.
    int overView = 0;
    std::string hoverText;
    std::string lastHoverText; // the hover text seen at the previous 500 ms tick
    std::string bubbleText;

    bool operator==(const PointerState&) const = default;
};
