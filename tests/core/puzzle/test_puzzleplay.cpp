// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/tileplacement.h"
#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzleplay.h"
#include "state/programstate.h"
#include "view/draworder.h"

#include <gtest/gtest.h>

namespace
{

constexpr int Left = 1; // Qt::LeftButton

// A puzzle of 88 × 100 pieces in the puzzle module, assembled.
struct Puzzle {
    ProgramState state;

    // The pieces start on their slots, row by row from (150, 90). Piece 7 of six columns is in row
    // 1, column 1, so its slot is at (150 + 88, 90 + 100) = (238, 190).
    explicit Puzzle(int columns = 6, int rows = 4)
    {
        state.module = Module::Puzzle;
        cutPuzzle(state, {columns, rows, {88, 100}});
    }

    Tile& piece(int index) { return state.tileSet.tiles[static_cast<size_t>(index)]; }
    QPoint slot(int index) { return {piece(index).homeRelX, piece(index).homeRelY}; }

    // Puts a piece down as a loose one. The done mark is cleared by hand because no drop takes
    // place, and the draw order is brought up to date.
    void moveTo(int index, QPoint topLeft)
    {
        piece(index).x = topLeft.x();
        piece(index).y = topLeft.y();
        piece(index).pieceDone = 0;
        prepare();
    }

    void prepare()
    {
        TileSet& tiles = state.tileSet;
        // The held piece is handed over as the tile to treat specially, or the last tile when
        // grabbedTile is negative and nothing is held.
        updateDrawOrder(tiles, true,
                        tiles.grabbedTile >= 0 ? tiles.grabbedTile : tiles.tileCount - 1);
    }

    // Press on the piece's corner + (10, 10), move the corner to `to`, release.
    PieceDrop drag(int index, QPoint to, int buttons = Left)
    {
        // The pointer is 10 pixels inside the piece both at the press and at the end of the drag,
        // so the corner lands exactly on the wanted point.
        const QPoint grab = QPoint(piece(index).x, piece(index).y) + QPoint(10, 10);
        // The press is made with the left button whatever the buttons of the drag are, so a caller
        // can make the two differ.
        onPuzzlePress(state, grab, Left);
        // The press may change the grabbed tile, so the draw order is renewed before the drag.
        prepare();
        onPuzzleDrag(state, to + QPoint(10, 10), buttons);
        return onPuzzleRelease(state);
    }
};

} // namespace

TEST(PuzzlePlay, ADropSnapsWithinAThirdOfThePiecesDiagonal)
{
    // 88 × 100 pieces: a diagonal of 133.2, a limit of 39.96 pixels.
    const std::pair<QPoint, bool> cases[] = {
        {{39, 0}, true}, {{40, 0}, false}, {{0, -39}, true}, {{28, 28}, true}, {{29, 28}, false}};
    // The distance is measured straight, not by axis: (28, 28) is 39.6 pixels away and snaps, (29,
    // 28) is 40.3 and stays loose.
    for (const auto& [offset, snaps] : cases) {
        Puzzle puzzle;
        puzzle.moveTo(23, {900, 600});
        const PieceDrop drop = puzzle.drag(23, puzzle.slot(23) + offset);
        EXPECT_EQ(drop != PieceDrop::Loose, snaps) << offset.x() << "," << offset.y();
        const QPoint at(puzzle.piece(23).x, puzzle.piece(23).y);
        // A piece that does not snap stays where it was dropped.
        EXPECT_EQ(at, snaps ? puzzle.slot(23) : puzzle.slot(23) + offset);
        EXPECT_EQ(puzzle.piece(23).pieceDone, snaps ? 1 : 0);
        EXPECT_EQ(puzzle.state.puzzle.piecesPlaced, snaps ? 1 : 0);
    }
}

TEST(PuzzlePlay, TheLastPieceDroppedHomeCompletesThePuzzleAndEveryDropCountsAgain)
{
    Puzzle puzzle(2, 1);
    puzzle.moveTo(0, {700, 500});
    puzzle.moveTo(1, {800, 600});
    // Piece 1 is still loose, so this drop snaps without completing the puzzle.
    EXPECT_EQ(puzzle.drag(0, puzzle.slot(0)), PieceDrop::Snapped);
    EXPECT_EQ(puzzle.drag(1, puzzle.slot(1) + QPoint(5, -5)), PieceDrop::PuzzleComplete);
    // A click on a piece of the finished puzzle is a drop on its slot once more.
    EXPECT_EQ(puzzle.drag(0, puzzle.slot(0)), PieceDrop::PuzzleComplete);
    // The counter counts drops on a slot, not pieces, so it reaches 3 in a puzzle of two.
    EXPECT_EQ(puzzle.state.puzzle.piecesPlaced, 3);
    EXPECT_EQ(puzzle.state.puzzle.piecesPlacedWithHelp, 0);
}

TEST(PuzzlePlay, APieceFollowsThePointerOnlyWithTheButtonsOfThePress)
{
    Puzzle puzzle;
    puzzle.moveTo(5, {700, 500});
    onPuzzlePress(puzzle.state, {720, 530}, Left);
    // A second button is down besides the one pressed, so the move is ignored and the piece stays
    // at its place.
    onPuzzleDrag(puzzle.state, {760, 560}, Left | 2);
    EXPECT_EQ(QPoint(puzzle.piece(5).x, puzzle.piece(5).y), QPoint(700, 500));
    onPuzzleDrag(puzzle.state, {760, 560}, Left);
    // The press was (20, 30) from the corner and that distance is kept: (760, 560) minus (20, 30)
    // is (740, 530).
    EXPECT_EQ(QPoint(puzzle.piece(5).x, puzzle.piece(5).y), QPoint(740, 530));
    // The piece's new place must be in the damaged region, or it would not be repainted there.
    EXPECT_TRUE(puzzle.state.damage.contains(QRect(740, 530, 88, 100)));
}

TEST(PuzzlePlay, ADoubleClickSendsALoosePieceHomeWithHelp)
{
    struct Case {
        const char* what;
        QPoint point;
        int flying; // the piece sent home, -1 for none
    };
    // Piece 7 (row 1, column 1) lies far away; its slot is empty at (238, 190)-(325, 289).
    const Case cases[] = {
        {"on the loose piece", {910, 610}, 7},
        {"on its empty slot", {280, 240}, 7},
        {"on the slot's left border line", {238, 240}, -1},
        {"on a placed piece", {160, 100}, -1},
        {"beside the frame", {700, 300}, -1},
    };
    for (const Case& c : cases) {
        // A new puzzle for each point, so that counters and flights do not carry over.
        Puzzle puzzle;
        puzzle.moveTo(7, {900, 600});
        const bool sent = onPuzzleDoubleClick(puzzle.state, c.point);
        EXPECT_EQ(sent, c.flying >= 0) << c.what;
        // Both counters rise when the flight begins, not when the piece arrives.
        EXPECT_EQ(puzzle.state.puzzle.piecesPlacedWithHelp, sent ? 1 : 0) << c.what;
        EXPECT_EQ(puzzle.state.puzzle.piecesPlaced, sent ? 1 : 0) << c.what;
        if (sent) {
            // Zero marks a piece still on its way; animateReturns takes it further.
            EXPECT_EQ(puzzle.piece(7).atHome, 0) << c.what;
            EXPECT_NE(QPoint(puzzle.piece(7).x, puzzle.piece(7).y), QPoint(900, 600))
                << c.what << ": the first step is taken at once";
        }
    }
}

TEST(PuzzlePlay, FlyingPiecesGoFasterWhenManyFly)
{
    struct Case {
        int flying;
        int step;
    };
    for (const Case c : {Case{15, 20}, Case{16, 30}, Case{31, 60}}) {
        // Eight by four gives 32 pieces, enough for the 31 that fly in the last case.
        Puzzle puzzle(8, 4);
        for (int i = 0; i < c.flying; ++i) {
            // 500 pixels is far more than the longest step of 60, so no piece arrives during the
            // single call measured.
            puzzle.piece(i).x += 500;
            puzzle.piece(i).atHome = 0;
        }
        animateReturns(puzzle.state);
        EXPECT_EQ(puzzle.piece(0).x - puzzle.slot(0).x(), 500 - c.step) << c.flying;
    }
    Puzzle puzzle;
    puzzle.piece(3).y += 25;
    puzzle.piece(3).atHome = 0;
    puzzle.piece(3).pieceDone = 0;
    std::vector<int> distances;
    for (int step = 0; step < 3; ++step) {
        animateReturns(puzzle.state);
        distances.push_back(puzzle.piece(3).y - puzzle.slot(3).y());
    }
    // A lone piece moves 20 pixels a step: 25 becomes 5, then the last step is shortened to end on
    // the slot instead of passing it.
    EXPECT_EQ(distances, (std::vector{5, 0, 0}));
    EXPECT_EQ(puzzle.piece(3).atHome, 1);
    EXPECT_EQ(puzzle.piece(3).pieceDone, 1);
}

TEST(PuzzlePlay, TheSolutionSendsEveryPieceHomeAndCountsTheLooseOnesWithHelp)
{
    Puzzle puzzle;
    puzzle.moveTo(2, {800, 500});
    puzzle.moveTo(9, {900, 600});
    // The solution adds the two loose pieces to this count, 4 + 2 = 6, and leaves out those
    // already placed.
    puzzle.state.puzzle.piecesPlaced = 4;
    showPuzzleSolution(puzzle.state);
    EXPECT_EQ(puzzle.state.puzzle.piecesPlaced, 6);
    EXPECT_EQ(puzzle.state.puzzle.piecesPlacedWithHelp, 2);
    // Forty steps of at least 20 pixels cover 800, more than the longest way here, about 636
    // pixels for piece 9.
    for (int step = 0; step < 40; ++step) {
        animateReturns(puzzle.state);
    }
    EXPECT_EQ(countPlacedPieces(puzzle.state.tileSet), 24);
}
