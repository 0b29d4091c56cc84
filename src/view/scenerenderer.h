// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"

#include <optional>
#include <QRect>

class QPainter;
class ScenePictures;
struct ProgramState;

// The letter screens (French, mathematics, list): the whole screen for `state.board.clientSize`
// into `target`, back to front: background, board cells and cursor, command icons of the
// current screen, keyboard panel, keys and tiles in `drawOrder`, the frame of a dragged group.
// Reads the state only. `paper`, when given, is the background instead of the palette's (white
// on a printed page).
void renderScene(QPainter& target, const ProgramState& state, const ScenePictures& pictures,
                 std::optional<ColorRef> paper = std::nullopt);

// The frame drawn around the cells of the word being heard, all of the area it covers; empty
// when no word is.
QRect heardWordOutline(const ProgramState& state);
// The frame drawn on the tiles of the letter group being heard, inside the word's; empty when
// no group is.
QRect heardGroupOutline(const ProgramState& state);

// The command icons of the current screen.
void drawCommandIcons(QPainter& target, const ProgramState& state, const ScenePictures& pictures);

// The icons of a press drawn one pixel in, over the scene.
void drawPressedIcons(QPainter& target, const ProgramState& state, const ScenePictures& pictures);
