// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlestorage.h"

#include "platform/messageboxes.h"
#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzlepictures.h"
#include "state/programstate.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// Far beyond any screen, and small enough that no step of a flight can overflow.
constexpr int MaxPieceCoordinate = 100000;

bool onScreenScale(int coordinate)
{
    return std::abs(coordinate) <= MaxPieceCoordinate;
}

bool insidePicture(const Tile& piece, QSize bitmap)
{
    // The bound is written as a subtraction so that a huge stored sourceX cannot overflow a sum.
    // In a bitmap 600 wide, a piece 100 wide may start at 500 at most; a piece wider than the
    // bitmap gives a negative bound and fails.
    return piece.width > 0 && piece.height > 0 && piece.sourceX >= 0 && piece.sourceY >= 0 &&
           piece.sourceX <= bitmap.width() - piece.width &&
           piece.sourceY <= bitmap.height() - piece.height && onScreenScale(piece.x) &&
           onScreenScale(piece.y) && onScreenScale(piece.homeRelX) && onScreenScale(piece.homeRelY);
}

QString shown(const std::string& path)
{
    return platform::shortenedForMessage(QString::fromStdString(path));
}

} // namespace

PuzzleFile capturePuzzle(const ProgramState& state)
{
    const PuzzleState& puzzle = state.puzzle;
    PuzzleFile file;
    file.imagePath = state.paths.puzzleImagePath.string();
    file.columns = state.tileSet.keyColumns;
    file.rows = state.tileSet.keyRows;
    file.piecesPlacedWithHelp = puzzle.piecesPlacedWithHelp;
    file.piecesPlaced = puzzle.piecesPlaced;
    file.modelZoom = puzzle.modelZoom;
    file.puzzleZoom = puzzle.puzzleZoom;
    file.wantedPieces = puzzle.wantedPieces;
    file.puzzleZoomIndex = puzzle.puzzleZoomIndex;
    file.modelZoomIndex = puzzle.modelZoomIndex;
    file.soundEffectsOff = state.display.puzzleEffectsMuted;
    file.visualEffectsOff = puzzle.visualEffectsOff;
    file.doubleClickPlacementOff = puzzle.doubleClickPlacementOff;
    file.solutionHidden = state.commandBar.hidden.puzzleSolution;
    file.backgroundColour = state.palette.backgroundColour;
    file.cellColour = state.palette.cellColour;
    file.keyboardPanelColour = state.palette.keyboardPanelColour;
    // The clamp keeps the end iterator within the tile array whatever keyCount holds.
    const int count = std::clamp(state.tileSet.keyCount, 0, MaxTiles);
    file.pieces.assign(state.tileSet.tiles.begin(), state.tileSet.tiles.begin() + count);
    // These are copies: the glyphs are zeroed in what is saved, while the tiles on screen keep
    // theirs.
    for (Tile& piece : file.pieces) {
        piece.glyph = piece.glyphPressed = 0;
    }
    return file;
}

PuzzleRestore restorePuzzle(ProgramState& state, PuzzlePictures& pictures, const PuzzleFile& puzzle)
{
    // Everything is prepared in a local until the checks have passed, so the caller's pictures
    // survive a failure.
    PuzzlePictures restored = loadPuzzlePicture(puzzle.imagePath);
    if (restored.picture.isNull()) {
        return {QStringLiteral("L'image de ce puzzle est introuvable ou illisible : %1")
                    .arg(shown(puzzle.imagePath))
                    .toStdString(),
                true};
    }
    // The grid is computed from the size of this bitmap, so the rendering has to come first.
    renderPuzzleBitmap(restored, puzzle.puzzleZoom);
    const std::optional<PuzzleGrid> grid =
        computePuzzleGrid(restored.puzzleBitmap.size(), puzzle.wantedPieces);
    const QSize bitmap = restored.puzzleBitmap.size();
    // The stored columns and rows are not consulted: the grid comes from wantedPieces alone. An
    // empty list of pieces passes this test.
    if (!grid ||
        !std::all_of(puzzle.pieces.begin(), puzzle.pieces.end(),
                     [bitmap](const Tile& piece) { return insidePicture(piece, bitmap); })) {
        // pictureMissing stays false here, which tells the caller that the picture was read but
        // the pieces do not fit it.
        return {QStringLiteral("Les pièces de ce puzzle ne correspondent pas à son image : %1")
                    .arg(shown(puzzle.imagePath))
                    .toStdString()};
    }

    // No failure is returned from here on, so the state may be changed. A new check that can fail
    // belongs above this line.
    PuzzleState& kept = state.puzzle;
    kept.piecesPlacedWithHelp = puzzle.piecesPlacedWithHelp;
    kept.piecesPlaced = puzzle.piecesPlaced;
    kept.modelZoom = puzzle.modelZoom;
    kept.puzzleZoom = puzzle.puzzleZoom;
    kept.wantedPieces = puzzle.wantedPieces;
    kept.puzzleZoomIndex = puzzle.puzzleZoomIndex;
    kept.modelZoomIndex = puzzle.modelZoomIndex;
    kept.visualEffectsOff = puzzle.visualEffectsOff;
    kept.doubleClickPlacementOff = puzzle.doubleClickPlacementOff;
    // The puzzle is cut again below with the restored zoom and piece count, so no rebuild is left
    // waiting.
    kept.rebuildPending = 0;
    state.display.puzzleEffectsMuted = puzzle.soundEffectsOff;
    state.commandBar.hidden.puzzleSolution = puzzle.solutionHidden;
    state.palette = {puzzle.backgroundColour, puzzle.cellColour, puzzle.keyboardPanelColour};
    state.paths.puzzleImagePath = puzzle.imagePath;
    // Reads the model zoom from the state, so it must follow the assignment of modelZoom above.
    renderModelBitmap(restored, kept);
    pictures = std::move(restored);
    // Must precede the copy below, which overwrites the freshly cut tiles and is bounded by the
    // keyCount in force after the cut.
    cutPuzzle(state, *grid);
    // The grid is the one cut now; the stored pieces beyond it were those of another picture.
    const size_t laid = std::min(puzzle.pieces.size(), static_cast<size_t>(state.tileSet.keyCount));
    // With 24 stored pieces and 20 cut, the first 20 are laid; with 15 stored, the last 5 keep
    // what the cut gave them.
    std::copy_n(puzzle.pieces.begin(), laid, state.tileSet.tiles.begin());
    return {};
}
