// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardreadings.h"
#include "state/readingaids.h"

#include <optional>
#include <QColor>
#include <QImage>

// The colours the reading aids give to letters. The syllables' red and blue are the keyboard's
// own, which its letters are drawn in on the same light key face in every colour scheme; the
// grey of silent letters stays readable there, but a step back from them.
namespace letterink
{
inline const QColor FirstSyllable(0xD3, 0x1F, 0x26);
inline const QColor SecondSyllable(0x1A, 0x4B, 0xD6);
inline const QColor Silent(0x8A, 0x8A, 0x8A);
// The arc joining the letters of one sound, over a light halo so that it shows on any
// background the user picks.
inline const QColor SoundArc(0x3A, 0x40, 0x4A);
inline const QColor SoundArcHalo(0xFF, 0xFF, 0xFF);
} // namespace letterink

// The colour a letter takes for its reading; none when it keeps its own (colours off, or in
// the sounds' mode a letter that is heard).
std::optional<QColor> letterInk(LetterColours colours, const LetterReading& reading);

// A key image with its letter in `ink` and everything else as it was: the key face and its
// edges keep their colours, and the letter's anti-aliased edge blends into the face as before.
// An image without a letter comes back unchanged.
QImage inkedLetter(const QImage& key, const QColor& ink);
