// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/glyphhandle.h"
#include "state/keyboardstate.h"
#include "state/readingaids.h"
#include "view/iconpictures.h"
#include "view/keyboardsheetdrawing.h"

#include <array>
#include <map>
#include <optional>
#include <QColor>
#include <QImage>
#include <QSize>

// Keys and glyphs drawn from the typeface, and command icons from their drawing, at the device
// pixels they are shown at, for the sizes no picture file was made for (a big window, a
// whiteboard, a dense screen): a letter or an icon's edge is then never a stretched picture. A
// memo, not a change of the pictures: what is drawn at one scale is kept for the next paints (a
// tile dragged across a 3840 × 2160 screen is drawn once, then copied), and forgotten when the
// scale changes.
class ShownPictures
{
public:
    // Key `key` of the keyboard `choice` names, `size` device pixels at `deviceScale` device
    // pixels per scene pixel. Null when it cannot be drawn (no key there, a typeface that
    // cannot be loaded or does not fit the keys): the caller then shows a picture file.
    const QImage& key(const KeyboardPictureChoice& choice, int key, LetterTypeface typeface,
                      QSize size, double deviceScale) const;
    // The glyph `ref` names (`quarterTurns` is ignored), its letter in `ink` when given (see
    // inkedLetter), as the key above.
    const QImage& glyph(const GlyphRef& ref, const std::optional<QColor>& ink,
                        LetterTypeface typeface, QSize size, double deviceScale) const;

    // The command icon's picture, as the key above.
    const QImage& commandIcon(IconPicture icon, QSize size, double deviceScale) const;

private:
    using Key = std::array<int, 8>;
    const std::optional<keyboardsheet::Lettering>& lettering(LetterTypeface typeface) const;
    const QImage& kept(const Key& key, double deviceScale, const auto& draw) const;

    mutable double scale = 0.0;
    mutable std::map<Key, QImage> pictures;
    // Fitting a typeface to the keys measures every character at many sizes: once per run.
    mutable std::array<std::optional<std::optional<keyboardsheet::Lettering>>, LetterTypefaceCount>
        letterings;
};
