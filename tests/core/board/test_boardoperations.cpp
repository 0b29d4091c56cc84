// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// Single operations on a board in memory are checked here: cursor moves, deleting tiles, solving
// an exercise, repainting, hit-testing and clearing. Each test gets its own state, with 22 cells
// on each of 6 lines, and mostly fills it with applyText before calling one operation. The keys
// and the board's tiles share one array: the 41 French keys take the indexes 0 to 40, and the
// first character of the text is tile 41. Deleting a tile shifts the later ones down, so indexes
// held elsewhere have to follow.
struct BoardOperations : testing::Test {
    TempFolder folder;
    std::unique_ptr<ProgramState> state = makeBoardState(folder.path());
    // Must come after `state`: members are initialised in the order of their declaration, and this
    // one dereferences it.
    ProgramState& board = *state;
};

TEST_F(BoardOperations, CursorMovesStopAtTheBoardsEnds)
{
    // Wrapped to take the whole state, like cursorForward, so that the three moves fit one
    // function pointer in the table.
    constexpr auto back = [](ProgramState& moved) { cursorBack(moved.board); };
    constexpr auto newLine = [](ProgramState& moved) { cursorNewLine(moved.board); };
    const struct {
        const char* name;
        void (*move)(ProgramState&);
        int col, line;     // before
        int toCol, toLine; // after
    } cases[] = {
        {"forward", cursorForward, 3, 2, 4, 2},
        {"forward wraps", cursorForward, 21, 2, 0, 3},
        {"forward on the last cell", cursorForward, 21, 5, 21, 5},
        {"back", back, 3, 2, 2, 2},
        {"back wraps", back, 0, 2, 21, 1},
        {"back on the first cell", back, 0, 0, 0, 0},
        {"new line", newLine, 7, 2, 0, 3},
        {"new line on the last line", newLine, 7, 5, 7, 5},
    };
    for (const auto& move : cases) {
        SCOPED_TRACE(move.name);
        board.board.cursorCol = move.col;
        board.board.cursorLine = move.line;
        move.move(board);
        EXPECT_EQ(board.board.cursorCol, move.toCol);
        EXPECT_EQ(board.board.cursorLine, move.toLine);
    }
}

TEST_F(BoardOperations, ForwardInTheListModuleSkipsToTheNextTargetCell)
{
    board.module = Module::List;
    board.cells.targetCell[1][5] = 1;
    board.board.cursorCol = 3;
    board.board.cursorLine = 0;
    cursorForward(board);
    EXPECT_EQ(board.board.cursorCol, 5);
    EXPECT_EQ(board.board.cursorLine, 1);
}

TEST_F(BoardOperations, DeletingATileKeepsTheOthersOnTheirCells)
{
    applyText(board, "abc");
    deleteTile(board, 42); // "b"
    EXPECT_EQ(board.tileSet.tileCount, 43);
    // "c" was tile 43 and took the freed index, but it keeps its column: the gap left by "b" stays
    // on the board and shows as a blank in the text.
    EXPECT_EQ(board.tileSet.tiles[42].ch, 'c');
    EXPECT_EQ(board.tileSet.tiles[42].col, 2);
    EXPECT_EQ(board.cells.cellOccupied[0][1], 0);
    EXPECT_EQ(board.exercise.editorText.substr(0, 4), "a c ");
    expectBoardInvariants(board);

    deleteTile(board, 3); // a key is never deleted
    EXPECT_EQ(board.tileSet.tileCount, 43);
}

TEST_F(BoardOperations, DeletingATileOffTheBoardTouchesNoCell)
{
    applyText(board, "ab");
    // Outside the 22 x 6 board, so there is no cell to free, and the one under "a" must stay
    // occupied.
    board.tileSet.tiles[42].col = 41;
    board.tileSet.tiles[42].line = 9;
    deleteTile(board, 42);
    EXPECT_EQ(board.tileSet.tileCount, 42);
    EXPECT_EQ(board.cells.cellOccupied[0][0], 1);
    expectBoardInvariants(board);
}

TEST_F(BoardOperations, DeletingRenumbersTheGrabbedTileAndTheDragGroup)
{
    applyText(board, "abcd");
    board.tileSet.grabbedTile = 44;
    board.tileSet.dragGroup = {42, 43, 44};
    deleteTile(board, 42);
    EXPECT_EQ(board.tileSet.grabbedTile, 43);
    // 42 is deleted and leaves the group; 43 and 44 each move down by one, as the grabbed tile
    // did.
    EXPECT_EQ(board.tileSet.dragGroup, (std::vector<int>{42, 43}));
}

TEST_F(BoardOperations, ExerciseSolvedCountsHiddenCellsOnceAllAreFilled)
{
    // The brackets take no cell: a, b and c stand in columns 0, 1 and 2, and only "b" is hidden.
    applyText(board, "a[b]c");
    fixExercise(board, true);
    EXPECT_EQ(exerciseSolved(board.cells), 0); // "b" is hidden: not yet shown by the child
    board.cells.cellVisible[0][1] = 1;
    EXPECT_EQ(exerciseCharAt(board.cells, 1, 0), 'b');
    EXPECT_EQ(exerciseSolved(board.cells), 1);
    // A wrong tile on a cell that is not hidden counts as well: the cell reads as blank, and the
    // result falls from 1 to 0.
    board.cells.cellTileChar[0][2] = 'x';
    EXPECT_EQ(exerciseCharAt(board.cells, 2, 0), ' ');
    EXPECT_EQ(exerciseSolved(board.cells), 0);
}

TEST_F(BoardOperations, ExerciseWithoutHiddenCellsSolvedGivesZero)
{
    applyText(board, "abc");
    fixExercise(board, true);
    // Every cell is right, but the result is the number of hidden cells: 0 does not tell this case
    // from an unsolved exercise.
    EXPECT_EQ(exerciseSolved(board.cells), 0);
    fixExercise(board, false);
    EXPECT_EQ(board.cells.exerciseText[0][0], ' ');
}

TEST_F(BoardOperations, ChangedCellsAreRepaintedOnce)
{
    board.damage = QRegion();
    board.cells.cellText[1][2] = 'x';
    // The change is recorded as it is reported, so the second call finds nothing. The cell is
    // [1][2] in the array but (2, 1) for cellRect, which takes the column first.
    const QRect changed = invalidateChangedCells(board, false);
    EXPECT_EQ(changed, cellRect(board.board, 2, 1));
    EXPECT_EQ(board.damage, QRegion(changed));
    EXPECT_TRUE(invalidateChangedCells(board, false).isNull());

    board.damage = QRegion();
    board.cells.cellVisible[0][0] = 0;
    // With true the changed rectangle is returned but not added to the damage.
    EXPECT_EQ(invalidateChangedCells(board, true), cellRect(board.board, 0, 0));
    EXPECT_TRUE(board.damage.isEmpty());
}

TEST_F(BoardOperations, HitTestFindsTheTopmostTile)
{
    applyText(board, "a");
    Tile& tile = board.tileSet.tiles[41];
    const Tile& key = board.tileSet.tiles[0];
    tile.x = key.x + 10; // lying over key "a"
    tile.y = key.y;
    // The drawing order decides, not the position: tile 41 is drawn last and so lies on top. At 12
    // px from the key's left edge both are under the point, at 2 px only the key is.
    for (int i = 0; i < 42; ++i) {
        board.tileSet.drawOrder[static_cast<size_t>(i)] = i;
    }
    EXPECT_EQ(hitTile(board.tileSet, QPoint(key.x + 12, key.y + 1)), 41);
    EXPECT_EQ(hitTile(board.tileSet, QPoint(key.x + 2, key.y + 1)), 0);
    EXPECT_EQ(hitTile(board.tileSet, QPoint(5, 5)), -1);
}

TEST_F(BoardOperations, CellRectanglesFollowTheGeometry)
{
    // A line takes 65 px, 40 for the cell and 25 for the gap. The last line has no gap below it,
    // hence 5 gaps for 6 lines in the area.
    EXPECT_EQ(cellRect(board.board, 2, 1),
              QRect(board.board.boardOrigin + QPoint(80, 65), QSize(40, 40)));
    EXPECT_EQ(boardArea(board.board),
              QRect(board.board.boardOrigin, QSize(22 * 40, 6 * 40 + 5 * 25)));
}

TEST_F(BoardOperations, ClearSendsTilesHomeAndCompletesOnceTheyLanded)
{
    board.exercise.editorText = "ab";
    applyText(board, "ab");
    board.exercise.fixedExercise = 1;
    clearBoard(board);
    EXPECT_EQ(board.exercise.editorText, "");
    EXPECT_EQ(board.exercise.fixedExercise, 0);
    EXPECT_EQ(board.cells.cellOccupied[0][0], 0);
    // The cells are freed at once, but the tiles stay in the array, without a column, until they
    // have landed.
    EXPECT_EQ(board.tileSet.tiles[41].spinning, 1);
    EXPECT_EQ(board.tileSet.tiles[41].col, -1);
    applyText(board, "xyz"); // the editor cannot refill the board while tiles fly home
    // Still the 41 keys and the two tiles of "ab": the three letters were ignored.
    EXPECT_EQ(board.tileSet.tileCount, 43);

    EXPECT_FALSE(completePendingClear(board));
    // Set by hand in place of the flight. Once both are home the tiles are removed, and true is
    // returned that one time only.
    board.tileSet.tiles[41].atHome = 1;
    board.tileSet.tiles[42].atHome = 1;
    EXPECT_TRUE(completePendingClear(board));
    EXPECT_EQ(board.tileSet.tileCount, 41);
    EXPECT_EQ(board.exercise.clearPending, 0);
    EXPECT_FALSE(completePendingClear(board));
}

} // namespace
