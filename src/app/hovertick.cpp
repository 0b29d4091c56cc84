// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hovertick.h"

// Compares the hover text with the one stored at an earlier tick: equal texts give the bubble,
// while a different one clears it and waits for the next tick.
bool hoverTick(PointerState& pointer, bool anyDialogVisible)
{
    if (pointer.hoverText.empty()) {
        return false;
    }
    if (anyDialogVisible) {
        pointer.bubbleText.clear();
        pointer.hoverText.clear();
        pointer.lastHoverText.clear();
        return false;
    }
    const bool steady = pointer.hoverText == pointer.lastHoverText;
    if (steady) {
        pointer.bubbleText = pointer.hoverText;
    } else {
        pointer.bubbleText.clear();
    }
    pointer.lastHoverText = pointer.hoverText;
    return steady;
}
