// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"

#include <QPoint>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Program;

// A program state as the view sets it up at start (1200 x 850 client area, keyboard built at a
// zoom, saved board of `folder` restored), without a window.
std::unique_ptr<ProgramState> makeBoardState(const std::filesystem::path& folder,
                                             bool mathematics = false, int zoomIndex = 0);

// One line of the board as text (the cells in play), spaces for empty cells.
std::string boardLine(const ProgramState& state, int line);

// The centre of the key of `letter` on the keyboard (client pixels); (0, 0) when there is none.
QPoint keyCentre(const ProgramState& state, char letter);

// The cells of the dictated item laid out on the board, in reading order.
std::vector<QPoint> dictationCells(const ProgramState& state);

// The letter `letter` dragged from its key onto `cell` (column, line) as a mouse does it.
void dragKeyToCell(Program& program, char letter, QPoint cell);

// The invariants every board operation keeps: each placed tile on a cell is recorded in the
// cell arrays with its character and visibility; no cell holds two unfixed tiles.
void expectBoardInvariants(const ProgramState& state);
