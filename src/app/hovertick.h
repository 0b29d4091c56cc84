// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"

#include <string>

enum class BubbleStep {
    Keep, // nothing to change on screen
    Show, // show `bubbleText` at `mousePosition`
    Hide,
};

// The 500 ms hover step. `textNow` is the hover text under the pointer at this tick (empty off
// the icons or outside the view): it is read again at every tick, so that an icon whose text
// changed under a still pointer never keeps a bubble with the old text. A bubble appears only
// once the pointer has stayed on the same icon for a whole tick, and never while a dialog is
// open.
BubbleStep hoverTick(PointerState& pointer, const std::string& textNow, bool dialogOpen);
