// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

struct ProgramState;

// Places the board and the keyboard for `state.board.clientSize`: each is centred, or 100 px
// from the left edge when the window is too narrow; the keyboard sits below the board. The keys
// follow their origin; with `reapplyText` the board text is laid out again on the moved cells.
void computeLayout(ProgramState& state, bool reapplyText);

// The frame size that shows the whole board and keyboard, at least 1200 px wide.
QSize fittedFrameSize(const ProgramState& state);
