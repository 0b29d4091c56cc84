// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/loadedscenepictures.h"

#include "board/keyboard.h"

// `MathematicsKind` in the variant picks the keypad, whose sheets differ by zoom and colour scheme
// alone; another value is handed on as the letter sheet's variant.
const QImage* LoadedScenePictures::keyboardSheet(const KeyboardPictureChoice& choice) const
{
    const KeyboardPictures& keyboard = loaded.keyboard;
    const QImage& sheet =
        choice.variant == MathematicsKind
            ? keyboard.keypadSheet(choice.zoomIndex, choice.colourScheme)
            : keyboard.letterSheet(choice.zoomIndex, choice.colourScheme, choice.variant);
    // A null image becomes a null pointer, so callers need to test the pointer only. They do not
    // own the sheet.
    return sheet.isNull() ? nullptr : &sheet;
}

QImage LoadedScenePictures::glyph(const GlyphRef& ref) const
{
    const KeyboardPictures& keyboard = loaded.keyboard;
    return keyboard.glyph(
        keyboard.glyphHandle(ref.zoomIndex, ref.colourScheme, ref.variant, ref.key));
}

// Looks up the same handle as `glyph`, so both show the same key for one `ref`.
QImage LoadedScenePictures::inkedGlyph(const GlyphRef& ref, const QColor& ink) const
{
    const KeyboardPictures& keyboard = loaded.keyboard;
    return keyboard.inkedGlyph(
        keyboard.glyphHandle(ref.zoomIndex, ref.colourScheme, ref.variant, ref.key), ink);
}

QImage LoadedScenePictures::commandIcon(IconPicture icon) const
{
    return loaded.commandIcons[icon];
}
