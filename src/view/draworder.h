// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct TileSet;

// Rebuilds `drawOrder`, back to front. Puzzle: finished pieces under loose ones, `topTile` on
// top of its kind. Otherwise: keys, then placed tiles, then `topTile` (or the dragged group of
// two or more) last. Nothing changes when `topTile` is -1.
void updateDrawOrder(TileSet& tileSet, bool puzzle, int topTile);
