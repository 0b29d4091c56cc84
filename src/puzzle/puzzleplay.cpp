// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzleplay.h"

#include "board/boardoperations.h"
#include "board/tileplacement.h"
#include "puzzle/puzzlemodel.h"
#include "state/programstate.h"

#include <cmath>

namespace
{

// Around a moved piece, for its edge.
constexpr int RepaintMargin = 5;

// The index becomes a size_t unchecked, so a -1 would turn into a huge subscript; each caller
// rules out negative indices first. The reference is to the live tile, so writes through it change
// the state.
Tile& piece(ProgramState& state, int index)
{
    return state.tileSet.tiles[static_cast<size_t>(index)];
}

// The size is the board's cell size, not the tile's own width and height, which onPuzzleRelease
// uses for its snap distance.
QRect pieceRect(const ProgramState& state, const Tile& tile)
{
    return {QPoint(tile.x, tile.y), state.board.cellSize};
}

// A helped placement raises both counters, so pieces placed alone are the difference: 5 placed
// with 2 helped means 3 alone.
void countPlacement(ProgramState& state, bool withHelp)
{
    ++state.puzzle.piecesPlaced;
    state.puzzle.piecesPlacedWithHelp += withHelp ? 1 : 0;
    state.damage += PuzzleStatusStrip;
}

// The piece whose slot lies under the point, strictly inside it; -1 on a slot's border line or
// off the frame.
int pieceOfSlotAt(const ProgramState& state, QPoint point)
{
    const QSize size = state.board.cellSize;
    const QPoint offset = point - puzzleOrigin;
    // The empty-size test must come first, since the remainders divide by the cell's sides.
    // Negative offsets are refused here because integer division rounds toward zero: -50 / 100
    // would give column 0.
    if (size.isEmpty() || offset.x() <= 0 || offset.y() <= 0 || offset.x() % size.width() == 0 ||
        offset.y() % size.height() == 0) {
        return -1;
    }
    const int column = offset.x() / size.width();
    const int row = offset.y() / size.height();
    if (column >= state.puzzle.puzzleColumns || row >= state.puzzle.puzzleRows) {
        return -1;
    }
    // Slots are numbered row by row: with 5 columns, row 1 and column 2 give slot 7.
    const int slot = row * state.tileSet.keyColumns + column;
    for (int i = 0; i < state.tileSet.keyCount; ++i) {
        if (state.tileSet.tiles[static_cast<size_t>(i)].sourceKey == slot) {
            return i;
        }
    }
    return -1;
}

} // namespace

void onPuzzlePress(ProgramState& state, QPoint point, int buttons)
{
    TileSet& tileSet = state.tileSet;
    const int index = hitTile(tileSet, point);
    // Cleared before the hit is judged, so that after a press on nothing the drag and the release
    // find no piece and do nothing.
    tileSet.grabbedTile = -1;
    if (index < 0 || index >= tileSet.keyCount) {
        return;
    }
    Tile& tile = piece(state, index);
    tile.pieceDone = 0;
    tile.glyph = tile.glyphPressed = 0;
    tileSet.grabbedTile = index;
    // Pressing at (130, 95) on a piece at (100, 80) keeps (30, 15); a drag to (150, 100) then puts
    // the piece at (120, 85).
    state.drag.grabOffset = point - QPoint(tile.x, tile.y);
    state.drag.dragButtons = buttons;
    state.puzzle.dragRect = pieceRect(state, tile);
    state.damage += state.puzzle.dragRect;
}

void onPuzzleDrag(ProgramState& state, QPoint point, int buttons)
{
    const int index = state.tileSet.grabbedTile;
    if (index < 0 || buttons != state.drag.dragButtons) {
        return;
    }
    Tile& tile = piece(state, index);
    const QPoint delta = point - state.drag.grabOffset - QPoint(tile.x, tile.y);
    // Taken before dragRect moves, so the place being left is repainted too.
    const QRect old = state.puzzle.dragRect.adjusted(-RepaintMargin, -RepaintMargin, RepaintMargin,
                                                     RepaintMargin);
    tile.x += delta.x();
    tile.y += delta.y();
    state.puzzle.dragRect.translate(delta);
    state.damage += state.puzzle.dragRect | old;
}

PieceDrop onPuzzleRelease(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    const int index = tileSet.grabbedTile;
    if (index < 0) {
        return PieceDrop::Loose;
    }
    tileSet.grabbedTile = -1;
    Tile& tile = piece(state, index);
    const auto dx = static_cast<float>(tile.x - tile.homeRelX);
    const auto dy = static_cast<float>(tile.y - tile.homeRelY);
    const auto width = static_cast<float>(tile.width);
    const auto height = static_cast<float>(tile.height);
    // A 30 by 40 piece has a diagonal of 50 and a limit of about 15: dropped (9, 11) away it
    // snaps, (12, 12) away it stays loose.
    const float limit = 0.3F * std::sqrt(width * width + height * height);
    // The grabbed piece is drawn without its edge: the release repaints it with one.
    state.damage += state.puzzle.dragRect;
    if (!(std::sqrt(dx * dx + dy * dy) < limit)) {
        tile.pieceDone = 0;
        return PieceDrop::Loose;
    }
    const QRect old = state.puzzle.dragRect.adjusted(-RepaintMargin, -RepaintMargin, RepaintMargin,
                                                     RepaintMargin);
    const QPoint snap(tile.homeRelX - tile.x, tile.homeRelY - tile.y);
    tile.x = tile.homeRelX;
    tile.y = tile.homeRelY;
    tile.pieceDone = 1;
    state.puzzle.dragRect.translate(snap);
    state.damage += state.puzzle.dragRect | old;
    countPlacement(state, false);
    // Completion looks at the pieces in place now, not at piecesPlaced, which grows again when a
    // placed piece is lifted and dropped back.
    return countPlacedPieces(tileSet) == tileSet.keyCount ? PieceDrop::PuzzleComplete
                                                          : PieceDrop::Snapped;
}

bool onPuzzleDoubleClick(ProgramState& state, QPoint point)
{
    int index = hitTile(state.tileSet, point);
    if (index < 0 || index >= state.tileSet.keyCount) {
        index = pieceOfSlotAt(state, point);
    }
    // A piece already in place is refused, so it is not counted twice.
    if (index < 0 || piece(state, index).pieceDone) {
        return false;
    }
    // animateReturns is given the state and not the piece, so the flag has to be cleared before
    // the call.
    piece(state, index).atHome = 0;
    animateReturns(state);
    countPlacement(state, true);
    return true;
}

void showPuzzleSolution(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    tileSet.grabbedTile = -1;
    for (int i = 0; i < tileSet.keyCount; ++i) {
        Tile& tile = piece(state, i);
        tile.atHome = 0;
        tile.spinning = 1;
        tile.col = tile.line = -1;
        // Tested before pieceDone is set below: with 9 of 12 pieces placed, both counters grow by
        // 3.
        if (!tile.pieceDone) {
            countPlacement(state, true);
        }
        tile.pieceDone = 1;
    }
    state.damage += PuzzleStatusStrip;
}
