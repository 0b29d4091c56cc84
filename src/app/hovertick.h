// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"

// The 500 ms hover step: a bubble appears only once the pointer has stayed on the same icon for
// a whole tick, and never over an open configuration or editing dialog.
// Returns true when the bubble must be shown with `bubbleText` at `mousePosition`.
bool hoverTick(PointerState& pointer, bool anyDialogVisible);
