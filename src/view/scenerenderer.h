// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/commandicons.h"

class QPainter;
class ScenePictures;
struct ProgramState;

// Draws the whole screen for `state.board.clientSize` into `target`, back to front: background,
// board cells and cursor, command icons of the current screen (but `hidden`), keyboard panel,
// keys and tiles in `drawOrder` (rebuild it first with updateDrawOrder), the frame of a dragged
// group. The first call restores the saved French board, the icons are laid out for the client
// size and a spinning tile turns a quarter at each call, so the state changes.
void renderScene(QPainter& target, ProgramState& state, const ScenePictures& pictures,
                 const HiddenIcons& hidden = {});
