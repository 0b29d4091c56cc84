// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"

#include <optional>

class QPainter;
class ScenePictures;
struct ProgramState;
struct PuzzlePictures;

// Draws the puzzle screen back to front: background, status line, the frame's slots, the
// command icons, the model thumbnail when shown, then the pieces in `drawOrder`, each copied
// from the pieces' bitmap with a raised edge (none on the piece being dragged). With no bitmap
// the frame shows without pieces. Reads the state only. `paper`, when given, is the background
// instead of the palette's.
void renderPuzzle(QPainter& target, const ProgramState& state, const ScenePictures& scene,
                  const PuzzlePictures& pictures, std::optional<ColorRef> paper = std::nullopt);
