// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"

#include "platform/messageboxes.h"
#include "platform/picture.h"
#include "platform/regularfile.h"
#include "view/letterinks.h"

#include <future>
#include <optional>
#include <QBuffer>

namespace
{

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

const QImage& KeyboardPictures::inkedGlyph(int handle, const QColor& ink) const
{
    if (!inRange(handle - 1, GlyphCount)) {
        return nullImage();
    }
    // Three inks of the letters of two pages at one zoom and colour scheme, with room to spare.
    constexpr std::size_t MostKept = 1024;
    const std::uint64_t key = (static_cast<std::uint64_t>(handle) << 32) | ink.rgb();
    if (const auto found = inkedGlyphs.find(key); found != inkedGlyphs.end()) {
        return found->second;
    }
    if (inkedGlyphs.size() >= MostKept) {
        inkedGlyphs.clear();
    }
    return inkedGlyphs.emplace(key, inkedLetter(glyphs[static_cast<std::size_t>(handle - 1)], ink))
        .first->second;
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

std::filesystem::path keyboardSheetFolder(LetterTypeface typeface)
{
    switch (typeface) {
    case LetterTypeface::Andika:
        return std::filesystem::path("resb") / "andika";
    case LetterTypeface::OpenDyslexic:
        return std::filesystem::path("resb") / "opendyslexic";
    case LetterTypeface::LiberationSans:
        break;
    }
    return "resb";
}

namespace
{

// The bytes of a folder's fourteen sheets, read on the calling thread; nothing where a file cannot
// be read. Only plain bytes cross to the decoding tasks.
struct SheetFiles {
    std::optional<QByteArray> keypads[2]; // schemes 0 (and 1) and 2
    std::optional<QByteArray> letters[KeyboardPictures::ColourSchemes][KeyboardPictures::Variants];

    bool anyLetterSheet() const
    {
        for (const auto& scheme : letters) {
            for (const auto& sheet : scheme) {
                if (sheet) {
                    return true;
                }
            }
        }
        return false;
    }
};

SheetFiles readSheetFiles(const std::filesystem::path& folder)
{
    // A pipe or a device is no sheet: it would block or never end.
    auto readSheet = [&folder](const char* name) -> std::optional<QByteArray> {
        const std::optional<std::string> bytes =
            platform::readRegularFile(folder / name, platform::MaxPictureFileBytes);
        if (!bytes) {
            return std::nullopt;
        }
        return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    };
    SheetFiles files;
    for (const int scheme : {0, 2}) {
        files.keypads[scheme / 2] = readSheet(KeyboardPictures::keypadSheetFileName(scheme));
    }
    for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            files.letters[scheme][variant] = readSheet(LetterSheetNames[scheme][variant]);
        }
    }
    return files;
}

QString typefaceName(LetterTypeface typeface)
{
    switch (typeface) {
    case LetterTypeface::Andika:
        return QStringLiteral("Andika");
    case LetterTypeface::OpenDyslexic:
        return QStringLiteral("OpenDyslexic");
    case LetterTypeface::LiberationSans:
        break;
    }
    return QStringLiteral("Liberation Sans");
}

} // namespace

KeyboardPictures loadKeyboardSheets(const std::filesystem::path& assetFolder,
                                    platform::MessageBoxes& messages, LetterTypeface typeface)
{
    using ScaledSheet = std::array<QImage, ZoomStepCount>;
    std::filesystem::path folder = assetFolder / keyboardSheetFolder(typeface);
    SheetFiles files = readSheetFiles(folder);
    const std::filesystem::path defaultFolder =
        assetFolder / keyboardSheetFolder(LetterTypeface::LiberationSans);
    if (!files.anyLetterSheet() && folder != defaultFolder) {
        // A typeface whose whole folder is gone (a partial copy, an old installation) is one
        // fault, not twelve, and blank keys would leave the child with nothing to read: the
        // program's first typeface stands in, as on a first run.
        messages.showMessage(
            QStringLiteral("Impossible d'ouvrir le dossier des lettres %1 : %2\n"
                           "Les lettres habituelles sont utilisées à la place.")
                .arg(typefaceName(typeface), QString::fromStdString(folder.string())));
        folder = defaultFolder;
        files = readSheetFiles(folder);
    }

    // Decoding and scaling run side by side, one task per sheet: the child waits for the
    // slowest sheet rather than for all fourteen in a row. QImage work is reentrant.
    auto decodeAndScale = [](std::optional<QByteArray>& bytes) -> std::future<ScaledSheet> {
        if (!bytes) {
            return {};
        }
        return std::async(std::launch::async, [bytes = std::move(*bytes)]() mutable {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            return scaleForEveryZoom(platform::decodePicture(buffer));
        });
    };
    auto cannotOpen = [&](const char* name) {
        messages.showMessage(QStringLiteral("Problème d'ouverture du fichier : %1")
                                 .arg(platform::shortenedForMessage(
                                     QString::fromStdString((folder / name).string()))));
    };

    std::future<ScaledSheet> keypads[2];
    for (int index = 0; index < 2; ++index) {
        keypads[index] = decodeAndScale(files.keypads[index]);
    }
    std::future<ScaledSheet> letters[KeyboardPictures::ColourSchemes][KeyboardPictures::Variants];
    for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            const char* name = LetterSheetNames[scheme][variant];
            letters[scheme][variant] = decodeAndScale(files.letters[scheme][variant]);
            if (!letters[scheme][variant].valid()) {
                cannotOpen(name);
            }
        }
    }

    auto collect = [](std::future<ScaledSheet>& task) {
        return task.valid() ? task.get() : ScaledSheet{};
    };
    KeyboardPictures pictures;
    const ScaledSheet keypad = collect(keypads[0]);
    pictures.keypadSheets = {keypad, keypad, collect(keypads[1])};
    for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            const bool read = letters[scheme][variant].valid();
            pictures.letterSheets[scheme][variant] = collect(letters[scheme][variant]);
            // A sheet that opened but is no picture leaves the keys as empty as a missing one.
            if (read && pictures.letterSheets[scheme][variant][0].isNull()) {
                cannotOpen(LetterSheetNames[scheme][variant]);
            }
        }
    }
    pictures.cutGlyphs();
    return pictures;
}
