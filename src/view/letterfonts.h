// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/readingaids.h"

#include <QFont>
#include <QString>

// The letters' typefaces, read from the Debian packages' own files so that the keys look the same
// on every machine, whatever fonts it prefers. The generator draws the keyboard sheets and icons
// with them at build time; the program draws keys and icons with them at sizes the files were not
// made for.

// The font file and the package it comes from (named when it is missing).
struct LetterTypefaceFile {
    const char* path;
    const char* package;
};
const LetterTypefaceFile& letterTypefaceFile(LetterTypeface typeface);

// The family of the typeface's file, loaded at the first call. Liberation Sans falls back on the
// family of that name; another typeface whose file cannot be loaded gives an empty name, so that
// no substitute is drawn in its place without a word.
QString letterFamily(LetterTypeface typeface);

// The bold of the typeface at `pixelSize`, without hinting (its outlines at any scale); the
// default family when `letterFamily` is empty.
QFont letterFont(int pixelSize, LetterTypeface typeface = LetterTypeface::LiberationSans);
