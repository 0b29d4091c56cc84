// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/draworder.h"

#include "state/tileset.h"

#include <algorithm>

// Rewrites the tile indices in drawOrder from the first slot up, with the tiles to be seen on top
// written last. Puzzle pieces are sorted by their done flag; other screens put the keys first and
// the dragged tiles last. Slots beyond the clamped tile count keep their old values.
void updateDrawOrder(TileSet& tileSet, bool puzzle, int topTile)
{
    if (topTile == -1) {
        return;
    }
    const int count = std::clamp(tileSet.tileCount, 0, MaxTiles);
    size_t position = 0;
    const auto append = [&](int index) { tileSet.drawOrder[position++] = index; };
    const auto done = [&](int index) {
        return tileSet.tiles[static_cast<size_t>(index)].pieceDone != 0;
    };
    const bool topInTable = topTile >= 0 && topTile < count;

    if (puzzle) {
        // With four pieces, 0 and 2 finished and topTile 0, the passes write 2, 0, then 1, 3.
        for (const bool finished : {true, false}) {
            for (int index = 0; index < count; ++index) {
                if (index != topTile && done(index) == finished) {
                    append(index);
                }
            }
            if (topInTable && done(topTile) == finished) {
                append(topTile);
            }
        }
        return;
    }

    const int keyCount = std::clamp(tileSet.keyCount, 0, count);
    for (int index = 0; index < keyCount; ++index) {
        append(index);
    }
    const std::vector<int>& group = tileSet.dragGroup;
    if (group.size() < 2) {
        for (int index = keyCount; index < count; ++index) {
            if (index != topTile) {
                append(index);
            }
        }
        // A topTile that is a key was already written with the keys, so it must not be added
        // twice.
        if (topInTable && topTile >= keyCount) {
            append(topTile);
        }
        return;
    }
    for (int index = keyCount; index < count; ++index) {
        if (std::find(group.begin(), group.end(), index) == group.end()) {
            append(index);
        }
    }
    for (const int member : group) {
        // Keys in the group are already placed. The position test stops duplicate members from
        // writing past the tile count.
        if (member >= keyCount && member < count && position < static_cast<size_t>(count)) {
            append(member);
        }
    }
}
