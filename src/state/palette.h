// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"

// The colours of the window behind the board, of the cells and of the keyboard's panel.
struct Palette {
    ColorRef backgroundColour = rgb(77, 228, 223);
    ColorRef cellColour = rgb(57, 208, 203);
    ColorRef keyboardPanelColour = rgb(37, 188, 183);

    bool operator==(const Palette&) const = default;
};
