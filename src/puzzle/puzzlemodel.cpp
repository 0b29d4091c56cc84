// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlemodel.h"

#include "puzzle/puzzlepictures.h"
#include "state/programstate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// The pseudo-random values the scatter is spread with, as the program always drew them.
constexpr int RandomMaximum = 32767;

} // namespace

// The count is a target, not a promise. For 800 × 600 and 25 wanted pieces, side is sqrt(19200),
// about 138.6; 5.77 columns round to 6 and 4.33 rows to 4, giving 24 pieces of 133 × 150.
std::optional<PuzzleGrid> computePuzzleGrid(QSize bitmapSize, int wantedPieces)
{
    if (bitmapSize.isEmpty() || wantedPieces < 1) {
        return std::nullopt;
    }
    const double width = bitmapSize.width();
    const double height = bitmapSize.height();
    const double side = std::sqrt(width * height / wantedPieces);
    // A very thin picture with few pieces would round one of them to no column at all.
    const int columns = std::clamp(static_cast<int>(width / side + 0.5), 1, bitmapSize.width());
    const int rows = std::clamp(static_cast<int>(height / side + 0.5), 1, bitmapSize.height());
    // Rounding can give more pieces than were asked for, so the limit is tested on the resulting
    // grid.
    if (columns * rows > MaxTiles) {
        return std::nullopt;
    }
    return PuzzleGrid{columns, rows,
                      QSize(static_cast<int>(width / columns), static_cast<int>(height / rows))};
}

// Indexes the tile records without a bounds check, so the grid must fit them; computePuzzleGrid
// refuses grids above MaxTiles.
void cutPuzzle(ProgramState& state, const PuzzleGrid& grid)
{
    PuzzleState& puzzle = state.puzzle;
    puzzle.puzzleColumns = grid.columns;
    puzzle.puzzleRows = grid.rows;
    state.board.cellSize = grid.pieceSize;
    TileSet& tileSet = state.tileSet;
    tileSet.keyColumns = grid.columns;
    tileSet.keyRows = grid.rows;
    tileSet.keyCount = tileSet.tileCount = grid.columns * grid.rows;
    // A grabbed tile or a drag group would refer to pieces of the previous cut, so both are
    // dropped before the records are rewritten.
    tileSet.grabbedTile = -1;
    tileSet.dragGroup.clear();
    // Resets every record, also those beyond the new grid, so that nothing of a larger earlier
    // puzzle remains. The drawing order goes back to index order.
    for (size_t i = 0; i < tileSet.tiles.size(); ++i) {
        Tile reset;
        reset.col = reset.line = -1;
        reset.atHome = reset.placed = reset.visible = 1;
        reset.group = -1;
        tileSet.tiles[i] = reset;
        tileSet.drawOrder[i] = static_cast<int>(i);
    }
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Pieces are numbered row by row. In a 6-column grid of 133 × 150 pieces, row 1,
            // column 2 is index 8, cut at (266, 150) and laid at (416, 240).
            const int index = row * grid.columns + column;
            Tile& piece = tileSet.tiles[static_cast<size_t>(index)];
            piece.sourceX = column * grid.pieceSize.width();
            piece.sourceY = row * grid.pieceSize.height();
            piece.x = piece.homeRelX = piece.homeX = puzzleOrigin.x() + piece.sourceX;
            piece.y = piece.homeRelY = piece.homeY = puzzleOrigin.y() + piece.sourceY;
            piece.width = grid.pieceSize.width();
            piece.height = grid.pieceSize.height();
            piece.sourceKey = index;
            piece.pieceDone = 1;
        }
    }
    state.damage += QRect(QPoint(0, 0), state.board.clientSize);
}

bool buildPuzzle(ProgramState& state, const PuzzlePictures& pictures)
{
    const std::optional<PuzzleGrid> grid =
        computePuzzleGrid(pictures.puzzleBitmap.size(), state.puzzle.wantedPieces);
    // Tested before cutPuzzle runs, so a refused grid leaves the current puzzle as it was.
    if (!grid) {
        return false;
    }
    cutPuzzle(state, *grid);
    return true;
}

void scatterPieces(ProgramState& state, std::mt19937& random)
{
    const QSize piece = state.board.cellSize;
    // The largest x at which a piece still fits in the window. The 64-bit type keeps the product
    // with a draw of up to 32767 from overflowing an int.
    const std::int64_t areaWidth = state.board.clientSize.width() - piece.width();
    const std::int64_t areaHeight = state.board.clientSize.height() - piece.height();
    state.puzzle.piecesPlaced = 0;
    state.puzzle.piecesPlacedWithHelp = 0;
    std::uniform_int_distribution<int> draw(0, RandomMaximum);
    TileSet& tileSet = state.tileSet;
    for (int i = 0; i < tileSet.keyCount; ++i) {
        Tile& tile = tileSet.tiles[static_cast<size_t>(i)];
        // Maps a draw of 0 to 50 and one of 32767 to areaWidth. The multiplication comes before
        // the division, as dividing first would truncate nearly every draw to 0.
        tile.x = static_cast<int>((areaWidth - 50) * draw(random) / RandomMaximum + 50);
        tile.y = static_cast<int>((areaHeight - 50) * draw(random) / RandomMaximum + 50);
        tile.atHome = 1;
        tile.placed = 1;
        tile.group = -1;
        tile.pieceDone = 0;
    }
    state.damage += QRect(QPoint(0, 0), state.board.clientSize);
}

int countPlacedPieces(const TileSet& tileSet)
{
    int placed = 0;
    for (int i = 0; i < tileSet.keyCount; ++i) {
        const Tile& tile = tileSet.tiles[static_cast<size_t>(i)];
        const auto dx = static_cast<float>(tile.x - tile.homeRelX);
        const auto dy = static_cast<float>(tile.y - tile.homeRelY);
        // The distance is strictly below 2: a piece off by (1, 1) is about 1.41 away and counts,
        // one off by (2, 0) does not.
        placed += std::sqrt(dx * dx + dy * dy) < 2.0F ? 1 : 0;
    }
    return placed;
}

QRect puzzleFrameRect(const PuzzleState& puzzle, const BoardGeometry& board)
{
    // The piece size comes from the board, where cutPuzzle stored it, so the frame is the sum of
    // whole pieces: 6 × 4 pieces of 133 × 150 give 798 × 600, without the bitmap's leftover
    // pixels.
    const QSize piece = board.cellSize;
    return {puzzleOrigin,
            QSize(puzzle.puzzleColumns * piece.width(), puzzle.puzzleRows * piece.height())};
}
