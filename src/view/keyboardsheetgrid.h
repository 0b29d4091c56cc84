// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// The grid of the keyboard sheet files: drawn at 80 px per key (keyboard zoom 2), the keys of a
// row side by side at their own widths, rows 80 px apart. The generator draws the sheets from it
// and the program cuts keys and glyphs out of the scaled sheets with it, so both always agree.
namespace keyboardsheet {

constexpr int LetterColumns = 11;
constexpr int LetterRows = 4;
constexpr int LetterKeyCount = 41; // row 3 ends after column 7
constexpr int LetterPositions = LetterColumns * LetterRows;
constexpr int KeypadColumns = 5;
constexpr int KeypadRows = 4;
constexpr int KeypadKeyCount = KeypadColumns * KeypadRows;

// Keyboard zoom steps (index 0 to 4); the sheets are scaled by zoom / 2.
constexpr double ZoomSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0};
constexpr int ZoomStepCount = 5;

// A key's width in keyboard units at zoom 1: 40 for a character key, 65 for shift and backspace,
// 55 for new line and page switch, 170 for the space bar. Positions past the last key give 0.
int letterKeyWidth(int key);
int keypadKeyWidth(int key);

// The key's rectangle inside a sheet scaled for `zoom`: x is the sum of the widths (each
// truncated after the zoom) of the keys before it in its row, y the row times the key height.
QRect letterKeyRect(int key, double zoom);
QRect keypadKeyRect(int key, double zoom);

// Size of the sheet files (zoom 2): the widest row by the rows.
QSize letterSheetSize();
QSize keypadSheetSize();

} // namespace keyboardsheet
