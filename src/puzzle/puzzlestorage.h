// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puzzlefile.h"

#include <string>

struct ProgramState;
struct PuzzlePictures;

// The puzzle on screen as it is saved: picture path, grid, counters, zooms, the puzzle panel's
// boxes, the colours and every piece.
PuzzleFile capturePuzzle(const ProgramState& state);

// Brings a read puzzle back on screen: its picture is decoded and cut again for the stored
// zooms and number of pieces, then the stored pieces are laid over the new ones (the first n
// take the stored places, sizes and states). Returns a French message, with nothing changed,
// when the picture cannot be read or a stored piece does not lie inside it.
[[nodiscard]] std::string restorePuzzle(ProgramState& state, PuzzlePictures& pictures,
                                        const PuzzleFile& puzzle);
