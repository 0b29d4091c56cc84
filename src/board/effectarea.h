// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/celebrationstate.h"

#include <vector>

struct BoardGeometry;

// Where a word's reward effect plays: round cells `columns` of `line` (client pixels); empty
// for no cell.
EffectArea effectAreaAround(const BoardGeometry& board, const std::vector<int>& columns, int line);
