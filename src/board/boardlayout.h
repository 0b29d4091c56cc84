// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

struct ProgramState;

// Where the board and the keyboard go for a client size (client pixels).
struct BoardLayout {
    int boardLeft = 0;
    QPoint keyboardOrigin;
};

// The board and the keyboard for `state.board.clientSize`: each is centred, or 100 px from the
// left edge when the window is too narrow; the keyboard sits below the board.
BoardLayout computeLayout(const ProgramState& state);

// Moves the board and the keyboard's keys there; with `reapplyText` the board text is laid out
// again on the moved cells.
void applyLayout(ProgramState& state, const BoardLayout& layout, bool reapplyText);

// The client size that shows the whole board and keyboard, at least 1200 px wide.
QSize fittedClientSize(const ProgramState& state);
