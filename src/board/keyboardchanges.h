// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"

#include <QSize>

struct ProgramState;

// What happens to the board on screen when the keyboard is redrawn in other colours or at
// another zoom: the board is emptied and reloaded from the module's saved board, so a board
// the child is working on is saved first (Keep); at start the saved board is only read (Restore).
enum class BoardOnScreen { Keep, Restore };

// "Zoom du clavier" entry 0..4: key scale, icon scale and cell size, then the layout.
void applyZoomScales(ProgramState& state, int zoomIndex);

// A board cell, and a tile, at the key scale.
QSize keyCellSize(float keyScale);

// Keys drawn in another colour scheme; layout, cell size and key records stay. The result is
// that of saving the board first (always ok with Restore).
[[nodiscard]] platform::WriteResult changeColourScheme(ProgramState& state, int colourScheme,
                                                       BoardOnScreen board);

// The keyboard rebuilt at another zoom (ignored in the puzzle module): key scale, cell size,
// layout, keys, and the board reloaded at the new size. The result is that of saving the board
// first (always ok with Restore).
[[nodiscard]] platform::WriteResult changeKeyboardZoom(ProgramState& state, int zoomIndex,
                                                       int colourScheme, BoardOnScreen board);
