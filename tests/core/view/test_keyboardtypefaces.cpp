// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"

#include "support/countingmessageboxes.h"
#include "support/goldenimage.h"
#include "support/tempfolder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QPainter>
#include <string>
#include <vector>

// Test names and failures name the typeface; found by argument-dependent lookup, so beside the
// enumeration's own namespace.
void PrintTo(LetterTypeface typeface, std::ostream* out);

namespace
{

using keyboardsheet::LetterKeyCount;
using keyboardsheet::LetterPositions;
using keyboardsheet::ZoomStepCount;
using keyboardsheet::ZoomSteps;

// The generated program folder of this build.
const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

const LetterTypeface Typefaces[] = {LetterTypeface::LiberationSans, LetterTypeface::Andika,
                                    LetterTypeface::OpenDyslexic};

std::string typefaceName(LetterTypeface typeface)
{
    switch (typeface) {
    case LetterTypeface::LiberationSans:
        return "LiberationSans";
    case LetterTypeface::Andika:
        return "Andika";
    case LetterTypeface::OpenDyslexic:
        return "OpenDyslexic";
    }
    return "unknown";
}

struct Loaded {
    CountingMessageBoxes messages;
    std::shared_ptr<QStringList> shown = messages.shown;
    KeyboardPictures pictures;

    Loaded(const std::filesystem::path& folder, LetterTypeface typeface)
        : pictures(loadKeyboardSheets(folder, messages, typeface))
    {
    }
};

const Loaded& generated(LetterTypeface typeface)
{
    static const Loaded liberation(AppFolder, LetterTypeface::LiberationSans);
    static const Loaded andika(AppFolder, LetterTypeface::Andika);
    static const Loaded openDyslexic(AppFolder, LetterTypeface::OpenDyslexic);
    switch (typeface) {
    case LetterTypeface::Andika:
        return andika;
    case LetterTypeface::OpenDyslexic:
        return openDyslexic;
    default:
        return liberation;
    }
}

// A sheet file as the generator wrote it (80 px keys), in 32-bit colour.
QImage sheetFile(LetterTypeface typeface, const char* name)
{
    return QImage(
               QString::fromStdString((AppFolder / keyboardSheetFolder(typeface) / name).string()))
        .convertToFormat(QImage::Format_RGB32);
}

struct SheetFile {
    const char* name;
    bool keypad;
    int colourScheme; // of a letter sheet
    int variant;
};

void PrintTo(const SheetFile& file, std::ostream* out)
{
    *out << file.name;
}

std::vector<SheetFile> sheetFiles()
{
    std::vector<SheetFile> files;
    for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
        for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
            files.push_back(
                {KeyboardPictures::letterSheetFileName(scheme, variant), false, scheme, variant});
        }
    }
    files.push_back({KeyboardPictures::keypadSheetFileName(0), true, 0, 0});
    files.push_back({KeyboardPictures::keypadSheetFileName(2), true, 2, 0});
    return files;
}

// The keys of a sheet file as the loader and the generator place them.
std::vector<QRect> keyCells(const SheetFile& file)
{
    std::vector<QRect> cells;
    const int count = file.keypad ? keyboardsheet::KeypadKeyCount : LetterKeyCount;
    for (int key = 0; key < count; ++key) {
        cells.push_back(file.keypad ? keyboardsheet::keypadKeyRect(key, 2.0)
                                    : keyboardsheet::letterKeyRect(key, 2.0));
    }
    return cells;
}

// Letter sheet positions of the shift, backspace, new line, page and space keys: symbols, no
// letter.
bool isSymbolKey(int key)
{
    return key == 10 || key == 21 || key == 22 || key == 33 || key == 36;
}

// The box of the letter's pixels inside a key, relative to the key's corner: what differs
// clearly from the flat face around it. Empty for an empty slot.
QRect letterInk(const QImage& sheet, const QRect& cell)
{
    // Inside the cap's edge; the raised edge's light corner differs too little to count.
    const QRect face = cell.adjusted(6, 6, -8, -8);
    const QRgb background = sheet.pixel(face.left(), cell.center().y());
    QRect ink;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(background)) > 24 ||
                std::abs(qGreen(pixel) - qGreen(background)) > 24 ||
                std::abs(qBlue(pixel) - qBlue(background)) > 24) {
                ink |= QRect(x - cell.left(), y - cell.top(), 1, 1);
            }
        }
    }
    return ink;
}

class TypefaceSheet : public testing::TestWithParam<std::tuple<LetterTypeface, SheetFile>>
{
};

// Only the letters change with the typeface: the same file in the same size, every key's cap in
// the same place with the same edge, and letters of its own on the character keys.
TEST_P(TypefaceSheet, HasTheSizeKeysAndCapsOfLiberationSans)
{
    const auto [typeface, file] = GetParam();
    const QImage reference = sheetFile(LetterTypeface::LiberationSans, file.name);
    const QImage sheet = sheetFile(typeface, file.name);
    ASSERT_FALSE(reference.isNull());
    ASSERT_FALSE(sheet.isNull()) << keyboardSheetFolder(typeface) / file.name;
    ASSERT_EQ(sheet.size(),
              file.keypad ? keyboardsheet::keypadSheetSize() : keyboardsheet::letterSheetSize());
    ASSERT_EQ(sheet.size(), reference.size());
    int keysWithOtherLetters = 0;
    const std::vector<QRect> cells = keyCells(file);
    for (std::size_t key = 0; key < cells.size(); ++key) {
        const QRect& cell = cells[key];
        // The cap's edge, eight pixels deep all round: no letter reaches it.
        const QRect inside = cell.adjusted(8, 8, -8, -8);
        int ringDifferences = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (!inside.contains(x, y) && sheet.pixel(x, y) != reference.pixel(x, y)) {
                    ++ringDifferences;
                }
            }
        }
        EXPECT_EQ(ringDifferences, 0) << "key " << key;
        if (sheet.copy(inside) != reference.copy(inside)) {
            ++keysWithOtherLetters;
        }
    }
    if (typeface == LetterTypeface::LiberationSans) {
        EXPECT_EQ(keysWithOtherLetters, 0);
    } else {
        // Every key but the drawn symbols (shift, backspace, new line, space), the empty slots
        // and the blank key after "×" on the second page shows letters of the typeface ("œ"
        // and "Œ" included).
        const int lettered = file.keypad ? 16 : (file.variant < 2 ? 37 : 34);
        EXPECT_EQ(keysWithOtherLetters, lettered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardTypefaces, TypefaceSheet,
    testing::Combine(testing::ValuesIn(Typefaces), testing::ValuesIn(sheetFiles())),
    [](const testing::TestParamInfo<std::tuple<LetterTypeface, SheetFile>>& info) {
        std::string file = std::get<1>(info.param).name;
        file.erase(file.find('.'));
        return typefaceName(std::get<0>(info.param)) + "_" + file;
    });

// Where Liberation Sans's letters lie in their keys, over every sheet: the band the other
// typefaces' letters must keep to, so that none comes nearer the cap's edge.
QRect liberationBand()
{
    QRect band;
    for (const SheetFile& file : sheetFiles()) {
        const QImage sheet = sheetFile(LetterTypeface::LiberationSans, file.name);
        const std::vector<QRect> cells = keyCells(file);
        for (std::size_t key = 0; key < cells.size(); ++key) {
            if (!file.keypad && isSymbolKey(static_cast<int>(key))) {
                continue;
            }
            band |= letterInk(sheet, cells[key]);
        }
    }
    return band;
}

TEST(KeyboardTypefaces, EveryLetterKeepsTheMarginsOfLiberationSans)
{
    const QRect band = liberationBand();
    ASSERT_FALSE(band.isEmpty());
    // An antialiased edge may shade one pixel more than the outline's own box.
    const QRect allowed = band.adjusted(-1, -1, 1, 1);
    for (const LetterTypeface typeface : {LetterTypeface::Andika, LetterTypeface::OpenDyslexic}) {
        QRect all;
        for (const SheetFile& file : sheetFiles()) {
            const QImage sheet = sheetFile(typeface, file.name);
            const std::vector<QRect> cells = keyCells(file);
            for (std::size_t key = 0; key < cells.size(); ++key) {
                if (!file.keypad && isSymbolKey(static_cast<int>(key))) {
                    continue;
                }
                const QRect ink = letterInk(sheet, cells[key]);
                all |= ink;
                EXPECT_TRUE(allowed.contains(ink) || ink.isEmpty())
                    << typefaceName(typeface) << " " << file.name << " key " << key << ": ink "
                    << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
                    << " outside " << band.x() << "," << band.y() << " " << band.width() << "x"
                    << band.height();
            }
        }
        // Scaled down no further than the band asks: it fills the band's height within a few
        // pixels.
        EXPECT_GE(all.height(), band.height() - 4) << typefaceName(typeface);
    }
}

// How many of a key's pixels are strongly coloured (a letter's, not the cap's greys), and how
// many of those lean to red rather than blue.
struct Ink {
    int coloured = 0;
    int reddish = 0;
};

Ink letterColours(const QImage& sheet, const QRect& cell)
{
    Ink ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            const int strongest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int weakest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            if (strongest - weakest > 80) {
                ++ink.coloured;
                ink.reddish += qRed(pixel) > qBlue(pixel) ? 1 : 0;
            }
        }
    }
    return ink;
}

// "voyelles-rouge/consonnes-bleu" in every typeface: red vowels, blue consonants, and "œ" a
// vowel in both cases.
TEST(KeyboardTypefaces, TheVowelSchemeHasRedVowelsAndBlueConsonants)
{
    struct Case {
        const char* letter;
        int variant;
        int key;
        bool vowel;
    };
    const Case cases[] = {
        {"a", 0, 0, true},       {"z", 0, 1, false},      {"\u00E7", 2, 11, false},
        {"\u00EB", 2, 12, true}, {"\u0153", 2, 16, true}, {"\u0152", 3, 16, true},
    };
    for (const LetterTypeface typeface : Typefaces) {
        for (const Case& test : cases) {
            const QImage sheet =
                sheetFile(typeface, KeyboardPictures::letterSheetFileName(1, test.variant));
            ASSERT_FALSE(sheet.isNull());
            const Ink ink = letterColours(sheet, keyboardsheet::letterKeyRect(test.key, 2.0));
            ASSERT_GT(ink.coloured, 100) << typefaceName(typeface) << " " << test.letter;
            EXPECT_EQ(ink.reddish > ink.coloured / 2, test.vowel)
                << typefaceName(typeface) << " " << test.letter;
        }
    }
}

// The loader cuts the same glyph cells out of every typeface's sheets.
TEST(KeyboardTypefaces, EveryTypefaceLoadsWithTheGlyphCellsOfLiberationSans)
{
    const KeyboardPictures& reference = generated(LetterTypeface::LiberationSans).pictures;
    for (const LetterTypeface typeface : Typefaces) {
        const Loaded& loaded = generated(typeface);
        EXPECT_TRUE(loaded.shown->isEmpty())
            << typefaceName(typeface) << ": " << loaded.shown->join(u'\n').toStdString();
        const KeyboardPictures& pictures = loaded.pictures;
        for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
            for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
                EXPECT_EQ(pictures.keypadSheet(zoomIndex, scheme).size(),
                          reference.keypadSheet(zoomIndex, scheme).size());
                for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                    const QImage& sheet = pictures.letterSheet(zoomIndex, scheme, variant);
                    ASSERT_EQ(sheet.size(),
                              reference.letterSheet(zoomIndex, scheme, variant).size())
                        << typefaceName(typeface) << " zoom " << zoomIndex;
                    for (int key = 0; key < LetterPositions; ++key) {
                        const int handle = pictures.glyphHandle(zoomIndex, scheme, variant, key);
                        const int expected = reference.glyphHandle(zoomIndex, scheme, variant, key);
                        ASSERT_EQ(handle, expected)
                            << typefaceName(typeface) << " zoom " << zoomIndex << " key " << key;
                        const QImage& glyph = pictures.glyph(handle);
                        ASSERT_EQ(glyph.size(), reference.glyph(expected).size());
                        if (handle == 0) {
                            continue;
                        }
                        // Cut from this typeface's own sheet, at the key's corner.
                        const QPoint corner =
                            keyboardsheet::letterKeyRect(key, ZoomSteps[zoomIndex]).topLeft();
                        EXPECT_EQ(glyph, sheet.copy(QRect(corner, glyph.size())))
                            << typefaceName(typeface) << " zoom " << zoomIndex << " key " << key;
                    }
                }
            }
        }
    }
}

// What a child sees at the smallest zoom: the lower-case first page beside the keypad.
TEST(KeyboardTypefaces, KeyboardAtTheFirstZoomMatchesTheCommittedPicture)
{
    for (const LetterTypeface typeface : Typefaces) {
        const KeyboardPictures& pictures = generated(typeface).pictures;
        const QImage& letters = pictures.letterSheet(0, 0, 0);
        const QImage& keypad = pictures.keypadSheet(0, 0);
        ASSERT_FALSE(letters.isNull());
        ASSERT_FALSE(keypad.isNull());
        QImage keyboard(letters.width() + 8 + keypad.width(),
                        std::max(letters.height(), keypad.height()), QImage::Format_RGB32);
        keyboard.fill(Qt::white);
        QPainter painter(&keyboard);
        painter.drawImage(0, 0, letters);
        painter.drawImage(letters.width() + 8, 0, keypad);
        painter.end();
        expectGolden(keyboard, QStringLiteral("keyboard"),
                     QString::fromStdString("keyboard-" + typefaceName(typeface)));
    }
}

// A typeface whose folder is missing or unreadable is one message, not twelve, and the keys show
// the Liberation Sans letters rather than nothing. A folder that lacks only one sheet keeps the
// ordinary per-sheet report: mixing typefaces on one keyboard would be worse than a blank page.
TEST(KeyboardTypefaces, MissingTypefaceFolderGivesOneMessageAndTheDefaultSheets)
{
    TempFolder folder;
    std::filesystem::copy(AppFolder / "resb", folder.path() / "resb");
    const Loaded& liberation = generated(LetterTypeface::LiberationSans);
    struct Case {
        LetterTypeface typeface;
        QString name;
        bool unreadable; // the folder is there, its files cannot be opened
    };
    const Case cases[] = {
        {LetterTypeface::Andika, QStringLiteral("Andika"), false},
        {LetterTypeface::OpenDyslexic, QStringLiteral("OpenDyslexic"), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(typefaceName(test.typeface));
        const std::filesystem::path sheets = folder.path() / keyboardSheetFolder(test.typeface);
        if (test.unreadable) {
            // A folder of the sheet names that are folders themselves opens nothing, whoever
            // runs the test (a mode of 000 would not stop root).
            for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
                for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                    std::filesystem::create_directories(
                        sheets / KeyboardPictures::letterSheetFileName(scheme, variant));
                }
            }
        }
        const Loaded loaded(folder.path(), test.typeface);
        ASSERT_EQ(*loaded.shown,
                  QStringList{QStringLiteral("Impossible d'ouvrir le dossier des lettres %1 : %2\n"
                                             "Les lettres habituelles sont utilisées à la place.")
                                  .arg(test.name, QString::fromStdString(sheets.string()))});
        for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
            for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
                EXPECT_EQ(loaded.pictures.letterSheet(zoomIndex, scheme, 3),
                          liberation.pictures.letterSheet(zoomIndex, scheme, 3));
                EXPECT_EQ(loaded.pictures.keypadSheet(zoomIndex, scheme),
                          liberation.pictures.keypadSheet(zoomIndex, scheme));
            }
            EXPECT_NE(loaded.pictures.glyphHandle(zoomIndex, 0, 0, 0), 0);
        }
    }

    // One sheet missing from a typeface that is there: that sheet alone is said, and its keys
    // stay empty.
    const std::filesystem::path andika =
        folder.path() / keyboardSheetFolder(LetterTypeface::Andika);
    std::filesystem::remove_all(andika);
    std::filesystem::copy(AppFolder / keyboardSheetFolder(LetterTypeface::Andika), andika);
    std::filesystem::remove(andika / "ArialMN.bmp");
    const Loaded partial(folder.path(), LetterTypeface::Andika);
    EXPECT_EQ(*partial.shown,
              QStringList{QStringLiteral("Problème d'ouverture du fichier : %1")
                              .arg(QString::fromStdString((andika / "ArialMN.bmp").string()))});
    EXPECT_TRUE(partial.pictures.letterSheet(0, 2, 1).isNull());
    EXPECT_EQ(partial.pictures.letterSheet(0, 0, 0),
              generated(LetterTypeface::Andika).pictures.letterSheet(0, 0, 0));

    // Without the Liberation Sans sheets themselves there is nothing to fall back on: each
    // missing sheet is said, as it always was.
    TempFolder empty;
    const Loaded missingLiberation(empty.path(), LetterTypeface::LiberationSans);
    EXPECT_EQ(missingLiberation.shown->size(), 12);
}

} // namespace

void PrintTo(LetterTypeface typeface, std::ostream* out)
{
    *out << typefaceName(typeface);
}
