// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// The picture puzzle. Its pieces are the records of the tile set and its frame is the board
// geometry, one cell per slot, while the puzzle module is on screen.
struct PuzzleState {
    int puzzleColumns = 6;
    int puzzleRows = 6;
    int piecesPlaced = 0;         // snaps and placements since the last scatter or new picture
    int piecesPlacedWithHelp = 0; // placements done by the program (double click, solution)
    float puzzleZoom = 1.0F;      // scale of the pieces' picture, fitted into 600 x 400 first
    float modelZoom = 0.4F;       // scale of the model thumbnail
    int puzzleZoomIndex = 9;      // rows of the panel's zoom lists
    int modelZoomIndex = 3;
    int wantedPieces = 25; // 2..1000
    QSize modelSize{0, 0};
    int doubleClickPlacementOff = 0; // "Placement automatique ... desactivé" of the puzzle panel
    int visualEffectsOff = 0;        // "Supprimer les effets visuels" of the puzzle panel
    // The panel changed the pieces while another module was on screen: the puzzle is cut again
    // when it comes back.
    int rebuildPending = 0;
    QRect dragRect; // the grabbed piece as last drawn

    bool operator==(const PuzzleState&) const = default;
};
