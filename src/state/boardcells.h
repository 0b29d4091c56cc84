// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The board always holds 8 lines of 40 cells; only the first `lineCount` lines and
// `cellsPerLine` columns are in play.
constexpr int BoardLines = 8;
constexpr int BoardColumns = 40;

template <typename T> using CellGrid = std::array<std::array<T, BoardColumns>, BoardLines>;

// True for a cell of the arrays; every write from a tile's `col`/`line` goes through this check
// so that a tile shifted off the board can never reach outside them.
constexpr bool isBoardCell(int col, int line)
{
    return col >= 0 && col < BoardColumns && line >= 0 && line < BoardLines;
}

// Per-cell state, indexed [line][col]. Characters are Windows-1252 bytes; space is empty.
struct BoardCells {
    CellGrid<char> cellText;            // the board text at this cell, as the editor shows it
    CellGrid<std::uint8_t> cellVisible; // 0 inside a hidden run
    CellGrid<int> cellGroup;            // linked group number (1, 2, … in text order), 0 = none
    CellGrid<std::uint8_t> cellFixed;   // filled while the exercise was fixed
    CellGrid<char> exerciseText;        // cells the child must fill, copied when fixing
    CellGrid<std::uint8_t> exerciseHidden;
    CellGrid<int> cellOccupied;  // a placed tile sits here
    CellGrid<char> cellTileChar; // that tile's character
    CellGrid<int> targetCell;     // dictation: a cell of the word to write
    CellGrid<char> targetText;    // dictation: a letter given away by the help or the solution
    CellGrid<char> solutionText;  // dictation: the letter the cell expects, space elsewhere
    CellGrid<std::uint8_t> previousTarget; // dictation: a cell of the item before
    CellGrid<char> drawnText;    // cellText and cellVisible at the last invalidation
    CellGrid<std::uint8_t> drawnVisible;

    BoardCells() { clearAll(); }

    // Every array back to its empty value.
    void clearAll()
    {
        for (auto* grid :
             {&cellText, &exerciseText, &cellTileChar, &targetText, &solutionText, &drawnText}) {
            for (auto& row : *grid) {
                row.fill(' ');
            }
        }
        for (auto* grid : {&cellVisible, &drawnVisible}) {
            for (auto& row : *grid) {
                row.fill(1);
            }
        }
        for (auto* grid : {&cellFixed, &exerciseHidden, &previousTarget}) {
            for (auto& row : *grid) {
                row.fill(0);
            }
        }
        for (auto* grid : {&cellGroup, &cellOccupied, &targetCell}) {
            for (auto& row : *grid) {
                row.fill(0);
            }
        }
    }

    bool operator==(const BoardCells&) const = default;
};
