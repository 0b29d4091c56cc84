// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/tile.h"

#include <array>
#include <vector>

constexpr int MaxTiles = 2000;

struct TileSet {
    std::array<Tile, MaxTiles> tiles{};
    int keyColumns = 11;
    int keyRows = 4;
    int keyCount = 41;                     // records 0 .. keyCount-1 are keys (or puzzle pieces)
    int tileCount = 41;                    // keys followed by placed tiles
    std::array<int, MaxTiles> drawOrder{}; // back to front, rebuilt at every paint
    int grabbedTile = -1;
    std::vector<int> dragGroup; // tiles dragged together, in group order

    bool operator==(const TileSet&) const = default;
};
