// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/readingaids.h"
#include "view/keyboardsheetgrid.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <QColor>
#include <QImage>
#include <unordered_map>
#include <vector>

namespace platform
{
class MessageBoxes;
}

// Which sheets are decoded and kept: those of the chosen zoom steps in the chosen colour schemes,
// every variant and the keypad of each. The program keeps only what is on screen; fourteen sheets
// at five zooms would hold some forty megabytes for one zoom and one scheme shown.
struct KeptSheets {
    std::bitset<keyboardsheet::ZoomStepCount> zooms;
    std::bitset<3> schemes;

    static KeptSheets all();
    // `shownZoomIndex` is the zoom whose pictures are drawn down into the keys when the screen
    // shows them larger (see zoomStepShown); the same index when it does not.
    static KeptSheets onScreen(int zoomIndex, int shownZoomIndex, int colourScheme);
    bool operator==(const KeptSheets&) const = default;
};

// The zoom step whose pictures come nearest the device pixels a key of `zoomIndex` covers when
// one of the scene's pixels spans `deviceScale` device pixels; never a smaller one, whose letters
// would be stretched back up.
int zoomStepShown(int zoomIndex, double deviceScale);

// The keyboard pictures of the kept sheets (see KeptSheets), and the glyph table cut out of them.
//
// How the keyboard and the renderer use them:
// - `letterSheet(zoomIndex, colourScheme, variant)` is the picture the French keys are copied
//   from (variant 0 lower case page 1, 1 upper case page 1, 2 lower case page 2, 3 upper case
//   page 2); `keypadSheet(zoomIndex, colourScheme)` the one of the mathematics keypad. A key's
//   `sourceX`/`sourceY` at that zoom are `keyboardsheet::letterKeyRect(k, zoom).topLeft()`.
// - `glyphHandle(zoomIndex, colourScheme, variant, key)` gives the handle a new tile stores in
//   `Tile::glyph` and `Tile::glyphPressed`; `glyph(handle)` is the cellSize square image to draw.
//   Handle 0 means no glyph (missing sheet, position without a key); `glyph(0)` is a null image.
// - A missing file, or a sheet not kept, leaves null images: draw nothing for them.
// - `keep` decodes what a new zoom or colour scheme needs and lets go of the rest; glyph handles
//   name a key, not a picture, so the handles held by tiles stay valid across it.
// Glyph images share the pixels of the sheets (no copies), so an object of this class is moved,
// never copied, and the sheets are never painted on.
class KeyboardPictures
{
public:
    static constexpr int ColourSchemes = 3;
    static constexpr int Variants = 4;

    KeyboardPictures();
    KeyboardPictures(const KeyboardPictures&) = delete;
    KeyboardPictures& operator=(const KeyboardPictures&) = delete;
    KeyboardPictures(KeyboardPictures&&) = default;
    KeyboardPictures& operator=(KeyboardPictures&&) = default;

    const QImage& letterSheet(int zoomIndex, int colourScheme, int variant) const;
    const QImage& keypadSheet(int zoomIndex, int colourScheme) const;
    int glyphHandle(int zoomIndex, int colourScheme, int variant, int key) const;
    const QImage& glyph(int handle) const;
    // The glyph with its letter in `ink` (see inkedLetter), made at its first use and kept: the
    // reading aids' colours would otherwise recolour every tile at every paint.
    const QImage& inkedGlyph(int handle, const QColor& ink) const;

    KeptSheets kept() const { return keptSheets; }
    // Decodes the sheets of `wanted` not decoded yet, from the folder they were first loaded
    // from, and frees those outside it. A letter sheet that cannot be opened or is no picture is
    // said once with " Problème d'ouverture du fichier : %s" (once for this object, however
    // often the zoom comes back to it); a missing keypad is silent.
    void keep(const KeptSheets& wanted, platform::MessageBoxes& messages);

    // The file names of the sheets, the same in every typeface's folder.
    static const char* letterSheetFileName(int colourScheme, int variant);
    static const char* keypadSheetFileName(int colourScheme);

private:
    friend KeyboardPictures loadKeyboardSheets(const std::filesystem::path& assetFolder,
                                               platform::MessageBoxes& messages,
                                               LetterTypeface typeface, const KeptSheets& wanted);
    using ZoomSet = std::bitset<keyboardsheet::ZoomStepCount>;
    using ZoomsPerScheme = std::array<ZoomSet, ColourSchemes>;
    struct SheetFiles;
    static SheetFiles wantedSheetFiles(const std::filesystem::path& folder,
                                       const ZoomsPerScheme& toMake);
    void sayCannotOpen(int scheme, int variant, platform::MessageBoxes& messages);
    void addSheets(const SheetFiles& files, const ZoomsPerScheme& toMake,
                   platform::MessageBoxes& messages);
    void cutGlyphs();

    using PerZoom = std::array<QImage, keyboardsheet::ZoomStepCount>;
    std::array<std::array<PerZoom, Variants>, ColourSchemes> letterSheets; // [scheme][variant]
    std::array<PerZoom, ColourSchemes> keypadSheets;                       // [scheme]
    std::vector<QImage> glyphs; // by handle - 1; views into letterSheets
    std::filesystem::path folder; // where the sheets are read from, after any fallback
    KeptSheets keptSheets;
    std::bitset<ColourSchemes * Variants> reportedSheets; // [scheme * Variants + variant]
    // A memo, not a change of the pictures: keyed by handle and ink, emptied when it grows past
    // what a board can show at once.
    mutable std::unordered_map<std::uint64_t, QImage> inkedGlyphs;
};

// Where a typeface's sheets are, relative to the program folder: "resb" for Liberation Sans (the
// sheets the program has always had, where they have always been), "resb/andika" and
// "resb/opendyslexic" for the others. A value outside the enumeration gives "resb".
std::filesystem::path keyboardSheetFolder(LetterTypeface typeface);

// Reads the `wanted` sheets of the typeface's sheet folder under `assetFolder`: the keypad
// sheets ("MathN.bmp" for scheme 2, "Math.bmp" for schemes 0 and 1; silently absent when missing
// or unreadable), then the letter sheets, then cuts the glyph table. Each of the twelve letter
// sheets that cannot be opened, wanted or not, is reported once with
// " Problème d'ouverture du fichier : %s" and its full path (the loading goes on); a wanted one
// that opens but is no picture is reported the same way. When not one letter sheet of another
// typeface's folder can be opened (the folder is missing or unreadable), that is said once, with
// the folder's path, and the Liberation Sans sheets are loaded in its place, their own faults
// reported as above; a folder that lacks only some sheets is never mixed with another's.
KeyboardPictures loadKeyboardSheets(const std::filesystem::path& assetFolder,
                                    platform::MessageBoxes& messages,
                                    LetterTypeface typeface = LetterTypeface::LiberationSans,
                                    const KeptSheets& wanted = KeptSheets::all());
