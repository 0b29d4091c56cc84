// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/shownpictures.h"

#include "board/keyboard.h"
#include "view/commandicondrawing.h"
#include "view/keyboardsheetgrid.h"
#include "view/letterfonts.h"
#include "view/letterinks.h"

#include <QPainter>

namespace
{

// Draws keys, glyphs and command icons at the exact pixel size asked for and remembers each
// result. The three public methods pack their request into eight integers and hand it, with a
// drawing callback, to `kept`, which runs the callback only when nothing is stored under that key.
// The callbacks for keys and glyphs take the fitted typeface from `lettering` and paint through
// `drawnSheetArea`. The stored pictures belong to one device scale at a time, and callers receive
// references into that store.
constexpr double SheetZoom = 2.0; // the sheets' own grid, 80 px per key

// The first number of a memo key, so that a key, a glyph and an icon whose other numbers agree do
// not share a picture.
enum class Kind { Key, Glyph, Icon };

// `area` of the sheet drawn into a picture of `size`, by `drawKey` in sheet coordinates.
QImage drawnSheetArea(const QRect& area, QSize size, const auto& drawKey)
{
    // An empty area would make the scale factors below divide by zero.
    if (area.isEmpty() || size.isEmpty()) {
        return {};
    }
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(keyboardsheet::SheetFill);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An area of 80 by 80 drawn at 120 by 120 gives 1.5 both ways. The translation is set last but
    // acts on coordinates first: the area's top left goes to 0,0, then is scaled.
    painter.scale(size.width() / static_cast<double>(area.width()),
                  size.height() / static_cast<double>(area.height()));
    painter.translate(-area.topLeft());
    drawKey(painter);
    return picture;
}

} // namespace

const std::optional<keyboardsheet::Lettering>&
ShownPictures::lettering(LetterTypeface typeface) const
{
    const int index = static_cast<int>(typeface);
    // The outer optional tells whether this typeface was tried, the inner one whether it gave a
    // lettering. An index outside the array uses slot 0.
    auto& fitted =
        letterings[static_cast<std::size_t>(index >= 0 && index < LetterTypefaceCount ? index : 0)];
    if (!fitted) {
        // The conditional has the inner optional's type, so its nullopt still fills the outer one
        // and a failure is not tried again.
        fitted = letterFamily(typeface).isEmpty() ? std::nullopt
                                                  : keyboardsheet::fittedLettering(typeface);
    }
    return *fitted;
}

// Stores whatever `draw` returns, null pictures included. Map nodes do not move, so a returned
// reference lasts until a later call clears the map.
const QImage& ShownPictures::kept(const Key& key, double deviceScale, const auto& draw) const
{
    // Every key of a keyboard in its inks, at the one or two pixel sizes rounding gives, with
    // room to spare; more means pictures no screen shows any longer.
    constexpr std::size_t MostKept = 1024;
    // The scale is not part of the key, so a new one must empty the map before the lookup.
    if (deviceScale != scale || pictures.size() >= MostKept) {
        pictures.clear();
        scale = deviceScale;
    }
    if (const auto found = pictures.find(key); found != pictures.end()) {
        return found->second;
    }
    return pictures.emplace(key, draw()).first->second;
}

const QImage& ShownPictures::key(const KeyboardPictureChoice& choice, int key,
                                 LetterTypeface typeface, QSize size, double deviceScale) const
{
    // The -1 takes the place where a glyph has its ink.
    const Key id = {static_cast<int>(Kind::Key),
                    static_cast<int>(typeface),
                    choice.colourScheme,
                    choice.variant,
                    key,
                    -1,
                    size.width(),
                    size.height()};
    return kept(id, deviceScale, [&]() -> QImage {
        const std::optional<keyboardsheet::Lettering>& letters = lettering(typeface);
        if (!letters) {
            return {};
        }
        if (choice.variant == MathematicsKind) {
            // The keypad has one picture for the first two colour schemes, the first's.
            const int scheme = choice.colourScheme == 2 ? 2 : 0;
            return drawnSheetArea(keyboardsheet::keypadKeyRect(key, SheetZoom), size,
                                  [&](QPainter& painter) {
                                      keyboardsheet::drawKeypadKey(painter, key, scheme, *letters);
                                  });
        }
        return drawnSheetArea(keyboardsheet::letterKeyRect(key, SheetZoom), size,
                              [&](QPainter& painter) {
                                  keyboardsheet::drawLetterKey(painter, key, choice.colourScheme,
                                                               choice.variant, *letters);
                              });
    });
}

const QImage& ShownPictures::glyph(const GlyphRef& ref, const std::optional<QColor>& ink,
                                   LetterTypeface typeface, QSize size, double deviceScale) const
{
    // The ink is stored as 24-bit RGB, 0 for black and 16777215 for white, so -1 can only mean
    // that none was given.
    const Key id = {static_cast<int>(Kind::Glyph),
                    static_cast<int>(typeface),
                    ref.colourScheme,
                    ref.variant,
                    ref.key,
                    ink ? static_cast<int>(ink->rgb() & 0xFFFFFF) : -1,
                    size.width(),
                    size.height()};
    return kept(id, deviceScale, [&]() -> QImage {
        const std::optional<keyboardsheet::Lettering>& letters = lettering(typeface);
        const QRect keyRect = keyboardsheet::letterKeyRect(ref.key, SheetZoom);
        if (!letters || keyRect.isEmpty()) {
            return {};
        }
        // A glyph is the key's square from its left edge, as the glyph table cuts it.
        const QRect square(keyRect.topLeft(), QSize(keyRect.height(), keyRect.height()));
        QImage picture = drawnSheetArea(square, size, [&](QPainter& painter) {
            keyboardsheet::drawLetterKey(painter, ref.key, ref.colourScheme, ref.variant, *letters);
        });
        // Recolouring follows the drawing, so each ink has its own stored picture.
        return ink ? inkedLetter(picture, *ink) : picture;
    });
}

const QImage& ShownPictures::commandIcon(IconPicture icon, QSize size, double deviceScale) const
{
    const Key id = {static_cast<int>(Kind::Icon),
                    static_cast<int>(icon),
                    0,
                    0,
                    0,
                    0,
                    size.width(),
                    size.height()};
    return kept(id, deviceScale,
                [&] { return drawCommandIcon(IconPictures::fileName(icon), size); });
}
