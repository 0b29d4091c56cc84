// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"

#include "platform/messageboxes.h"
#include "platform/picture.h"

#include <QFile>

namespace {

using keyboardsheet::LetterPositions;
using keyboardsheet::ZoomStepCount;
using keyboardsheet::ZoomSteps;

constexpr int GlyphCount =
    ZoomStepCount * KeyboardPictures::ColourSchemes * KeyboardPictures::Variants * LetterPositions;

const char* const LetterSheetNames[KeyboardPictures::ColourSchemes][KeyboardPictures::Variants] = {
    {"Arial.bmp", "ArialM.bmp", "CArial.bmp", "CArialM.bmp"},
    {"ArialCV.bmp", "ArialMCV.bmp", "CArialCV.bmp", "CArialMCV.bmp"},
    {"ArialN.bmp", "ArialMN.bmp", "CArialN.bmp", "CArialMN.bmp"},
};

bool inRange(int value, int count)
{
    return value >= 0 && value < count;
}

const QImage& nullImage()
{
    static const QImage none;
    return none;
}

// The sheet at the five zoom steps; null images when the picture is null.
std::array<QImage, ZoomStepCount> scaleForEveryZoom(const QImage& picture)
{
    std::array<QImage, ZoomStepCount> scaled;
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        scaled[zoomIndex] = platform::renderPictureScaled(picture, ZoomSteps[zoomIndex] / 2.0);
    }
    return scaled;
}

} // namespace

KeyboardPictures::KeyboardPictures() : glyphs(GlyphCount)
{
}

const char* KeyboardPictures::letterSheetFileName(int colourScheme, int variant)
{
    return LetterSheetNames[colourScheme][variant];
}

const char* KeyboardPictures::keypadSheetFileName(int colourScheme)
{
    return colourScheme == 2 ? "MathN.bmp" : "Math.bmp";
}

const QImage& KeyboardPictures::letterSheet(int zoomIndex, int colourScheme, int variant) const
{
    if (!inRange(zoomIndex, ZoomStepCount) || !inRange(colourScheme, ColourSchemes) ||
        !inRange(variant, Variants)) {
        return nullImage();
    }
    return letterSheets[colourScheme][variant][zoomIndex];
}

const QImage& KeyboardPictures::keypadSheet(int zoomIndex, int colourScheme) const
{
    if (!inRange(zoomIndex, ZoomStepCount) || !inRange(colourScheme, ColourSchemes)) {
        return nullImage();
    }
    return keypadSheets[colourScheme][zoomIndex];
}

int KeyboardPictures::glyphHandle(int zoomIndex, int colourScheme, int variant, int key) const
{
    if (!inRange(zoomIndex, ZoomStepCount) || !inRange(colourScheme, ColourSchemes) ||
        !inRange(variant, Variants) || !inRange(key, LetterPositions)) {
        return 0;
    }
    const int index =
        ((zoomIndex * ColourSchemes + colourScheme) * Variants + variant) * LetterPositions + key;
    return glyphs[index].isNull() ? 0 : index + 1;
}

const QImage& KeyboardPictures::glyph(int handle) const
{
    return inRange(handle - 1, GlyphCount) ? glyphs[handle - 1] : nullImage();
}

void KeyboardPictures::cutGlyphs()
{
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        const double zoom = ZoomSteps[zoomIndex];
        for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
            for (int variant = 0; variant < Variants; ++variant) {
                const QImage& sheet = letterSheets[scheme][variant][zoomIndex];
                for (int key = 0; key < LetterPositions; ++key) {
                    const QRect keyRect = keyboardsheet::letterKeyRect(key, zoom);
                    const QRect square(keyRect.topLeft(),
                                       QSize(keyRect.height(), keyRect.height()));
                    const int index = ((zoomIndex * ColourSchemes + scheme) * Variants + variant) *
                                          LetterPositions +
                                      key;
                    if (sheet.isNull() || keyRect.isEmpty() || !sheet.rect().contains(square)) {
                        glyphs[index] = QImage();
                        continue;
                    }
                    // A read-only view of the sheet's pixels: 2,640 glyphs cost no pixel memory.
                    const uchar* corner =
                        sheet.constScanLine(square.y()) + square.x() * (sheet.depth() / 8);
                    glyphs[index] = QImage(corner, square.width(), square.height(),
                                           sheet.bytesPerLine(), sheet.format());
                }
            }
        }
    }
}

KeyboardPictures loadKeyboardSheets(const std::filesystem::path& programFolder,
                                    platform::MessageBoxes& messages)
{
    KeyboardPictures pictures;
    const std::filesystem::path folder = programFolder / "resb";

    const auto keypadN = scaleForEveryZoom(platform::decodePictureFile(folder / "MathN.bmp"));
    const auto keypad = scaleForEveryZoom(platform::decodePictureFile(folder / "Math.bmp"));
    pictures.keypadSheets = {keypad, keypad, keypadN};

    for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            const std::filesystem::path path = folder / LetterSheetNames[scheme][variant];
            QFile file(QString::fromStdString(path.string()));
            if (!file.open(QIODevice::ReadOnly)) {
                messages.showMessage(QStringLiteral(" Problème d'ouverture du fichier : %1")
                                         .arg(QString::fromStdString(path.string())));
                continue;
            }
            pictures.letterSheets[scheme][variant] =
                scaleForEveryZoom(platform::decodePicture(file));
        }
    }
    pictures.cutGlyphs();
    return pictures;
}
