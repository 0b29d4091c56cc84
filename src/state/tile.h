// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One record serves a keyboard key, a letter tile on the board and a puzzle piece.
// Pixel positions are client coordinates of the view.
struct Tile {
    int sourceX = 0; // key picture position inside the keyboard sheet, relative to its origin
    int sourceY = 0;
    int x = 0; // current top-left corner
    int y = 0;
    int homeRelX = 0; // the key's place relative to the keyboard origin: where a tile flies back
    int homeRelY = 0;
    int homeX = 0; // the key's absolute place at layout time
    int homeY = 0;
    int dropX = 0;
    int dropY = 0;
    int ch = 0;     // Windows-1252 byte in the low byte; 0xA7 marks a key position without a key
    int atHome = 0; // 0 while flying back towards its key
    int placed = 0; // 0 while a freshly typed tile flies towards the cursor
    int col = 0;    // board cell, -1 when not on the board
    int line = 0;
    int width = 0;
    int height = 0;
    int kind = 0;  // TileKind
    int type = 0;  // KeyType; 0 for every placed tile
    int group = 0; // linked group number, -1 or 0 when not linked
    int glyph = 0; // glyph table handle, 0 = none
    int glyphPressed = 0;
    int spinning = 0;
    int sourceKey = 0;
    int pieceDone = 0;
    int visible = 0;
    int fixed = 0;

    bool operator==(const Tile&) const = default;
};
