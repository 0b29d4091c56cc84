// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <random>

struct BoardGeometry;
struct ProgramState;
struct PuzzlePictures;
struct PuzzleState;
struct TileSet;

// Client pixels of the frame's top-left corner; the slot of the piece cut at (x, y) of the
// pieces' bitmap lies at puzzleOrigin + (x, y).
constexpr QPoint puzzleOrigin{150, 90};

// The strip of the icon bar and the status line above the frame; a change of the counters
// repaints it.
constexpr QRect PuzzleStatusStrip{0, 0, 2000, 86};

struct PuzzleGrid {
    int columns = 0;
    int rows = 0;
    QSize pieceSize;

    bool operator==(const PuzzleGrid&) const = default;
};

// The grid for about `wantedPieces` equal pieces over a bitmap: side = sqrt(W × H / N);
// columns = W / side and rows = H / side, rounded half up, at least 1 and at most a pixel per
// piece; a piece is trunc(W / columns) × trunc(H / rows). The pixels left over at the right and
// bottom belong to no piece. Nothing for an empty bitmap.
std::optional<PuzzleGrid> computePuzzleGrid(QSize bitmapSize, int wantedPieces);

// Cuts one piece per slot of the grid into the tile records, each lying on its slot (the
// puzzle shows assembled). The counters are left as they are.
void cutPuzzle(ProgramState& state, const PuzzleGrid& grid);

// A new puzzle from pictures just rendered: the grid, then the pieces. False, with nothing
// changed, when there is no pieces' bitmap.
bool buildPuzzle(ProgramState& state, const PuzzlePictures& pictures);

// Every piece thrown somewhere in the window (at least 50 pixels from its top and left edges,
// wholly inside it when the window is larger than a piece), none counted as placed; the
// counters start again from 0.
void scatterPieces(ProgramState& state, std::mt19937& random);

// The pieces lying within 2 pixels of their slot; this, not what the pieces remember, decides
// whether the puzzle is complete.
int countPlacedPieces(const TileSet& tileSet);

// The frame of the current grid, in client pixels.
QRect puzzleFrameRect(const PuzzleState& puzzle, const BoardGeometry& board);
