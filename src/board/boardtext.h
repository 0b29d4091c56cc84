// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

struct ProgramState;

// The board's text form (Windows-1252): an optional instruction between the first two double
// quotes, then one line per board line. "[" "]" enclose hidden characters and "(" ")" linked
// characters; they take no cell. A "(" inside an open group and a ")" outside one are ordinary
// characters; CR and NUL are skipped.

// Rebuilds the board from a text: every placed tile is dropped and one tile is laid on each
// cell whose character is on a key of the active keyboard. What does not fit the board's lines
// and cells is left out. A first double quote without a partner leaves the board empty.
void applyText(ProgramState& state, std::string_view text);

// Lays a tile for `ch` on cell (col, line) from the key that shows it: the keypad in the
// mathematics module, else the French pages (first, then second), the case choosing the kind.
// Returns its index, or -1 when no key shows the character or the tile table is full.
int addTileForCharacter(ProgramState& state, char ch, int col, int line);

// Writes the board back as text into `state.exercise.editorText`: the instruction line, then
// all 8 lines of 40 cells, each ending in CR LF. Nothing changes while the exercise is fixed
// or a clear is pending.
void syncText(ProgramState& state);
