// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"

#include <vector>

// Where a word's reward effect plays: round cells `columns` of `line` (client pixels); empty
// for no cell.
EffectArea effectAreaAround(const BoardGeometry& board, const std::vector<int>& columns, int line);
