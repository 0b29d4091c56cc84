// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlemodel.h"
#include "puzzle/puzzlepictures.h"
#include "puzzle/puzzlestorage.h"
#include "state/programstate.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <sys/stat.h>

namespace
{

// A picture file of the given size, in the format the name's extension says.
std::filesystem::path writePicture(const TempFolder& folder, const std::string& name, QSize size)
{
    // A flat colour is enough for every format, because the tests compare sizes and cache keys,
    // not pixels.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    const std::filesystem::path path = folder.path() / name;
    // EXPECT is used because an ASSERT can only stand in a function that returns void. A failed
    // save is reported here and the caller still gets the path.
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string())));
    return path;
}

// The result refers into the state, so it shows later changes and lasts as long as the state does.
// The index must not be negative: the cast would turn it into a huge one.
const Tile& piece(const ProgramState& state, int index)
{
    return state.tileSet.tiles[static_cast<size_t>(index)];
}

} // namespace

TEST(PuzzleModel, TheGridFollowsThePicturesProportionsAndTheWantedNumber)
{
    // The expected grids fit columns = sqrt(wanted × width / height) and rows = sqrt(wanted ×
    // height / width), both rounded. For 533 × 400 and 25 pieces that is 5.77 and 4.33, so 6
    // columns and 4 rows.
    struct Case {
        QSize bitmap;
        int wanted;
        PuzzleGrid grid;
    };
    // Piece sizes are whole pixels, cut down: 533 / 6 gives 88, so six columns cover 528 pixels
    // and the last 5 belong to no piece.
    const Case cases[] = {
        {{533, 400}, 25, {6, 4, {88, 100}}},
        {{1066, 800}, 25, {6, 4, {177, 200}}}, // the same picture at zoom 2.0: bigger pieces
        {{300, 400}, 25, {4, 6, {75, 66}}},
        {{400, 400}, 2, {1, 1, {400, 400}}}, // 1.41 rounds down: one piece
        {{20, 400}, 2, {1, 6, {20, 66}}},    // thin: would round to no column
        {{400, 20}, 2, {6, 1, {66, 20}}},    // flat: would round to no row
        {{10, 10}, 1000, {10, 10, {1, 1}}},  // never a piece narrower than a pixel
        {{1200, 800}, 1000, {39, 26, {30, 30}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computePuzzleGrid(c.bitmap, c.wanted), c.grid)
            << c.bitmap.width() << "x" << c.bitmap.height() << " / " << c.wanted;
    }
    // A picture without width or height has no proportions, so the result must test false instead
    // of holding a grid.
    EXPECT_FALSE(computePuzzleGrid({0, 0}, 25));
}

TEST(PuzzleModel, AFreshCutShowsThePuzzleAssembledWithTheCountersKept)
{
    ProgramState state;
    // Counters other than zero, so that a cut that reset them would show.
    state.puzzle.piecesPlaced = 7;
    state.puzzle.piecesPlacedWithHelp = 2;
    // Index 30 lies past the 24 pieces of the 6 × 4 grid, so this also catches a cut that clears
    // just the tiles it fills.
    state.tileSet.tiles[30].ch = 'a'; // a key left from the letter keyboard
    cutPuzzle(state, {6, 4, {88, 100}});
    EXPECT_EQ(state.tileSet.keyCount, 24);
    EXPECT_EQ(state.tileSet.tileCount, 24);
    EXPECT_EQ(state.board.cellSize, QSize(88, 100));
    // Its source is (5 × 88, 3 × 100) = (440, 300) in the bitmap. The slot adds the frame's corner
    // at (150, 90), which gives (590, 390), and a fresh piece lies exactly there.
    const Tile& last = piece(state, 23); // row 3, column 5
    EXPECT_EQ(QPoint(last.sourceX, last.sourceY), QPoint(440, 300));
    EXPECT_EQ(QPoint(last.x, last.y), QPoint(590, 390));
    EXPECT_EQ(QPoint(last.homeRelX, last.homeRelY), QPoint(590, 390));
    EXPECT_EQ(last.sourceKey, 23);
    EXPECT_EQ(piece(state, 30).ch, 0);
    // The count comes from the tiles, not from the stored counter, which still says 7.
    EXPECT_EQ(countPlacedPieces(state.tileSet), 24);
    EXPECT_EQ(state.puzzle.piecesPlaced, 7);
    EXPECT_EQ(state.puzzle.piecesPlacedWithHelp, 2);
    // The frame is as large as the pieces together, 6 × 88 by 4 × 100, not as the bitmap they were
    // cut from.
    EXPECT_EQ(puzzleFrameRect(state.puzzle, state.board), QRect(150, 90, 528, 400));
}

TEST(PuzzleModel, ScatteredPiecesLieInsideTheWindowAndNoneCounts)
{
    ProgramState state;
    state.board.clientSize = {1200, 850};
    // Set to 5 so that the reset to 0 by the scattering can be seen.
    state.puzzle.piecesPlaced = 5;
    cutPuzzle(state, {39, 26, {30, 30}});
    // The fixed seed makes the generator give the same numbers at each run, so a failure can be
    // repeated.
    std::mt19937 random(4);
    scatterPieces(state, random);
    EXPECT_EQ(state.puzzle.piecesPlaced, 0);
    for (int i = 0; i < state.tileSet.keyCount; ++i) {
        const Tile& tile = piece(state, i);
        // Left and top keep a margin of 50 pixels. Right and bottom are checked with the piece's
        // size added, so a piece 30 pixels wide may start at 1170 at most.
        ASSERT_GE(tile.x, 50);
        ASSERT_GE(tile.y, 50);
        ASSERT_LE(tile.x + tile.width, 1200);
        ASSERT_LE(tile.y + tile.height, 850);
        ASSERT_EQ(tile.pieceDone, 0);
    }
    // Placed pieces are counted by position, and among 39 × 26 = 1014 random places a few may fall
    // on their own slots by chance. A small number is therefore allowed instead of zero.
    EXPECT_LT(countPlacedPieces(state.tileSet), 5);
}

TEST(PuzzleModel, APieceCountsAsPlacedWithinTwoPixelsOfItsSlot)
{
    ProgramState state;
    // Piece 0 stays on its slot and counts in every case, so 2 means that the moved piece counts
    // too and 1 that it does not.
    cutPuzzle(state, {2, 1, {88, 100}});
    Tile& moved = state.tileSet.tiles[1];
    const QPoint slot(moved.homeRelX, moved.homeRelY);
    // The bound is strict: one pixel off, even on both axes, still counts, while two pixels on one
    // axis are too many.
    const std::pair<QPoint, int> cases[] = {{{1, 1}, 2}, {{2, 0}, 1}, {{0, -1}, 2}, {{-1, -2}, 1}};
    for (const auto& [offset, placed] : cases) {
        moved.x = slot.x() + offset.x();
        moved.y = slot.y() + offset.y();
        EXPECT_EQ(countPlacedPieces(state.tileSet), placed) << offset.x() << "," << offset.y();
    }
}

TEST(PuzzlePictures, APictureFitsItsBoxBeforeItsZoom)
{
    // The height of 600 is brought down to 400 and the width follows: 800 × 400 / 600 = 533.3, cut
    // to 533. At zoom 2.0 the width of 1066.7 is cut to 1066, not rounded up.
    EXPECT_EQ(fittedPuzzleSize({800, 600}, 1.0F), QSize(533, 400));
    EXPECT_EQ(fittedPuzzleSize({800, 600}, 0.4F), QSize(213, 160));
    EXPECT_EQ(fittedPuzzleSize({800, 600}, 2.0F), QSize(1066, 800));
    // A picture that already fits keeps its size.
    EXPECT_EQ(fittedPuzzleSize({300, 400}, 1.0F), QSize(300, 400));
}

TEST(PuzzlePictures, EveryFormatDecodesAndALargePhotographComesSmaller)
{
    TempFolder folder;
    // The extension chooses the encoder in writePicture, so each name gives a file in another
    // format.
    for (const char* name : {"a.bmp", "a.jpg", "a.png"}) {
        const PuzzlePictures decoded = loadPuzzlePicture(writePicture(folder, name, {80, 60}));
        EXPECT_EQ(decoded.picture.size(), QSize(80, 60)) << name;
        EXPECT_EQ(decoded.naturalSize, QSize(80, 60)) << name;
    }
    // Qt writes no GIF: the shipped one.
    const std::filesystem::path gif =
        std::filesystem::path(LEXIBLOC_APP_DIR) / "Puzzles" / "fusee.gif";
    EXPECT_FALSE(loadPuzzlePicture(gif).picture.isNull());
    // Only what the largest zoom needs is decoded; the fit still follows the file's own size.
    PuzzlePictures photo = loadPuzzlePicture(writePicture(folder, "photo.jpg", {4000, 3000}));
    EXPECT_EQ(photo.naturalSize, QSize(4000, 3000));
    EXPECT_LE(photo.picture.width(), 2000);
    renderPuzzleBitmap(photo, 1.0F);
    // The smaller decoded copy must not change the fit: 4000 × 3000 has the proportions of 800 ×
    // 600 and ends at the same 533 × 400.
    EXPECT_EQ(photo.puzzleBitmap.size(), QSize(533, 400));
}

TEST(PuzzlePictures, WhatIsNoPictureGivesNone)
{
    TempFolder folder;
    // The name promises a JPEG but the content has no JPEG structure, so the extension alone must
    // not be believed.
    folder.write("bruit.jpg", std::string(5000, '\x5A'));
    // A BMP header claiming 30000 x 30000 pixels of 32 bits: 3.4 GB if believed.
    std::string giant = "BM" + std::string(8, '\0') + std::string("\x36\0\0\0\x28\0\0\0", 8);
    // Width, then height, as four bytes each with the lowest first: 30000 is 0x7530, written 0x30,
    // 0x75, 0, 0.
    for (const int side : {30000, 30000}) {
        giant += std::string{static_cast<char>(side & 0xFF), static_cast<char>(side >> 8), 0, 0};
    }
    // The lengths are given because the text holds zero bytes. The file ends with its 54 bytes of
    // headers, so not one pixel follows.
    giant += std::string("\x01\0\x20\0", 4) + std::string(24, '\0');
    folder.write("geant.bmp", giant);
    // ASSERT, because without the pipe the case would pass as a mere missing file. Opening a pipe
    // for reading normally waits for a writer.
    ASSERT_EQ(mkfifo((folder.path() / "tube.jpg").c_str(), 0600), 0);
    // Noise, a false header, a pipe, a device without end, a missing file and a folder must each
    // give a null picture, and do so without hanging.
    const std::filesystem::path cases[] = {
        folder.path() / "bruit.jpg",   folder.path() / "geant.bmp",
        folder.path() / "tube.jpg",    "/dev/zero",
        folder.path() / "absente.jpg", folder.path()};
    for (const std::filesystem::path& path : cases) {
        EXPECT_TRUE(loadPuzzlePicture(path).picture.isNull()) << path;
    }
}

TEST(PuzzleStorage, APuzzleComesBackAsItWasSaved)
{
    TempFolder folder;
    const std::filesystem::path picture = writePicture(folder, "image.png", {800, 600});
    ProgramState saved;
    saved.paths.puzzleImagePath = picture;
    saved.puzzle.wantedPieces = 12;
    saved.puzzle.puzzleZoom = 0.5F;
    saved.puzzle.puzzleZoomIndex = 4;
    PuzzlePictures pictures = loadPuzzlePicture(picture);
    // The bitmaps are rendered before buildPuzzle, which takes the pictures as its input.
    renderPuzzleBitmap(pictures, 0.5F);
    renderModelBitmap(pictures, saved.puzzle);
    ASSERT_TRUE(buildPuzzle(saved, pictures));
    // One piece is made loose, so the restored tiles must come from the saved ones and not from a
    // fresh cut.
    saved.tileSet.tiles[3].x = 900;
    saved.tileSet.tiles[3].pieceDone = 0;
    saved.puzzle.piecesPlaced = 3;
    saved.palette.backgroundColour = rgb(1, 2, 3);
    saved.display.puzzleEffectsMuted = 1;

    ProgramState restored;
    PuzzlePictures restoredPictures;
    // An empty error means success. The test stops here otherwise, as the comparisons below would
    // say nothing.
    ASSERT_EQ(restorePuzzle(restored, restoredPictures, capturePuzzle(saved)).error, "");
    EXPECT_EQ(restored.tileSet, saved.tileSet);
    EXPECT_EQ(restored.puzzle, saved.puzzle);
    EXPECT_EQ(restored.palette, saved.palette);
    EXPECT_EQ(restored.display.puzzleEffectsMuted, 1);
    // The restored pictures began empty, so this bitmap was rendered again from the file at the
    // saved zoom: 533.3 × 0.5 is cut to 266.
    EXPECT_EQ(restoredPictures.puzzleBitmap.size(), QSize(266, 200));
}

TEST(PuzzleStorage, APuzzleWhosePiecesOrPictureDoNotMatchChangesNothing)
{
    TempFolder folder;
    const std::filesystem::path picture = writePicture(folder, "image.png", {800, 600});
    ProgramState state;
    state.paths.puzzleImagePath = picture;
    PuzzlePictures pictures = loadPuzzlePicture(picture);
    renderPuzzleBitmap(pictures, 1.0F);
    ASSERT_TRUE(buildPuzzle(state, pictures));
    // Every case starts from a copy of this valid capture and spoils one field, so a refusal is
    // due to that field.
    const PuzzleFile good = capturePuzzle(state);

    const std::vector<std::pair<const char*, std::function<void(PuzzleFile&)>>> cases = {
        {"a piece beyond the picture's right edge",
         [](PuzzleFile& f) { f.pieces[5].sourceX = 500; }},
        {"a piece above the picture", [](PuzzleFile& f) { f.pieces[0].sourceY = -1; }},
        {"a piece of no width", [](PuzzleFile& f) { f.pieces[2].width = 0; }},
        {"a piece a world away", [](PuzzleFile& f) { f.pieces[1].x = 2000000000; }},
        {"a picture that is gone", [&](PuzzleFile& f) { f.imagePath += ".absente"; }},
        {"a picture that is a pipe", [](PuzzleFile& f) { f.imagePath = "/dev/zero"; }},
    };
    for (const auto& [what, spoil] : cases) {
        PuzzleFile bad = good;
        spoil(bad);
        // Copies take the restore, so the originals remain to compare with and no case affects the
        // next.
        ProgramState untouched = state;
        PuzzlePictures untouchedPictures = pictures;
        EXPECT_NE(restorePuzzle(untouched, untouchedPictures, bad).error, "") << what;
        EXPECT_EQ(untouched, state) << what;
        // Copies of a Qt image share their cache key until one is modified, so equal keys mean the
        // bitmap was neither replaced nor painted on.
        EXPECT_EQ(untouchedPictures.puzzleBitmap.cacheKey(), pictures.puzzleBitmap.cacheKey())
            << what;
    }
}
