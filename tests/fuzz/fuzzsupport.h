// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"

#include <string_view>

// Shared by the libFuzzer targets. A broken invariant must end the process: libFuzzer only keeps
// the input of a run that crashes, so the checks abort instead of counting failures.

// Prints what broke and aborts when `holds` is false.
void require(bool holds, const char* what);

// A GUI application on the offscreen platform (unless one is chosen), made once per process.
// Qt is given an argument list of its own: it would take its options out of libFuzzer's.
void startGuiApplication();

// The board sizes a target tries: the first run's 6 x 22, the largest 8 x 40, the smallest 1 x 2.
constexpr int BoardSizes = 3;

// A board as the program sets it up at start, keyboard built, no tile placed, for the French or
// the mathematics module at one of the board sizes. Built once; a target copies it.
const ProgramState& startBoard(bool mathematics, int size);

// What every board laid from a text keeps: each placed tile sits alone on a cell in play, is
// recorded there with its character, visibility and link, and comes from a key of the module's
// keyboard; cells out of play are empty; links are numbered in reading order.
void requireBoardInvariants(const ProgramState& state);

// The same cells and placed tiles, instruction and "Fixer l'exercice".
bool sameBoard(const ProgramState& first, const ProgramState& second);

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF, no cut sequence.
bool isValidUtf8(std::string_view bytes);
