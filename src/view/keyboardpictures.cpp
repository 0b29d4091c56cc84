// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"

#include "platform/freedmemory.h"
#include "platform/messageboxes.h"
#include "platform/picture.h"
#include "platform/regularfile.h"
#include "view/letterinks.h"

#include <cmath>
#include <future>
#include <optional>
#include <string>
#include <system_error>

namespace
{

using keyboardsheet::LetterPositions;
using keyboardsheet::ZoomStepCount;
using keyboardsheet::ZoomSteps;

// Loads the keyboard's letter and keypad sheets, scales each to every zoom step and cuts the
// letter sheets into single glyphs. loadKeyboardSheets reads the files on the calling thread,
// decodes and scales them in parallel tasks, then stores the results and calls cutGlyphs. The
// glyphs point into the pixels of the stored sheets, so cutting must come last and the sheets must
// stay unmodified afterwards. Callers reach a glyph through an integer handle, where 0 stands for
// no picture.
constexpr int GlyphCount =
    ZoomStepCount * KeyboardPictures::ColourSchemes * KeyboardPictures::Variants * LetterPositions;

// The row is the colour scheme and the column the variant, the same order as in letterSheets and
// SheetFiles::letters.
const char* const LetterSheetNames[KeyboardPictures::ColourSchemes][KeyboardPictures::Variants] = {
    {"Arial.bmp", "ArialM.bmp", "CArial.bmp", "CArialM.bmp"},
    {"ArialCV.bmp", "ArialMCV.bmp", "CArialCV.bmp", "CArialMCV.bmp"},
    {"ArialN.bmp", "ArialMN.bmp", "CArialN.bmp", "CArialMN.bmp"},
};

bool inRange(int value, int count)
{
    return value >= 0 && value < count;
}

// The accessors return references, so the empty result needs an object that outlives the call.
const QImage& nullImage()
{
    static const QImage none;
    return none;
}

using ScaledSheet = std::array<QImage, ZoomStepCount>;

// The sheet at the zoom steps of `zooms`; null images at the others, and when the picture is null.
ScaledSheet scaleForZooms(const QImage& picture, const std::bitset<ZoomStepCount>& zooms)
{
    ScaledSheet scaled;
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        if (zooms[static_cast<std::size_t>(zoomIndex)]) {
            scaled[zoomIndex] = platform::renderPictureScaled(picture, ZoomSteps[zoomIndex] / 2.0);
        }
    }
    return scaled;
}

// Schemes 0 and 1 share "Math.bmp"; scheme 2 has its own.
int keypadFileIndex(int colourScheme)
{
    return colourScheme == 2 ? 1 : 0;
}

} // namespace

KeptSheets KeptSheets::all()
{
    KeptSheets kept;
    kept.zooms.set();
    kept.schemes.set();
    return kept;
}

KeptSheets KeptSheets::onScreen(int zoomIndex, int shownZoomIndex, int colourScheme)
{
    KeptSheets kept;
    for (const int zoom : {zoomIndex, shownZoomIndex}) {
        if (inRange(zoom, ZoomStepCount)) {
            kept.zooms.set(static_cast<std::size_t>(zoom));
        }
    }
    if (inRange(colourScheme, KeyboardPictures::ColourSchemes)) {
        kept.schemes.set(static_cast<std::size_t>(colourScheme));
    }
    return kept;
}

int zoomStepShown(int zoomIndex, double deviceScale)
{
    if (deviceScale <= 1.0 || !inRange(zoomIndex, ZoomStepCount)) {
        return zoomIndex;
    }
    const double wanted = ZoomSteps[zoomIndex] * deviceScale;
    int nearest = zoomIndex;
    for (int step = zoomIndex + 1; step < ZoomStepCount; ++step) {
        if (std::abs(ZoomSteps[step] - wanted) < std::abs(ZoomSteps[nearest] - wanted)) {
            nearest = step;
        }
    }
    return nearest;
}

// The vector gets its full size here, filled with null images, so handle lookups stay within
// bounds even before any sheet is loaded.
KeyboardPictures::KeyboardPictures() : glyphs(GlyphCount)
{
}

// Indexes the table without a range check, unlike the picture accessors, so both arguments must be
// valid.
const char* KeyboardPictures::letterSheetFileName(int colourScheme, int variant)
{
    return LetterSheetNames[colourScheme][variant];
}

// Schemes 0 and 1 share one keypad file.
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
    // Flattens the four indices with the key varying fastest, and must match the formula in
    // cutGlyphs. With 3 schemes, 4 variants and 44 letter positions, zoom 1, scheme 2, variant 3,
    // key 5 gives 23 * 44 + 5 = 1017, hence handle 1018.
    const int index =
        ((zoomIndex * ColourSchemes + colourScheme) * Variants + variant) * LetterPositions + key;
    return glyphs[index].isNull() ? 0 : index + 1;
}

const QImage& KeyboardPictures::glyph(int handle) const
{
    // Undoes the + 1 of glyphHandle; handle 0 becomes -1, falls out of range and gives the null
    // image.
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
                    // The glyph is a square as high as the key, taken from the key's top-left
                    // corner, so any further width of the key is left out.
                    const QRect square(keyRect.topLeft(),
                                       QSize(keyRect.height(), keyRect.height()));
                    const int index = ((zoomIndex * ColourSchemes + scheme) * Variants + variant) *
                                          LetterPositions +
                                      key;
                    // The containment test keeps the pointer arithmetic below inside the sheet's
                    // pixels. A glyph that fails is set to null, for which glyphHandle returns 0.
                    if (sheet.isNull() || keyRect.isEmpty() || !sheet.rect().contains(square)) {
                        glyphs[index] = QImage();
                        continue;
                    }
                    // A read-only view of the sheet's pixels: 2,640 glyphs cost no pixel memory.
                    const uchar* corner =
                        sheet.constScanLine(square.y()) + square.x() * (sheet.depth() / 8);
                    // The line stride is the sheet's, not the glyph's, so each glyph row steps
                    // down one full sheet row. This constructor neither copies nor owns the
                    // pixels.
                    glyphs[index] = QImage(corner, square.width(), square.height(),
                                           sheet.bytesPerLine(), sheet.format());
                }
            }
        }
    }
}

// The result is relative to the program folder. The default typeface's sheets lie directly in
// resb, and an unknown value leads there too.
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

// The files of the sheets to decode; nothing where no sheet is wanted.
struct KeyboardPictures::SheetFiles {
    std::optional<std::filesystem::path> keypads[2]; // schemes 0 (and 1) and 2
    std::optional<std::filesystem::path> letters[ColourSchemes][Variants];
};

KeyboardPictures::SheetFiles KeyboardPictures::wantedSheetFiles(const std::filesystem::path& folder,
                                                                const ZoomsPerScheme& toMake)
{
    SheetFiles files;
    for (const int scheme : {0, 2}) {
        const bool wanted = scheme == 2 ? toMake[2].any() : (toMake[0].any() || toMake[1].any());
        if (wanted) {
            files.keypads[keypadFileIndex(scheme)] = folder / keypadSheetFileName(scheme);
        }
    }
    for (int variant = 0; variant < Variants; ++variant) {
        for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
            if (toMake[static_cast<std::size_t>(scheme)].any()) {
                files.letters[scheme][variant] = folder / LetterSheetNames[scheme][variant];
            }
        }
    }
    return files;
}

namespace
{

// One sheet file to read, decode and scale to the zooms asked.
struct SheetJob {
    std::filesystem::path file;
    std::bitset<ZoomStepCount> zooms;
    bool opened = false;
    ScaledSheet scaled;
};

void decodeAndScale(SheetJob& job)
{
    // A pipe or a device is no sheet: it would block or never end.
    const std::optional<std::string> bytes =
        platform::readRegularFile(job.file, platform::MaxPictureFileBytes);
    job.opened = bytes.has_value();
    if (job.opened) {
        job.scaled = scaleForZooms(platform::decodePictureData(*bytes), job.zooms);
    }
}

// A thread for each sheet but the first, which the caller takes: reading the file and decoding
// it are most of the work (about 2 ms each for a letter sheet, its scaling to the zoom on screen
// a tenth of that), and the five sheets of one zoom and colour scheme come before the window. The
// threads' allocations are returned with the rest of the freed memory once the sheets are kept.
// Where no thread can be had, the sheet is decoded here all the same.
void decodeAndScale(std::vector<SheetJob>& jobs)
{
    std::vector<std::future<void>> others;
    for (std::size_t index = 1; index < jobs.size(); ++index) {
        SheetJob& job = jobs[index];
        try {
            others.push_back(std::async(std::launch::async, [&job] { decodeAndScale(job); }));
        } catch (const std::system_error&) {
            decodeAndScale(job);
        }
    }
    if (!jobs.empty()) {
        decodeAndScale(jobs.front());
    }
    for (std::future<void>& other : others) {
        other.get();
    }
}

constexpr std::size_t LetterSheetCount =
    KeyboardPictures::ColourSchemes * KeyboardPictures::Variants;

// The letter sheets of `folder` that open, by scheme * Variants + variant: a look at the first
// byte, so that the sheets not shown cost nothing at start.
std::bitset<LetterSheetCount> openingLetterSheets(const std::filesystem::path& folder)
{
    std::bitset<LetterSheetCount> opening;
    for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
        for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
            opening[static_cast<std::size_t>(scheme * KeyboardPictures::Variants + variant)] =
                platform::readRegularFileStart(folder / LetterSheetNames[scheme][variant], 1)
                    .has_value();
        }
    }
    return opening;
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

void KeyboardPictures::sayCannotOpen(int scheme, int variant, platform::MessageBoxes& messages)
{
    const std::size_t sheet = static_cast<std::size_t>(scheme * Variants + variant);
    if (reportedSheets[sheet]) {
        return;
    }
    reportedSheets.set(sheet);
    messages.showMessage(QStringLiteral("Problème d'ouverture du fichier : %1")
                             .arg(platform::shortenedForMessage(QString::fromStdString(
                                 (folder / LetterSheetNames[scheme][variant]).string()))));
}

void KeyboardPictures::addSheets(const SheetFiles& files, const ZoomsPerScheme& toMake,
                                 platform::MessageBoxes& messages)
{
    auto cannotOpen = [&](int scheme, int variant) { sayCannotOpen(scheme, variant, messages); };

    // Job indices: the two keypads, then the letter sheets; -1 where nothing is wanted, and
    // once they are done, where nothing could be read.
    std::vector<SheetJob> jobs;
    auto addJob = [&jobs](const std::optional<std::filesystem::path>& file, const ZoomSet& zooms) {
        if (!file || zooms.none()) {
            return -1;
        }
        jobs.push_back({*file, zooms, false, {}});
        return static_cast<int>(jobs.size()) - 1;
    };
    int keypadJobs[2] = {addJob(files.keypads[0], toMake[0] | toMake[1]),
                         addJob(files.keypads[1], toMake[2])};
    int letterJobs[ColourSchemes][Variants];
    for (int variant = 0; variant < Variants; ++variant) {
        for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
            letterJobs[scheme][variant] =
                addJob(files.letters[scheme][variant], toMake[static_cast<std::size_t>(scheme)]);
        }
    }
    decodeAndScale(jobs);
    auto openedJob = [&jobs](int job) {
        return job >= 0 && jobs[static_cast<std::size_t>(job)].opened ? job : -1;
    };
    for (int& job : keypadJobs) {
        job = openedJob(job);
    }
    for (int variant = 0; variant < Variants; ++variant) {
        for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
            int& job = letterJobs[scheme][variant];
            job = openedJob(job);
            if (toMake[static_cast<std::size_t>(scheme)].any() && job < 0) {
                cannotOpen(scheme, variant);
            }
        }
    }

    for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
        const int job = keypadJobs[keypadFileIndex(scheme)];
        for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
            if (toMake[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(zoomIndex)]) {
                keypadSheets[scheme][zoomIndex] =
                    job < 0 ? QImage() : jobs[static_cast<std::size_t>(job)].scaled[zoomIndex];
            }
        }
    }
    for (int variant = 0; variant < Variants; ++variant) {
        for (int scheme = 0; scheme < ColourSchemes; ++scheme) {
            const ZoomSet& zooms = toMake[static_cast<std::size_t>(scheme)];
            const int job = letterJobs[scheme][variant];
            if (zooms.none()) {
                continue;
            }
            bool decoded = false;
            for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
                if (zooms[static_cast<std::size_t>(zoomIndex)]) {
                    QImage& sheet = letterSheets[scheme][variant][zoomIndex];
                    sheet =
                        job < 0 ? QImage() : jobs[static_cast<std::size_t>(job)].scaled[zoomIndex];
                    decoded = decoded || !sheet.isNull();
                }
            }
            // A sheet that opened but is no picture leaves the keys as empty as a missing one.
            if (job >= 0 && !decoded) {
                cannotOpen(scheme, variant);
            }
        }
    }
}

void KeyboardPictures::keep(const KeptSheets& wanted, platform::MessageBoxes& messages)
{
    if (wanted == keptSheets) {
        return;
    }
    ZoomsPerScheme toMake;
    for (std::size_t scheme = 0; scheme < ColourSchemes; ++scheme) {
        if (wanted.schemes[scheme]) {
            toMake[scheme] =
                wanted.zooms & ~(keptSheets.schemes[scheme] ? keptSheets.zooms : ZoomSet());
        }
    }
    // The glyphs are views into the sheets: they go first, and are cut again below.
    glyphs.assign(GlyphCount, QImage());
    inkedGlyphs.clear();
    for (std::size_t scheme = 0; scheme < ColourSchemes; ++scheme) {
        for (std::size_t zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
            if (wanted.schemes[scheme] && wanted.zooms[zoomIndex]) {
                continue;
            }
            keypadSheets[scheme][zoomIndex] = QImage();
            for (PerZoom& variant : letterSheets[scheme]) {
                variant[zoomIndex] = QImage();
            }
        }
    }
    SheetFiles files = wantedSheetFiles(folder, toMake);
    addSheets(files, toMake, messages);
    keptSheets = wanted;
    cutGlyphs();
    platform::returnFreedMemory();
}

KeyboardPictures loadKeyboardSheets(const std::filesystem::path& assetFolder,
                                    platform::MessageBoxes& messages, LetterTypeface typeface,
                                    const KeptSheets& wanted)
{
    KeyboardPictures::ZoomsPerScheme toMake;
    for (std::size_t scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
        toMake[scheme] = wanted.schemes[scheme] ? wanted.zooms : KeyboardPictures::ZoomSet();
    }
    std::filesystem::path folder = assetFolder / keyboardSheetFolder(typeface);
    std::bitset<LetterSheetCount> opening = openingLetterSheets(folder);
    const std::filesystem::path defaultFolder =
        assetFolder / keyboardSheetFolder(LetterTypeface::LiberationSans);
    if (opening.none() && folder != defaultFolder) {
        // A typeface whose whole folder is gone (a partial copy, an old installation) is one
        // fault, not twelve, and blank keys would leave the child with nothing to read: the
        // program's first typeface stands in, as on a first run.
        messages.showMessage(
            QStringLiteral("Impossible d'ouvrir le dossier des lettres %1 : %2\n"
                           "Les lettres habituelles sont utilisées à la place.")
                .arg(typefaceName(typeface), QString::fromStdString(folder.string())));
        folder = defaultFolder;
        opening = openingLetterSheets(folder);
    }
    KeyboardPictures pictures;
    pictures.folder = folder;
    // A sheet that is not there is said at start, shown or not: the one who installed the
    // program hears of all its gaps at once, rather than when a child first picks those colours.
    for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            if (!opening[static_cast<std::size_t>(scheme * KeyboardPictures::Variants + variant)]) {
                pictures.sayCannotOpen(scheme, variant, messages);
            }
        }
    }
    KeyboardPictures::SheetFiles files = KeyboardPictures::wantedSheetFiles(folder, toMake);
    pictures.addSheets(files, toMake, messages);
    pictures.keptSheets = wanted;
    pictures.cutGlyphs();
    platform::returnFreedMemory();
    return pictures;
}
