// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

struct ProgramState;

// What the child does with the pieces. Each operation records what it changed in
// `state.damage`.

// A press away from the icons: the piece drawn on top at the point is grabbed, and counts as
// loose until it is dropped.
void onPuzzlePress(ProgramState& state, QPoint point, int buttons);

// The grabbed piece follows the pointer at the offset where it was grabbed, as long as the
// buttons held are those of the press.
void onPuzzleDrag(ProgramState& state, QPoint point, int buttons);

enum class PieceDrop { Loose, Snapped, PuzzleComplete };

// A piece dropped closer to its slot than 0.3 of its diagonal snaps onto it and counts once
// more; the drop that brings every piece onto its slot completes the puzzle.
PieceDrop onPuzzleRelease(ProgramState& state);

// A double click on a loose piece, or on the empty slot of a piece lying elsewhere: that piece
// flies to its slot and counts as placed with help. Returns whether a piece was sent.
bool onPuzzleDoubleClick(ProgramState& state, QPoint point);

// Every piece flies to its slot; those not yet placed count as placed with help.
void showPuzzleSolution(ProgramState& state);
