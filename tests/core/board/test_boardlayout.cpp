// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboard.h"
#include "board/moduleswitch.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "board/boardlayout.h"

#include <gtest/gtest.h>

namespace
{

// Window width, zoom and board size go in, and the places of the board and keyboard and the fitted
// window size come out, checked against figures worked out by hand. Each case builds a state, sets
// the panel's choices, rebuilds the keyboard and only then computes and applies the layout, which
// depends on all of these. The last test does the same with a text on the board, to see that its
// tile lands on the moved cells.
struct LayoutCase {
    const char* name;
    int clientWidth;
    bool mathematics;
    int zoomIndex;
    // The cells go by two: index 10 gives 22 cells, 12 gives 26 and 19 gives 40.
    int cellsPerLineIndex;
    // One less than the number of lines: 5 stands for 6 lines.
    int lineCountIndex;
    QPoint boardOrigin;
    // Centred, but never left of 100: (1600 - 518) / 2 = 541, while a width of 600 would give 41
    // and yields 100. Fractions are dropped, so 499.5 becomes 499.
    QPoint keyboardOrigin;
    // Follows the board and not the current window: widths of 600, 900 and 1600 expect the same
    // 1200 x 840 for the same board. The height is 65 x 6 + 90 + 65 x 4 + 100 = 840.
    QSize fittedFrame;
};

void PrintTo(const LayoutCase& layout, std::ostream* out)
{
    *out << layout.name;
}

class Layout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(Layout, PlacesBoardKeyboardAndFrame)
{
    const LayoutCase& layout = GetParam();
    TempFolder folder;
    auto state = makeBoardState(folder.path(), layout.mathematics, layout.zoomIndex);
    state->panel.cellsPerLineIndex = layout.cellsPerLineIndex;
    state->panel.lineCountIndex = layout.lineCountIndex;
    buildActiveKeyboard(*state);
    state->board.clientSize = QSize(layout.clientWidth, 850);
    applyLayout(*state, computeLayout(*state), true);
    EXPECT_EQ(state->board.boardOrigin, layout.boardOrigin);
    EXPECT_EQ(state->keyboard.keyboardOrigin, layout.keyboardOrigin);
    EXPECT_EQ(fittedClientSize(*state), layout.fittedFrame);
    // The keys follow their origin.
    const Tile& first = state->tileSet.tiles[0];
    EXPECT_EQ(QPoint(first.x, first.y), layout.keyboardOrigin + QPoint(first.homeRelX, 8));
}

// Board width 22 x 40 = 880: centred from 1080 px on. Keyboard top = 90 + 65 x 6.3 = 499.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        LayoutCase{"Narrow", 900, false, 0, 10, 5, {100, 90}, {191, 499}, {1200, 840}},
        LayoutCase{
            "TooNarrowForTheKeyboard", 600, false, 0, 10, 5, {100, 90}, {100, 499}, {1200, 840}},
        LayoutCase{"Wide", 1600, false, 0, 10, 5, {360, 90}, {541, 499}, {1200, 840}},
        LayoutCase{"Mathematics", 1200, true, 0, 10, 5, {160, 90}, {482, 499}, {1200, 840}},
        // 40 cells of 80 px: 3400 wide; 8 lines and 4 key rows of 105 px; keyboard 1034 px.
        LayoutCase{"LargestBoard",
                   1600,
                   false,
                   4,
                   19,
                   7,
                   {100, 90},
                   {283, 961},
                   {3400, 105 * 8 + 90 + 105 * 4 + 100}},
        // Zoom 1.25: 26 cells of 50 px = 1300 + 200 = 1500 wide; keyboard 646 px.
        LayoutCase{"ZoomOneAndAQuarter",
                   1600,
                   false,
                   1,
                   12,
                   2,
                   {150, 90},
                   {477, 90 + 75 * 3 + 22},
                   {1500, 75 * 3 + 90 + 75 * 4 + 100}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutWithText, MovedCellsCarryTheirTilesAlong)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "a";
    state->board.clientSize = QSize(1600, 850);
    applyLayout(*state, computeLayout(*state), true);
    // 41 keys and one tile. applyText is not called here: the tile comes from editorText when the
    // layout is applied.
    ASSERT_EQ(state->tileSet.tileCount, 42);
    // Column 0 starts at the board's left edge, (1600 - 880) / 2 = 360.
    EXPECT_EQ(state->tileSet.tiles[41].x, 360);
}

} // namespace
