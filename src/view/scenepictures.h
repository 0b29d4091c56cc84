// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/glyphhandle.h"
#include "state/keyboardstate.h"
#include "view/iconpictures.h"

#include <QImage>

class ShownPictures;

// The prepared pictures the scene is drawn from. Any of them may be missing
// (a file that did not load): what would be drawn from it is then left out.
class ScenePictures
{
public:
    virtual ~ScenePictures() = default;

    // The keyboard sheet of a zoom, colour scheme and variant: the keys are copied from it, and
    // so are tiles without a glyph. Null when missing.
    virtual const QImage* keyboardSheet(const KeyboardPictureChoice& choice) const = 0;

    // One key image of the glyph table (`quarterTurns` is ignored); null when missing.
    virtual QImage glyph(const GlyphRef& ref) const = 0;
    // The same with its letter in `ink` (see inkedLetter); null when missing.
    virtual QImage inkedGlyph(const GlyphRef& ref, const QColor& ink) const = 0;

    // A command icon's picture at the icon size; null when missing.
    virtual QImage commandIcon(IconPicture icon) const = 0;

    // Where keys, glyphs and icons are drawn at the size they are shown; none where the pictures
    // are only ever shown at their own size (a printed page, a test's drawing).
    virtual const ShownPictures* shown() const { return nullptr; }
};
