// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"
#include "view/letterinks.h"

#include "support/countingmessageboxes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Checks the choice of a letter's ink and the recolouring of its picture. First a table gives the
// expected ink for a colour mode and a reading, where no value means the letter keeps its own
// colour. Then the generated keys are loaded for each typeface, the inks are measured against the
// key face with the contrast helpers, and the recoloured picture is compared with the original
// pixel by pixel. Pictures without a letter come last.
TEST(LetterInks, EachModeGivesItsColourAndSilentLettersAreGrey)
{
    using enum LetterColours;
    const LetterReading firstSyllable{false, 0, 0};
    const LetterReading writtenSecond{false, 1, 0}; // "ble" of "table": written, not heard apart
    const LetterReading thirdBoth{false, 2, 2};
    const LetterReading silent{true, 1, 0};
    // The two inks alternate, so the syllable numbered 2 is back to the first ink. The reading
    // {false, 1, 0} tells the modes apart: its written number 1 gives the second ink, its oral
    // number 0 the first.
    const struct {
        LetterColours colours;
        LetterReading reading;
        std::optional<QColor> ink;
    } cases[] = {
        {None, firstSyllable, std::nullopt},
        {None, silent, std::nullopt},
        {WrittenSyllables, firstSyllable, letterink::FirstSyllable},
        {WrittenSyllables, writtenSecond, letterink::SecondSyllable},
        {WrittenSyllables, thirdBoth, letterink::FirstSyllable},
        {WrittenSyllables, silent, letterink::Silent},
        {OralSyllables, writtenSecond, letterink::FirstSyllable},
        {OralSyllables, thirdBoth, letterink::FirstSyllable},
        {OralSyllables, silent, letterink::Silent},
        {Sounds, firstSyllable, std::nullopt}, // heard letters keep the keyboard's colour
        {Sounds, silent, letterink::Silent},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(letterInk(row.colours, row.reading), row.ink)
            << static_cast<int>(row.colours) << " " << int{row.reading.writtenSyllable};
    }
}

// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it: channel 0
    // gives 0 and channel 255 gives 1.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The order of the two colours does not matter, as the lighter is put on top. The result runs from
// 1 for equal luminance to 21 for black on white: 1.05 / 0.05.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The message boxes are declared before the pictures because members are initialised in that order
// and loading the sheets uses them.
struct Generated {
    CountingMessageBoxes messages;
    KeyboardPictures pictures;
    explicit Generated(LetterTypeface typeface)
        : pictures(loadKeyboardSheets(LEXIBLOC_APP_DIR, messages, typeface))
    {
    }
};

// On the key face of every colour scheme and typeface, as generated for the program: the
// syllables' colours read as well as body text must (4.5:1), the silent grey as large letters
// must (3:1); and a letter recoloured takes the colour exactly where it was solid, blends into
// the face along its edge as before, and leaves the face and the key's edges as they were.
TEST(LetterInks, LettersOfTheGeneratedKeysTakeTheColoursReadably)
{
    for (const LetterTypeface typeface :
         {LetterTypeface::LiberationSans, LetterTypeface::Andika, LetterTypeface::OpenDyslexic}) {
        const Generated generated(typeface);
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            for (const int zoom : {0, 4}) {
                // "a" and "é" of the first lower case page.
                for (const int key : {0, 2 * 11 + 7}) {
                    SCOPED_TRACE(testing::Message()
                                 << "typeface " << static_cast<int>(typeface) << " scheme "
                                 << scheme << " zoom " << zoom << " key " << key);
                    // A single opaque format lets pixels be compared directly with QColor::rgb(),
                    // whose alpha is always 255.
                    const QImage glyph =
                        generated.pictures
                            .glyph(generated.pictures.glyphHandle(zoom, scheme, 0, key))
                            .convertToFormat(QImage::Format_RGB32);
                    ASSERT_FALSE(glyph.isNull());
                    // Samples the face in the middle across and a sixth of the way down, a point
                    // that has to lie above the letter and its accent. The contrast checks and the
                    // pixel comparisons below rest on this colour.
                    const QColor face = glyph.pixelColor(glyph.width() / 2, glyph.height() / 6);
                    EXPECT_GE(contrast(letterink::FirstSyllable, face), 4.5);
                    EXPECT_GE(contrast(letterink::SecondSyllable, face), 4.5);
                    EXPECT_GE(contrast(letterink::Silent, face), 3.0);
                    for (const QColor& ink : {letterink::FirstSyllable, letterink::Silent}) {
                        const QImage inked = inkedLetter(glyph, ink);
                        int solid = 0;
                        int blended = 0; // the letter's soft edge, between face and ink
                        for (int y = 0; y < glyph.height(); ++y) {
                            for (int x = 0; x < glyph.width(); ++x) {
                                const QRgb before = glyph.pixel(x, y);
                                const QRgb after = inked.pixel(x, y);
                                solid += after == ink.rgb() ? 1 : 0;
                                // A band of a tenth on each side stands for the key's edges: on a
                                // 40 pixel wide glyph, x below 4 or from 36 up.
                                const bool margin = x < glyph.width() / 10 ||
                                                    y < glyph.height() / 10 ||
                                                    x >= glyph.width() - glyph.width() / 10 ||
                                                    y >= glyph.height() - glyph.height() / 10;
                                // Inside the band, a pixel that is neither face nor ink belongs to
                                // the soft edge.
                                blended +=
                                    !margin && after != face.rgb() && after != ink.rgb() ? 1 : 0;
                                if (margin || before == face.rgb()) {
                                    ASSERT_EQ(after, before) << x << "," << y;
                                }
                            }
                        }
                        // Guards against a picture returned unchanged, which would pass the
                        // comparison above: more than a hundredth of the area must be ink, so over
                        // 16 pixels of a 40 x 40 glyph.
                        EXPECT_GT(solid, glyph.width() * glyph.height() / 100);
                        EXPECT_GT(blended, 0);
                    }
                }
            }
        }
    }
}

TEST(LetterInks, AnImageWithoutALetterComesBackAsItWas)
{
    QImage blank(40, 40, QImage::Format_RGB32);
    blank.fill(qRgb(0xFB, 0xFA, 0xF4));
    EXPECT_EQ(inkedLetter(blank, letterink::FirstSyllable), blank);
    EXPECT_TRUE(inkedLetter(QImage(), letterink::Silent).isNull());
    // The pixels of this image are never set, so the size is compared and not the content.
    const QImage tiny(3, 3, QImage::Format_RGB32);
    EXPECT_EQ(inkedLetter(tiny, letterink::Silent).size(), tiny.size());
}

} // namespace
