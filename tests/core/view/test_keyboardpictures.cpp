// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/keyboardpictures.h"

#include "support/countingmessageboxes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <set>

namespace
{

using keyboardsheet::LetterKeyCount;
using keyboardsheet::LetterPositions;
using keyboardsheet::ZoomStepCount;
using keyboardsheet::ZoomSteps;

// The generated program folder of this build.
const std::filesystem::path AppFolder = LEXIBLOC_APP_DIR;

// Loads the keyboard sheets of one folder and keeps the messages of that load beside the resulting
// pictures, so a test can check both. Tests of the undamaged sheets share the full load held by
// generated(). Tests that move the pictures or damage files make a load of their own, the damaging
// ones in a temporary folder. The members must stay in this order: pictures is initialised last,
// by a call that takes messages, and shown points to the same list that messages fills.
struct Loaded {
    CountingMessageBoxes messages;
    std::shared_ptr<QStringList> shown = messages.shown;
    KeyboardPictures pictures;

    explicit Loaded(const std::filesystem::path& folder)
        : pictures(loadKeyboardSheets(folder, messages))
    {
    }
};

const Loaded& generated()
{
    // Built on the first call and kept for the whole test run, so the sheets are decoded once for
    // the tests that only read them.
    static const Loaded loaded(AppFolder);
    return loaded;
}

TEST(KeyboardSheetGrid, KeysLieSideBySideAtTheirWidths)
{
    struct Case {
        int key;
        double zoom;
        QRect expected;
    };
    // Each width is truncated to whole pixels before the widths are summed. Key 37 at zoom 1.25
    // starts at 68 + 50 + 50 + 212 = 380, while scaling its position at zoom 2.0 directly, 610 x
    // 0.625, would give 381.
    const Case cases[] = {
        {0, 2.0, {0, 0, 80, 80}},
        {9, 2.0, {720, 0, 80, 80}},
        {10, 2.0, {800, 0, 130, 80}},  // backspace after ten letters
        {21, 2.0, {800, 80, 110, 80}}, // new line
        {22, 2.0, {0, 160, 130, 80}},  // shift opens row 2
        {23, 2.0, {130, 160, 80, 80}},
        {33, 2.0, {0, 240, 110, 80}},   // page switch
        {36, 2.0, {270, 240, 340, 80}}, // space bar
        {40, 2.0, {850, 240, 80, 80}},  // the apostrophe ends row 3
        {10, 1.25, {500, 0, 81, 50}},   // 65 x 1.25 = 81.25, truncated
        {37, 1.25, {68 + 50 + 50 + 212, 150, 50, 50}},
        {41, 2.0, {}}, // no key after the apostrophe
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyboardsheet::letterKeyRect(c.key, c.zoom), c.expected)
            << "key " << c.key << " zoom " << c.zoom;
    }
    // Key 19 sits in the last cell of the five by four keypad: column 4 x 40 = 160 and row 3 x 40
    // = 120.
    EXPECT_EQ(keyboardsheet::keypadKeyRect(19, 1.0), QRect(160, 120, 40, 40));
}

TEST(KeyboardSheets, EveryGeneratedSheetHasTheGridOfTheKeys)
{
    // Rows 0 and 2 are the widest: ten character keys (80 px) and one 65-unit key (130 px).
    const QSize letterGrid(10 * 80 + 130, 4 * 80);
    const QSize keypadGrid(5 * 80, 4 * 80);
    // The sizes below are derived from these two, so a wrong base stops the test here instead of
    // failing once per sheet.
    ASSERT_EQ(keyboardsheet::letterSheetSize(), letterGrid);
    ASSERT_EQ(keyboardsheet::keypadSheetSize(), keypadGrid);
    const Loaded& loaded = generated();
    EXPECT_TRUE(loaded.shown->isEmpty()) << loaded.shown->join(u'\n').toStdString();
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        // The base grids are measured at zoom 2.0, hence the division by two. A zoom of 1.25 gives
        // 0.625, and the letter sheet's 930 pixels become 581.25, truncated to 581.
        const double factor = ZoomSteps[zoomIndex] / 2.0;
        const QSize letterSize(static_cast<int>(letterGrid.width() * factor),
                               static_cast<int>(letterGrid.height() * factor));
        const QSize keypadSize(static_cast<int>(keypadGrid.width() * factor),
                               static_cast<int>(keypadGrid.height() * factor));
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                EXPECT_EQ(loaded.pictures.letterSheet(zoomIndex, scheme, variant).size(),
                          letterSize)
                    << KeyboardPictures::letterSheetFileName(scheme, variant) << " zoom "
                    << zoomIndex;
            }
            EXPECT_EQ(loaded.pictures.keypadSheet(zoomIndex, scheme).size(), keypadSize)
                << "keypad zoom " << zoomIndex << " scheme " << scheme;
        }
    }
}

TEST(KeyboardSheets, ColourSchemesShareTheKeypadAsNamed)
{
    const KeyboardPictures& pictures = generated().pictures;
    // Schemes 0 and 1 show the same keypad picture; scheme 2 has one of its own.
    EXPECT_EQ(pictures.keypadSheet(4, 0), pictures.keypadSheet(4, 1));
    EXPECT_NE(pictures.keypadSheet(4, 0), pictures.keypadSheet(4, 2));
    EXPECT_STREQ(KeyboardPictures::keypadSheetFileName(2), "MathN.bmp");
    EXPECT_STREQ(KeyboardPictures::letterSheetFileName(1, 3), "CArialMCV.bmp");
}

TEST(GlyphTable, EveryKeyHasASquareCutFromItsSheet)
{
    const KeyboardPictures& pictures = generated().pictures;
    // Collects the handles of every sheet; a handle given to two keys would leave the set smaller
    // than the count checked at the end.
    std::set<int> handles;
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        const double zoom = ZoomSteps[zoomIndex];
        // A glyph is a square of 40 units even on a wider key, so for the 65-unit backspace only
        // the left part of the key is compared.
        const int cellSize = static_cast<int>(40 * zoom);
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                const QImage& sheet = pictures.letterSheet(zoomIndex, scheme, variant);
                for (int key = 0; key < LetterPositions; ++key) {
                    const int handle = pictures.glyphHandle(zoomIndex, scheme, variant, key);
                    // Positions past the last key exist in the table but hold no glyph, which
                    // handle 0 stands for.
                    if (key >= LetterKeyCount) {
                        EXPECT_EQ(handle, 0) << key;
                        continue;
                    }
                    ASSERT_NE(handle, 0) << zoomIndex << scheme << variant << " key " << key;
                    handles.insert(handle);
                    const QImage& glyph = pictures.glyph(handle);
                    ASSERT_EQ(glyph.size(), QSize(cellSize, cellSize));
                    const QPoint corner = keyboardsheet::letterKeyRect(key, zoom).topLeft();
                    EXPECT_EQ(glyph, sheet.copy(QRect(corner, glyph.size())))
                        << zoomIndex << scheme << variant << " key " << key;
                }
            }
        }
    }
    EXPECT_EQ(handles.size(), std::size_t{ZoomStepCount * 3 * 4 * LetterKeyCount});
    // A handle that names no glyph, whether zero, negative or too large, gives a null image; an
    // index out of range gives handle 0, so the two lookups can be chained without a check between
    // them.
    EXPECT_TRUE(pictures.glyph(0).isNull());
    EXPECT_TRUE(pictures.glyph(-3).isNull());
    EXPECT_TRUE(pictures.glyph(1'000'000).isNull());
    EXPECT_EQ(pictures.glyphHandle(5, 0, 0, 0), 0);
    EXPECT_EQ(pictures.glyphHandle(0, 3, 0, 0), 0);
}

TEST(GlyphTable, GlyphsShareTheSheetsPixels)
{
    const KeyboardPictures& pictures = generated().pictures;
    const QImage& sheet = pictures.letterSheet(4, 1, 0);
    const QImage& glyph = pictures.glyph(pictures.glyphHandle(4, 1, 0, 1));
    // Key 1 starts 80 pixels into the top row at this zoom, with four bytes to a pixel. Equal
    // addresses mean the glyph is a view into the sheet's memory, so it is valid only as long as
    // those pixels are.
    EXPECT_EQ(glyph.constBits(), sheet.constScanLine(0) + 80 * 4);
}

TEST(GlyphTable, SurvivesAMoveOfThePictures)
{
    Loaded loaded(AppFolder);
    // The deep copy gives the expected picture pixels of its own, so the comparison after the move
    // does not depend on the sheet's memory.
    const QImage before = loaded.pictures.glyph(loaded.pictures.glyphHandle(2, 2, 1, 5)).copy();
    KeyboardPictures moved = std::move(loaded.pictures);
    EXPECT_EQ(moved.glyph(moved.glyphHandle(2, 2, 1, 5)), before);
}

// The sheets decoded at the zoom steps and colour schemes of `kept`, none elsewhere.
void expectOnlyKept(const KeyboardPictures& pictures, const KeptSheets& kept)
{
    for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            // A sheet is wanted only when both its zoom step and its colour scheme are kept.
            const bool wanted = kept.zooms[static_cast<std::size_t>(zoomIndex)] &&
                                kept.schemes[static_cast<std::size_t>(scheme)];
            for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                // Comparing with !wanted checks both directions: a kept sheet must be there and
                // any other must be absent.
                EXPECT_EQ(pictures.letterSheet(zoomIndex, scheme, variant).isNull(), !wanted)
                    << "zoom " << zoomIndex << " scheme " << scheme << " variant " << variant;
                EXPECT_EQ(pictures.glyphHandle(zoomIndex, scheme, variant, 0) == 0, !wanted);
            }
            EXPECT_EQ(pictures.keypadSheet(zoomIndex, scheme).isNull(), !wanted)
                << "keypad zoom " << zoomIndex << " scheme " << scheme;
        }
    }
}

// The sheets of one zoom and colour scheme are the ones a load of them all gives; moving to
// others decodes those and frees the rest, and the glyphs follow.
TEST(KeyboardSheets, OnlyTheKeptSheetsAreDecodedAndAChangeBringsTheNewOnes)
{
    CountingMessageBoxes messages;
    const KeptSheets start = KeptSheets::onScreen(0, 0, 0);
    KeyboardPictures pictures =
        loadKeyboardSheets(AppFolder, messages, LetterTypeface::LiberationSans, start);
    EXPECT_EQ(pictures.kept(), start);
    expectOnlyKept(pictures, start);

    const KeyboardPictures& all = generated().pictures;
    const struct {
        const char* what;
        KeptSheets wanted;
    } steps[] = {
        {"another zoom", KeptSheets::onScreen(2, 2, 0)},
        {"other colours", KeptSheets::onScreen(2, 2, 1)},
        {"shown larger", KeptSheets::onScreen(1, 3, 1)},
        {"keypad of its own", KeptSheets::onScreen(4, 4, 2)},
        {"back to the start", start},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        pictures.keep(step.wanted, messages);
        EXPECT_EQ(pictures.kept(), step.wanted);
        expectOnlyKept(pictures, step.wanted);
        for (int zoomIndex = 0; zoomIndex < ZoomStepCount; ++zoomIndex) {
            for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
                // Looking at variant 0 is enough, since expectOnlyKept has just checked that the
                // variants of a zoom and scheme are present or absent together.
                if (pictures.letterSheet(zoomIndex, scheme, 0).isNull()) {
                    continue;
                }
                EXPECT_EQ(pictures.keypadSheet(zoomIndex, scheme),
                          all.keypadSheet(zoomIndex, scheme));
                for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                    EXPECT_EQ(pictures.letterSheet(zoomIndex, scheme, variant),
                              all.letterSheet(zoomIndex, scheme, variant));
                    // The handle comes from the partial load but is also used on the full one, so
                    // a key must have the same handle whichever sheets are kept.
                    const int handle = pictures.glyphHandle(zoomIndex, scheme, variant, 12);
                    EXPECT_EQ(pictures.glyph(handle), all.glyph(handle));
                    EXPECT_EQ(pictures.inkedGlyph(handle, Qt::red),
                              all.inkedGlyph(handle, Qt::red));
                }
            }
        }
    }
    EXPECT_TRUE(messages.shown->isEmpty()) << messages.shown->join(u'\n').toStdString();
}

// A sheet that cannot be opened is said at start, shown or not; one that opens but is no picture
// when its colours are first shown. Neither is said again when the child comes back to them.
TEST(KeyboardSheets, ASheetsFaultIsSaidOnce)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "resb");
    std::filesystem::copy(AppFolder / "resb", folder.path() / "resb",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.path() / "resb" / "CArialCV.bmp");
    folder.write("resb/ArialMN.bmp", "not a picture");
    CountingMessageBoxes messages;
    KeyboardPictures pictures = loadKeyboardSheets(
        folder.path(), messages, LetterTypeface::LiberationSans, KeptSheets::onScreen(0, 0, 0));
    // Only scheme 0 is kept, yet the missing sheet of scheme 1 is already reported. The
    // undecodable sheet of scheme 2 is not, because nothing has decoded it yet.
    ASSERT_EQ(messages.shown->size(), 1);
    EXPECT_TRUE(messages.shown->at(0).endsWith(QStringLiteral("/resb/CArialCV.bmp")));
    // The first 2 decodes ArialMN.bmp and adds the second message; the later return to 2 and both
    // visits to 1 must add none.
    for (const int scheme : {1, 2, 0, 2, 1}) {
        pictures.keep(KeptSheets::onScreen(1, 1, scheme), messages);
    }
    ASSERT_EQ(messages.shown->size(), 2);
    EXPECT_TRUE(messages.shown->at(1).endsWith(QStringLiteral("/resb/ArialMN.bmp")));
    // The last step left scheme 1 kept, so variant 2 is null because its file is gone, while
    // variant 3 shows that its neighbours still load.
    EXPECT_TRUE(pictures.letterSheet(1, 1, 2).isNull());
    EXPECT_FALSE(pictures.letterSheet(1, 1, 3).isNull());
}

TEST(KeyboardSheets, MissingFolderGivesOneMessagePerLetterSheet)
{
    TempFolder folder;
    const Loaded loaded(folder.path());
    // Four variants in three colour schemes make twelve. The keypad sheets are missing too but add
    // no message.
    ASSERT_EQ(loaded.shown->size(), 12);
    EXPECT_EQ(loaded.shown->at(0),
              QStringLiteral("Problème d'ouverture du fichier : %1")
                  .arg(QString::fromStdString((folder.path() / "resb" / "Arial.bmp").string())));
    // Variants outside, colour schemes inside: the second message is the red-vowel sheet.
    EXPECT_TRUE(loaded.shown->at(1).endsWith(QStringLiteral("/resb/ArialCV.bmp")));
    EXPECT_TRUE(loaded.shown->at(11).endsWith(QStringLiteral("/resb/CArialMN.bmp")));
    EXPECT_TRUE(loaded.pictures.keypadSheet(0, 0).isNull());
    EXPECT_TRUE(loaded.pictures.letterSheet(0, 0, 0).isNull());
    EXPECT_EQ(loaded.pictures.glyphHandle(0, 0, 0, 0), 0);
}

TEST(KeyboardSheets, ASheetThatIsNoPictureIsReportedLikeAMissingOneAndOthersStillLoad)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "resb");
    std::filesystem::copy(AppFolder / "resb", folder.path() / "resb",
                          std::filesystem::copy_options::recursive);
    folder.write("resb/ArialN.bmp", "not a picture");
    // A pipe would hold the start up for good if it were opened the ordinary way.
    std::filesystem::remove(folder.path() / "resb" / "ArialMCV.bmp");
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // here does.
    ASSERT_EQ(::mkfifo((folder.path() / "resb" / "ArialMCV.bmp").c_str(), 0600), 0);
    std::filesystem::remove(folder.path() / "resb" / "Math.bmp");
    const Loaded loaded(folder.path());
    // Three files are damaged but only two are reported: the missing keypad sheet passes in
    // silence.
    ASSERT_EQ(loaded.shown->size(), 2);
    // ArialN.bmp belongs to an earlier variant, yet ArialMCV.bmp is reported first: a file that
    // cannot be opened comes before one that opens but cannot be decoded.
    EXPECT_TRUE(loaded.shown->at(0).endsWith(QStringLiteral("/resb/ArialMCV.bmp")));
    EXPECT_TRUE(loaded.shown->at(1).endsWith(QStringLiteral("/resb/ArialN.bmp")));
    EXPECT_TRUE(loaded.pictures.letterSheet(0, 2, 0).isNull());
    EXPECT_EQ(loaded.pictures.glyphHandle(0, 2, 0, 3), 0);
    EXPECT_NE(loaded.pictures.glyphHandle(0, 2, 1, 3), 0);
    // Scheme 0 takes its keypad from the removed Math.bmp, scheme 2 from MathN.bmp, which is still
    // there.
    EXPECT_TRUE(loaded.pictures.keypadSheet(1, 0).isNull());
    EXPECT_FALSE(loaded.pictures.keypadSheet(1, 2).isNull());
}

} // namespace
