// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/puzzlerenderer.h"

#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzlepictures.h"
#include "state/programstate.h"
#include "view/drawinghelpers.h"
#include "view/scenerenderer.h"

#include <algorithm>
#include <QPainter>

namespace
{

// Above the frame, where no icon covers it: the icon bar leaves no room for it at any zoom.
void drawStatus(QPainter& target, const ProgramState& state)
{
    const PuzzleState& puzzle = state.puzzle;
    // Until a first piece is placed there is no status line at all.
    if (puzzle.piecesPlaced == 0) {
        return;
    }
    // The order of the two calls matters: each `arg` fills the lowest marker left, so the total
    // goes first.
    const QString status = QStringLiteral(" %1 pièces placées dont %2 avec aide ")
                               .arg(puzzle.piecesPlaced)
                               .arg(puzzle.piecesPlacedWithHelp);
    target.setPen(Qt::black);
    // Its last line just above the frame.
    target.drawText(QRect(puzzleOrigin.x(), 50, 1000, puzzleOrigin.y() - 55),
                    Qt::AlignLeft | Qt::AlignBottom, status);
}

// The frame has its own loop: a thousand pieces need more slots than the letter board has cells.
void drawFrameSlots(QPainter& target, const ProgramState& state)
{
    const QSize piece = state.board.cellSize;
    if (piece.isEmpty()) {
        return;
    }
    const QColor fill = toQColor(state.palette.cellColour);
    for (int row = 0; row < state.puzzle.puzzleRows; ++row) {
        for (int column = 0; column < state.puzzle.puzzleColumns; ++column) {
            // Slots touch without a gap, each the size of a board cell: with cells 40 wide, column
            // 2 starts 80 right of the frame's origin.
            const QRect slot(puzzleOrigin + QPoint(column * piece.width(), row * piece.height()),
                             piece);
            target.fillRect(slot, fill);
            drawEdge(target, slot, Edge::RaisedInner);
        }
    }
}

void drawModel(QPainter& target, const ProgramState& state, const PuzzlePictures& pictures)
{
    if (!state.display.puzzleModelShown || pictures.modelBitmap.isNull()) {
        return;
    }
    const QSize model = state.puzzle.modelSize;
    // Placed from the state's `modelSize`, not from the bitmap's own size, which is what gets
    // drawn; the two must agree for the 5 pixel margin to hold. A client 1000 wide and a model 200
    // wide give x 795.
    target.drawImage(QPoint(state.board.clientSize.width() - model.width() - 5, 75),
                     pictures.modelBitmap);
}

void drawPieces(QPainter& target, const ProgramState& state, const QImage& bitmap)
{
    if (bitmap.isNull()) {
        return;
    }
    const TileSet& tileSet = state.tileSet;
    // The pieces are the tile set's keys here. The clamp keeps a wrong count from reading past the
    // tile arrays.
    const int count = std::clamp(tileSet.keyCount, 0, MaxTiles);
    // -1 equals no index that passes the check below, so with the button up every piece drawn gets
    // its edge.
    const int dragged = state.pointer.buttonDown ? tileSet.grabbedTile : -1;
    for (int position = 0; position < count; ++position) {
        // Later positions cover earlier ones, so a piece lies on top by its place in `drawOrder`,
        // not by its index.
        const int index = tileSet.drawOrder[static_cast<size_t>(position)];
        // An entry that names no piece is passed over, and the rest are still drawn.
        if (index < 0 || index >= count) {
            continue;
        }
        const Tile& piece = tileSet.tiles[static_cast<size_t>(index)];
        target.drawImage(QPoint(piece.x, piece.y), bitmap,
                         QRect(piece.sourceX, piece.sourceY, piece.width, piece.height));
        // The edge follows the board's cell size, while the picture above is copied at the piece's
        // own width and height.
        if (index != dragged) {
            drawEdge(target, QRect(QPoint(piece.x, piece.y), state.board.cellSize),
                     Edge::RaisedOuter);
        }
    }
}

} // namespace

// The order of the calls is the stacking: pieces come last, so one dragged across an icon, the
// model or the status line stays visible above it. A given `paper` changes the background only;
// the slots keep the palette's cell colour.
void renderPuzzle(QPainter& target, const ProgramState& state, const ScenePictures& scene,
                  const PuzzlePictures& pictures, std::optional<ColorRef> paper)
{
    target.fillRect(QRect(QPoint(0, 0), state.board.clientSize),
                    toQColor(paper.value_or(state.palette.backgroundColour)));
    drawStatus(target, state);
    drawFrameSlots(target, state);
    drawCommandIcons(target, state, scene);
    drawModel(target, state, pictures);
    drawPieces(target, state, pictures.puzzleBitmap);
}
