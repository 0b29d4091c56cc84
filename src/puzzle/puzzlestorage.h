// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puzzlefile.h"

#include <string>

struct ProgramState;
struct PuzzlePictures;

// The puzzle on screen as it is saved: picture path, grid, counters, zooms, the puzzle panel's
// boxes, the colours and every piece.
PuzzleFile capturePuzzle(const ProgramState& state);

struct PuzzleRestore {
    std::string error; // French; empty when the puzzle is back on screen
    // The picture could not be read: the puzzle itself may be whole and come back with it.
    bool pictureMissing = false;
};

// Brings a read puzzle back on screen: its picture is decoded and cut again for the stored
// zooms and number of pieces, then the stored pieces are laid over the new ones (the first n
// take the stored places, sizes and states). Gives a French message, with nothing changed,
// when the picture cannot be read or a stored piece does not lie inside it.
[[nodiscard]] PuzzleRestore restorePuzzle(ProgramState& state, PuzzlePictures& pictures,
                                          const PuzzleFile& puzzle);
