// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/readingaids.h"

#include <optional>
#include <QChar>
#include <QColor>
#include <QImage>

class QPainter;

// How the keyboard sheets are drawn: light key caps with a soft raised edge on the grid of
// keyboardsheetgrid.h, letters centred on one baseline so that a word built from tiles reads as a
// word. The generator draws the sheet files with it; the program draws a key with it when the key
// is shown at a size no sheet was made for, so a letter is never a stretched picture.
namespace keyboardsheet
{

// What the sheets show between and around the keys.
inline const QColor SheetFill(0xD8, 0xD6, 0xCE);

// The typeface the keys are lettered in and its pixel sizes at the sheets' 80 px per key.
struct Lettering {
    LetterTypeface typeface = LetterTypeface::LiberationSans;
    int characterSize = 50;
    int firstPageLabelSize = 28;
    int secondPageLabelSize = 34;
};

// The typeface's sizes, fitted so that its texts keep inside the box Liberation Sans's fill;
// none when even half the size does not fit (a typeface that cannot letter the keys).
std::optional<Lettering> fittedLettering(LetterTypeface typeface);

// A character a key shows that the typeface lacks (Qt would draw another font's letter in its
// place); none when it has them all.
std::optional<QChar> missingKeyCharacter(LetterTypeface typeface);

// Key `key` of a letter sheet (variant 0 lower case page 1, 1 upper case page 1, 2 lower case
// page 2, 3 upper case page 2) or of the keypad, drawn where the sheet file has it (80 px per
// key): scale the painter to draw it at another size. A position without a key is an empty well.
void drawLetterKey(QPainter& painter, int key, int colourScheme, int variant,
                   const Lettering& lettering);
void drawKeypadKey(QPainter& painter, int key, int colourScheme, const Lettering& lettering);

// The whole sheet files.
QImage drawLetterSheet(int colourScheme, int variant, const Lettering& lettering);
QImage drawKeypadSheet(int colourScheme, const Lettering& lettering);

} // namespace keyboardsheet
