// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/tile.h"

#include <QPoint>
#include <QRect>

struct BoardCells;
struct BoardGeometry;
struct KeyboardState;
struct ProgramState;
struct TileSet;

// Client pixels of cell (col, line), `cellSize` large.
QRect cellRect(const BoardGeometry& board, int col, int line);
// The cells in play: where a dropped tile lands on the board.
QRect boardArea(const BoardGeometry& board);

// Topmost tile whose rectangle holds the point, walking the drawing order down; -1 for none.
int hitTile(const TileSet& tileSet, QPoint point);

// A letter tile made from key `key` (a key index) for a tile kind, lying on its key: the key's
// character, picture place, home and size, the glyph of the kind; not on the board.
Tile newTileForKey(const TileSet& tileSet, const KeyboardState& keys, int key, int kind);

// Appends a placed tile made from key `key` on cell (col, line), as the board text lays it out;
// returns its index, or -1 when the cell is off the arrays or the tile table is full.
int addTileForKey(ProgramState& state, int key, int kind, int col, int line);

// On: the board as it stands becomes the exercise to complete; off: no exercise.
void fixExercise(ProgramState& state, bool on);

// Removes placed tile `index` (keys are never removed); later tiles move down one place.
void deleteTile(ProgramState& state, int index);

void cursorForward(ProgramState& state);
void cursorBack(BoardGeometry& board);
void cursorNewLine(BoardGeometry& board);

// The exercise character of the cell when the child's tile there matches it, else space.
char exerciseCharAt(const BoardCells& cells, int col, int line);
// 0 until every exercise cell holds its character; then the number of those that were hidden.
int exerciseSolved(const BoardCells& cells);

// Adds every cell whose text or visibility changed since the last call to `state.damage`
// (unless quiet) and returns their union; the snapshot is then brought up to date.
QRect invalidateChangedCells(ProgramState& state, bool quiet);

// "Effacer tout": the board and its text are emptied at once and every placed tile flies back to
// its key, spinning; the clear stays pending until they have all landed. (The caller plays the
// sound.)
void clearBoard(ProgramState& state);
// Ends a pending clear once no tile is flying home any more; true when it did.
bool completePendingClear(ProgramState& state);

// The dictation's target cells: `placedBounds` round them, and the cursor on the first one
// (columns outer, lines inner) while a new word waits for it (`cursorPending`).
void placeCursorOnTargetCells(ProgramState& state);

// Empties the board at once: cells to their defaults, no placed tile, empty text, cursor at the
// first cell, exercise no longer fixed.
void resetBoardWithoutAnimation(ProgramState& state);
