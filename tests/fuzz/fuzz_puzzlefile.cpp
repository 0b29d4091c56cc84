// SPDX-License-Identifier: GPL-3.0-or-later
// Saved puzzles (".pz", "defautpuz"): refused whole or read into a puzzle the panel can show.
#include "fuzzsupport.h"
#include "puzzle/puzzlefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

bool isCheckBox(int value)
{
    return value == 0 || value == 1;
}

// The float is widened and compared as a double: 0.2f becomes about 0.200000003 and passes, while
// the next float below it is under 0.2 and fails. Both ends of the range are accepted.
bool isZoom(float zoom)
{
    return std::isfinite(zoom) && static_cast<double>(zoom) >= 0.2 &&
           static_cast<double>(zoom) <= 2.0;
}

// Checks a decoded puzzle against the size of the input it came from, so a cut record or trailing
// bytes must have led to a refusal before this point.
void requireUsable(const PuzzleFile& puzzle, std::size_t fileSize)
{
    require(fileSize == PuzzleHeaderBytes + PieceRecordBytes * puzzle.pieces.size(),
            "one record per piece, nothing more");
    require(!puzzle.pieces.empty() && puzzle.pieces.size() <= MaxStoredPieces, "piece count");
    // Strictly less, so at least one byte of the field stays free after the path.
    require(puzzle.imagePath.size() < PuzzlePathBytes, "picture path fits its field");
    require(puzzle.imagePath.find('\0') == std::string::npos, "picture path without NUL");
    require(isZoom(puzzle.modelZoom) && isZoom(puzzle.puzzleZoom), "zooms");
    require(puzzle.wantedPieces >= 1 && puzzle.wantedPieces <= 1000, "wanted pieces");
    require(puzzle.puzzleZoomIndex >= 0 && puzzle.puzzleZoomIndex < 16 &&
                puzzle.modelZoomIndex >= 0 && puzzle.modelZoomIndex < 16,
            "zoom list entries");
    require(isCheckBox(puzzle.soundEffectsOff) && isCheckBox(puzzle.visualEffectsOff) &&
                isCheckBox(puzzle.doubleClickPlacementOff) && isCheckBox(puzzle.solutionHidden),
            "panel boxes");
    for (const Tile& piece : puzzle.pieces) {
        require(piece.col == -1 && piece.line == -1 && piece.group == -1 && piece.glyph == 0 &&
                    piece.glyphPressed == 0 && piece.type == 0,
                "a piece is on no cell, in no link, without a glyph");
        require(piece.visible == 1 && piece.fixed == 0 && piece.placed == 1, "a free piece");
        require(isCheckBox(piece.atHome) && isCheckBox(piece.spinning) &&
                    isCheckBox(piece.pieceDone),
                "piece flags");
        // A byte such as 0xE9 has to arrive as 233; sign-extended to -23 it would fail here.
        require(piece.ch >= 0 && piece.ch <= 0xFF, "piece character byte");
    }
}

} // namespace

// Refusing the input is a good outcome as long as a reason comes with it. An accepted puzzle goes
// through decode, encode, decode and encode again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PuzzleFileRead read = decodePuzzleFile(bytes);
    if (!read.puzzle) {
        require(!read.error.empty(), "a refused file says why");
        return 0;
    }
    require(read.error.empty(), "no error with a puzzle");
    requireUsable(*read.puzzle, size);

    // The saved bytes are not compared with the input, only with the second save below.
    const std::optional<std::string> saved = encodePuzzleFile(*read.puzzle);
    require(saved.has_value(), "a read puzzle can be saved");
    const PuzzleFileRead again = decodePuzzleFile(*saved);
    require(again.puzzle.has_value(), "a saved puzzle is accepted");
    require(*again.puzzle == *read.puzzle, "a saved puzzle reads back the same");
    // Compares optionals: saved holds a value by now, so a second save that returned nothing would
    // fail here too.
    require(encodePuzzleFile(*again.puzzle) == saved, "a saved puzzle saves the same bytes");
    return 0;
}
