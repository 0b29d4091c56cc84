// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/programstate.h"
#include "view/draworder.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

// Three keys and four placed tiles (3..6); in the puzzle, seven pieces.
std::unique_ptr<TileSet> tilesWithKeys(int keyCount, int tileCount)
{
    auto tileSet = std::make_unique<TileSet>();
    tileSet->keyCount = keyCount;
    tileSet->tileCount = tileCount;
    return tileSet;
}

std::vector<int> order(const TileSet& tileSet)
{
    // Only the first tileCount entries of drawOrder belong to the current tiles; whatever follows
    // them is left out of the comparison.
    return {tileSet.drawOrder.begin(), tileSet.drawOrder.begin() + tileSet.tileCount};
}

TEST(DrawOrder, LetterScreens)
{
    const struct {
        const char* name;
        int topTile;
        std::vector<int> dragGroup;
        std::vector<int> expected;
    } cases[] = {
        {"nothing grabbed: last tile on top", 6, {}, {0, 1, 2, 3, 4, 5, 6}},
        {"grabbed tile last", 4, {}, {0, 1, 2, 3, 5, 6, 4}},
        {"a key as top changes nothing", 1, {}, {0, 1, 2, 3, 4, 5, 6}},
        {"a group of one is no group", 4, {3}, {0, 1, 2, 3, 5, 6, 4}},
        {"dragged group last, in group order", 5, {5, 3}, {0, 1, 2, 4, 6, 5, 3}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto tileSet = tilesWithKeys(3, 7);
        tileSet->dragGroup = test.dragGroup;
        // Indices below keyCount, here 0 to 2, keep their places. Top tile 4 is taken out of 3, 4,
        // 5, 6 and put at the end, giving 3, 5, 6, 4.
        updateDrawOrder(*tileSet, false, test.topTile);
        EXPECT_EQ(order(*tileSet), test.expected);
    }
}

TEST(DrawOrder, PuzzleDonePiecesLieUnderLooseOnes)
{
    auto tileSet = tilesWithKeys(7, 7);
    for (const int done : {1, 4, 5}) {
        tileSet->tiles[static_cast<size_t>(done)].pieceDone = 1;
    }
    // The top piece goes last only within its own group: 4 is done, so it follows 1 and 5 but
    // stays under the loose 0, 2, 3, 6.
    updateDrawOrder(*tileSet, true, 4);
    EXPECT_EQ(order(*tileSet), (std::vector<int>{1, 5, 4, 0, 2, 3, 6}));
    // Piece 2 is loose and so ends on top of everything, while the done pieces are back in
    // ascending order.
    updateDrawOrder(*tileSet, true, 2);
    EXPECT_EQ(order(*tileSet), (std::vector<int>{1, 4, 5, 0, 3, 6, 2}));
}

TEST(DrawOrder, NoTopTileLeavesTheOrderAsItIs)
{
    auto tileSet = tilesWithKeys(3, 7);
    // No tile has index 42, so its survival proves that nothing was written to the first entry.
    tileSet->drawOrder[0] = 42;
    updateDrawOrder(*tileSet, false, -1);
    EXPECT_EQ(tileSet->drawOrder[0], 42);
}

} // namespace
