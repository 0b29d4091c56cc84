// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardsheetgrid.h"

#include <algorithm>
#include <functional>

namespace keyboardsheet {

namespace {

// Computes key rectangles and sheet sizes from key widths at zoom 1; the letter and keypad
// functions differ only in the columns and the width function they hand to the shared helpers.
// Widths are scaled and truncated one by one before they are added, so neighbouring keys meet
// exactly: at zoom 1.25 the 65 wide shift key takes 81 pixels and the next key starts at 81.
int scaled(int width, double zoom)
{
    return static_cast<int>(width * zoom);
}

QRect keyRect(int key, int columns, double zoom, const std::function<int(int)>& widthOf)
{
    const int width = widthOf(key);
    // Width 0 marks a position without a key, which gets an empty rectangle.
    if (width == 0) {
        return {};
    }
    const int row = key / columns;
    int x = 0;
    for (int before = row * columns; before < key; ++before) {
        x += scaled(widthOf(before), zoom);
    }
    const int height = scaled(40, zoom);
    return {x, row * height, scaled(width, zoom), height};
}

QSize sheetSize(int columns, int rows, const std::function<int(int)>& widthOf)
{
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const int last = row * columns + columns - 1;
        int lastKey = last;
        // A row may end early: in the last letter row this steps back from position 43 to key 40.
        while (lastKey >= row * columns && widthOf(lastKey) == 0) {
            --lastKey;
        }
        if (lastKey >= row * columns) {
            const QRect rect = keyRect(lastKey, columns, 2.0, widthOf);
            widest = std::max(widest, rect.x() + rect.width());
        }
    }
    // For the letters this gives 930 by 320: ten keys of 40 and one of 65 make 465, doubled.
    return {widest, rows * scaled(40, 2.0)};
}

} // namespace

int letterKeyWidth(int key)
{
    if (key < 0 || key >= LetterKeyCount) {
        return 0;
    }
    switch (key) {
    case 2 * LetterColumns + 0:  // shift
    case 0 * LetterColumns + 10: // backspace
        return 65;
    case 1 * LetterColumns + 10: // new line
    case 3 * LetterColumns + 0:  // page switch
        return 55;
    case 3 * LetterColumns + 3: // space bar
        return 170;
    default:
        return 40;
    }
}

int keypadKeyWidth(int key)
{
    return key >= 0 && key < KeypadKeyCount ? 40 : 0;
}

QRect letterKeyRect(int key, double zoom)
{
    return keyRect(key, LetterColumns, zoom, letterKeyWidth);
}

QRect keypadKeyRect(int key, double zoom)
{
    return keyRect(key, KeypadColumns, zoom, keypadKeyWidth);
}

QSize letterSheetSize()
{
    return sheetSize(LetterColumns, LetterRows, letterKeyWidth);
}

QSize keypadSheetSize()
{
    return sheetSize(KeypadColumns, KeypadRows, keypadKeyWidth);
}

} // namespace keyboardsheet
