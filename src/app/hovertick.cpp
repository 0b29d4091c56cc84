// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hovertick.h"

BubbleStep hoverTick(PointerState& pointer, const std::string& textNow, bool dialogOpen)
{
    if (dialogOpen) {
        // A bubble left on screen would stay above the dialog: bubbles are always on top.
        pointer.bubbleText.clear();
        pointer.hoverText.clear();
        pointer.lastHoverText.clear();
        return BubbleStep::Hide;
    }
    const bool stale = !pointer.bubbleText.empty() && pointer.bubbleText != textNow;
    pointer.hoverText = textNow;
    const bool steady = !textNow.empty() && textNow == pointer.lastHoverText;
    pointer.lastHoverText = textNow;
    if (steady) {
        pointer.bubbleText = textNow;
        return BubbleStep::Show;
    }
    pointer.bubbleText.clear();
    return stale ? BubbleStep::Hide : BubbleStep::Keep;
}
