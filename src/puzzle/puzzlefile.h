// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"
#include "state/colour.h"
#include "state/tile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A saved puzzle (".pz", and the kept puzzle "defautpuz"): binary, no header or version, all
// integers 32-bit signed little-endian, floats 32-bit IEEE little-endian.
//   0     1000 bytes  picture path, file-system bytes, NUL-terminated, zero padding
//   1000  int         columns            1004 int  rows
//   1008  int         pieces placed with help
//   1012  int         pieces placed
//   1016  float       model zoom         1020 float puzzle zoom
//   1024  int         wanted pieces
//   1028  int         puzzle zoom index  1032 int  model zoom index
//   1036  int ×4      panel boxes: no sound effects, no visual effects, no automatic
//                     placement on double click, solution icon hidden (0 clear, 1 checked)
//   1052  colour ×3   background, cell, keyboard panel (0x00BBGGRR)
//   1064  int         n, the number of piece records
//   1068  108 × n     the pieces, each a Tile in storage form (see puzzlefile.cpp)
constexpr int PuzzlePathBytes = 1000;
constexpr int PuzzleHeaderBytes = 1068;
constexpr int PieceRecordBytes = 108;
// More than the 1,000 pieces a teacher can ask for, which round up to a few more.
constexpr int MaxStoredPieces = 2000;

struct PuzzleFile {
    std::string imagePath; // file-system bytes
    int columns = 0;
    int rows = 0;
    int piecesPlacedWithHelp = 0;
    int piecesPlaced = 0;
    float modelZoom = 0.4F;
    float puzzleZoom = 1.0F;
    int wantedPieces = 25;
    int puzzleZoomIndex = 9;
    int modelZoomIndex = 3;
    int soundEffectsOff = 0;
    int visualEffectsOff = 0;
    int doubleClickPlacementOff = 0;
    int solutionHidden = 0;
    ColorRef backgroundColour = 0;
    ColorRef cellColour = 0;
    ColorRef keyboardPanelColour = 0;
    std::vector<Tile> pieces;

    bool operator==(const PuzzleFile&) const = default;
};

struct PuzzleFileRead {
    std::optional<PuzzleFile> puzzle;
    std::string error; // French, when there is no puzzle
    // The file is there but could not be read (no permission, a link to a stick taken away, a
    // folder): unlike a missing or damaged file, it may hold a puzzle that is only out of reach.
    bool outOfReach = false;
};

// The file's bytes; nothing when the picture path does not fit its 999 bytes.
std::optional<std::string> encodePuzzleFile(const PuzzleFile& puzzle);

// Refuses (with a French message) a file whose length is not 1068 + 108 × n with
// 0 < n <= 2000, a path field without its NUL, and zooms that are no numbers or infinite.
// Corrects as the format always did: a zoom below 0.2 or above 2.0 takes its default (0.4 for
// the model, 1.0 for the puzzle), wanted pieces outside 1..1000 become 25, a zoom index outside
// 0..15 becomes the default index (9 or 3) together with the default zoom. Box states read as
// 0 or 1. A piece always reads as a piece: no glyphs, no board cell, no group, visible, free.
PuzzleFileRead decodePuzzleFile(std::string_view bytes);

// Reads a whole puzzle file. Only a regular file no longer than the largest puzzle is read: a
// pipe or a device is refused without being opened for reading. Anything there that could not be
// read, except a regular file too long to be a puzzle, is `outOfReach`.
PuzzleFileRead readPuzzleFile(const std::filesystem::path& path);

// Writes atomically; the error is French.
[[nodiscard]] platform::WriteResult writePuzzleFile(const std::filesystem::path& path,
                                                    const PuzzleFile& puzzle);
