// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardscenepictures.h"

#include "board/keyboard.h"

// Looks scene pictures up in the keyboard sheets and the glyph table: the mathematics variant
// picks the keypad sheet, other variants a letter sheet. A null image becomes a null pointer.
const QImage* KeyboardScenePictures::keyboardSheet(const KeyboardPictureChoice& choice) const
{
    const QImage& sheet =
        choice.variant == MathematicsKind
            ? keyboard.keypadSheet(choice.zoomIndex, choice.colourScheme)
            : keyboard.letterSheet(choice.zoomIndex, choice.colourScheme, choice.variant);
    return sheet.isNull() ? nullptr : &sheet;
}

QImage KeyboardScenePictures::glyph(const GlyphRef& ref) const
{
    return keyboard.glyph(
        keyboard.glyphHandle(ref.zoomIndex, ref.colourScheme, ref.variant, ref.key));
}
