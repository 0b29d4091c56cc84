// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: where a kept puzzle lays its pieces, read with the program's own
// reader so that a script sees the pieces exactly as the program will restore them. Prints
// "piece <index> <x> <y> <slot x> <slot y> <width> <height> <done>" per piece (top-left
// corners, client pixels). Usage: puzzlepositions <puzzle file>
#include "puzzle/puzzlefile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: puzzlepositions <puzzle file>\n");
        return 2;
    }
    const PuzzleFileRead read = readPuzzleFile(argv[1]);
    if (!read.puzzle) {
        std::fprintf(stderr, "puzzlepositions: %s\n", read.error.c_str());
        return 1;
    }
    int index = 0;
    for (const Tile& piece : read.puzzle->pieces) {
        std::printf("piece %d %d %d %d %d %d %d %d\n", index++, piece.x, piece.y, piece.homeRelX,
                    piece.homeRelY, piece.width, piece.height, piece.pieceDone);
    }
    return 0;
}
