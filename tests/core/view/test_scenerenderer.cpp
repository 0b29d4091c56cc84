// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/keyboard.h"
#include "board/tileplacement.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "view/drawinghelpers.h"
#include "view/draworder.h"
#include "view/letterinks.h"
#include "view/scenepictures.h"
#include "view/scenerenderer.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

// Renders whole board scenes with plain coloured pictures in place of the real ones, then reads
// single pixels to learn what was drawn there. Each source has its own colour, so a pixel's colour
// names the sheet, glyph or icon it came from, and the remaining colours are looked up in the
// state's palette. A scene is built from a saved board, its state may then be altered, and
// render() has to run before a pixel is read and again after each change. The last test also steps
// the return animation between renders.
const QRgb letterSheetColour = qRgb(200, 0, 0);
const QRgb keypadSheetColour = qRgb(0, 150, 0);
const QRgb glyphColour = qRgb(0, 0, 200);
const QRgb iconColour = qRgb(90, 60, 30);

// Solid pictures, so that a pixel tells where it was copied from; the glyph's first column is
// marked so a quarter turn shows.
class SolidPictures final : public ScenePictures
{
public:
    // A new QImage has undefined pixels, so both sheets are filled before use.
    SolidPictures()
    {
        letterSheet.fill(letterSheetColour);
        keypadSheet.fill(keypadSheetColour);
    }

    // Hands out a pointer to a member, valid as long as this object lives. A variant other than
    // the mathematics one gets the letter sheet.
    const QImage* keyboardSheet(const KeyboardPictureChoice& choice) const override
    {
        return choice.variant == MathematicsKind ? &keypadSheet : &letterSheet;
    }

    // The side grows by 10 pixels for each zoom index: 40 at index 0, 60 at index 2. The yellow
    // column at x = 0 is what the spinning test follows.
    QImage glyph(const GlyphRef& ref) const override
    {
        const int size = 40 + 10 * ref.zoomIndex;
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(glyphColour);
        for (int y = 0; y < size; ++y) {
            image.setPixel(0, y, qRgb(255, 255, 0));
        }
        return image;
    }

    // Recolours through the real inkedLetter, so inked glyphs follow the same rules as in the
    // program.
    QImage inkedGlyph(const GlyphRef& ref, const QColor& ink) const override
    {
        return inkedLetter(glyph(ref), ink);
    }

    QImage commandIcon(IconPicture) const override
    {
        QImage image(36, 36, QImage::Format_RGB32);
        image.fill(iconColour);
        return image;
    }

private:
    QImage letterSheet{1200, 400, QImage::Format_RGB32};
    QImage keypadSheet{500, 400, QImage::Format_RGB32};
};

QRgb colourOf(ColorRef colour)
{
    return toQColor(colour).rgb();
}

// The folder is declared before the state, so it is destroyed after it. The picture source lives
// beside them and is lent to each render.
struct RenderedScene {
    TempFolder folder;
    std::unique_ptr<ProgramState> state;
    SolidPictures pictures;
    QImage image;

    explicit RenderedScene(const std::string& savedBoard, bool mathematics = false)
    {
        // The file name selects the board that is restored, letters or mathematics, and the file
        // must exist before the state is made. With no saved text, no file is written.
        if (!savedBoard.empty()) {
            folder.write(mathematics ? "defautm" : "defautabc", savedBoard);
        }
        state = makeBoardState(folder.path(), mathematics);
    }

    // Brings the draw order up to date over the tiles up to the last one, then paints a fresh
    // image of the client size. Nothing is kept from an earlier render. The painter ends with the
    // function, before the image is read.
    void render()
    {
        TileSet& tileSet = state->tileSet;
        updateDrawOrder(tileSet, false, tileSet.tileCount - 1);
        image = QImage(state->board.clientSize, QImage::Format_RGB32);
        QPainter painter(&image);
        renderScene(painter, *state, pictures);
    }

    QRgb at(QPoint point) const { return image.pixel(point); }
    QPoint cellCentre(int col, int line) const
    {
        return cellRect(state->board, col, line).center();
    }
    // Takes the tile's position as it is now, so a key that has moved is looked for at its new
    // place.
    QPoint keyCentre(int key) const
    {
        const Tile& tile = state->tileSet.tiles[static_cast<size_t>(key)];
        return QRect(tile.x, tile.y, tile.width, tile.height).center();
    }
    QPoint cellCorner(int col, int line) const
    {
        return cellRect(state->board, col, line).topLeft();
    }
};

TEST(SceneRenderer, FrenchScreenWithARestoredBoard)
{
    RenderedScene scene("$1\r\n$X10\r\n$Y5\r\n#0\r\nab[c]\r\nd");
    scene.render();
    const Palette& palette = scene.state->palette;
    EXPECT_EQ(scene.at(QPoint(5, 5)), colourOf(palette.backgroundColour));
    EXPECT_EQ(scene.at(scene.cellCentre(5, 0)), colourOf(palette.cellColour));
    EXPECT_EQ(scene.at(scene.cellCentre(21, 5)), colourOf(palette.cellColour));
    // Between cells of a line there is no gap; between lines the background shows.
    EXPECT_EQ(scene.at(scene.cellCentre(5, 0) + QPoint(0, 32)), colourOf(palette.backgroundColour));
    // Restored tiles on their cells, the hidden one as a blue outline over its cell.
    EXPECT_EQ(scene.at(scene.cellCentre(0, 0)), glyphColour);
    EXPECT_EQ(scene.at(scene.cellCentre(1, 0)), glyphColour);
    EXPECT_EQ(scene.at(scene.cellCentre(0, 1)), glyphColour);
    // The bracketed "c" is the hidden tile: its centre shows the bare cell and its corner the blue
    // outline.
    EXPECT_EQ(scene.at(scene.cellCentre(2, 0)), colourOf(palette.cellColour));
    EXPECT_EQ(scene.at(scene.cellCorner(2, 0)), qRgb(0, 0, 255));
    // The keyboard panel behind the keys, and the keys copied from the keyboard sheet.
    const QPoint origin = scene.state->keyboard.keyboardOrigin;
    EXPECT_EQ(scene.at(origin + QPoint(-6, 30)), colourOf(palette.keyboardPanelColour));
    EXPECT_EQ(scene.at(scene.keyCentre(0)), letterSheetColour);
    EXPECT_EQ(scene.at(scene.keyCentre(36)), letterSheetColour); // the space bar
    EXPECT_EQ(scene.at(origin + QPoint(-20, 30)), colourOf(palette.backgroundColour));
    // The command icons of the French screen, laid out for the client area.
    const CommandBar& bar = scene.state->commandBar;
    for (const CommandIcon icon :
         {CommandIcon::Quit, CommandIcon::ClearAll, CommandIcon::Keyboard}) {
        EXPECT_EQ(scene.at(bar.iconRects[static_cast<size_t>(icon)].center()), iconColour);
    }
    // QRect::right() is the last column inside the rectangle, x + width - 1, so the icon's last
    // pixel column is 1194.
    EXPECT_EQ(bar.iconRects[static_cast<size_t>(CommandIcon::Quit)].right(), 1200 - 6);
    EXPECT_NE(scene.at(bar.iconRects[static_cast<size_t>(CommandIcon::NextWord)].center()),
              iconColour); // a list module icon
}

TEST(SceneRenderer, HiddenKeyboardHidesKeysAndPanelButNotTiles)
{
    RenderedScene scene("$1\r\n$X10\r\n$Y5\r\n#0\r\nab");
    // Changed after the state is made and before the render, so the restored tiles are already on
    // their cells.
    scene.state->display.keyboardShown = 0;
    scene.render();
    const QRgb background = colourOf(scene.state->palette.backgroundColour);
    EXPECT_EQ(scene.at(scene.keyCentre(0)), background);
    EXPECT_EQ(scene.at(scene.keyCentre(36)), background);
    EXPECT_EQ(scene.at(scene.state->keyboard.keyboardOrigin + QPoint(-6, 30)), background);
    EXPECT_EQ(scene.at(scene.cellCentre(0, 0)), glyphColour);
}

TEST(SceneRenderer, MathematicsKeypadAndBoard)
{
    RenderedScene scene("$2\r\n$X10\r\n$Y5\r\n#0\r\n1+2", true);
    scene.render();
    const Palette& palette = scene.state->palette;
    const QPoint origin = scene.state->keyboard.keyboardOrigin;
    // With five keys to a row, these are the two ends of the first row and of the fourth.
    for (const int key : {0, 4, 15, 19}) {
        EXPECT_EQ(scene.at(scene.keyCentre(key)), keypadSheetColour) << key;
    }
    // Mathematics tiles have no glyph: they are copied from the keypad sheet.
    EXPECT_EQ(scene.at(scene.cellCentre(0, 0)), keypadSheetColour);
    // "1+2" fills columns 0 to 2, so column 3 is the first empty cell.
    EXPECT_EQ(scene.at(scene.cellCentre(3, 0)), colourOf(palette.cellColour));
    // The keypad panel: 5 x 49 px wide, less 8 px on the right.
    EXPECT_EQ(scene.at(origin + QPoint(5 * 49 - 8 - 3, 30)), colourOf(palette.keyboardPanelColour));
    // 5 x 49 - 8 = 237: the check above reads x = 234, inside the panel, and this one x = 239,
    // just past it.
    EXPECT_EQ(scene.at(origin + QPoint(5 * 49 - 8 + 2, 30)), colourOf(palette.backgroundColour));
}

TEST(SceneRenderer, CursorAndExerciseCells)
{
    RenderedScene scene("$1\r\n$X10\r\n$Y5\r\n#1\r\nab");
    scene.state->panel.autoPlacement = 1;
    scene.state->board.cursorCol = 2;
    scene.render();
    const Palette& palette = scene.state->palette;
    // A fixed exercise draws only its own cells, the cursor as a 2 px red frame.
    EXPECT_EQ(scene.at(scene.cellCentre(5, 0)), colourOf(palette.backgroundColour));
    EXPECT_EQ(scene.at(scene.cellCentre(0, 0)), glyphColour);
    // The cursor is on column 2, right after "ab", yet no frame is drawn while the exercise is
    // fixed.
    EXPECT_EQ(scene.at(scene.cellCorner(2, 0)), colourOf(palette.backgroundColour));

    // The cursor stays where it was, so the frame that now appears is due to this flag alone.
    scene.state->exercise.fixedExercise = 0;
    scene.render();
    EXPECT_EQ(scene.at(scene.cellCorner(2, 0)), qRgb(255, 0, 0));
    // One pixel in from the red corner is background again: the frame goes no deeper into the
    // cell, and the cell itself is not filled.
    EXPECT_EQ(scene.at(scene.cellCorner(2, 0) + QPoint(1, 1)), colourOf(palette.backgroundColour));
}

TEST(SceneRenderer, SpinningTileTurnsWithTheAnimationStepNotWithPainting)
{
    RenderedScene scene("");
    applyText(*scene.state, "a");
    Tile& tile = scene.state->tileSet.tiles[41];
    // Off the board, not at home and spinning: the three together put the tile in its return
    // flight, where the animation turns it.
    tile.col = tile.line = -1; // on its way home
    tile.atHome = 0;
    tile.spinning = 1;
    // Reads the tile's position at each call, so the offsets stay relative to the tile while the
    // animation moves it.
    const auto markedAt = [&](QPoint offset) {
        return scene.at(QPoint(tile.x, tile.y) + offset) == qRgb(255, 255, 0);
    };
    // Two paints without an animation step must look the same, which shows that drawing does not
    // advance the turn.
    for (int paint = 0; paint < 2; ++paint) {
        scene.render();
        EXPECT_TRUE(markedAt({0, 20})) << "paint " << paint; // the marked column, unturned
    }
    animateReturns(*scene.state);
    scene.render();
    // On the 40 pixel glyph a quarter turn anticlockwise takes the left column to the bottom row,
    // y = 39.
    EXPECT_TRUE(markedAt({20, 39})); // a quarter turn: the left column is now at the bottom
    // Three more steps make four quarter turns, a full circle, so the marked column is back on the
    // left.
    for (int step = 0; step < 3; ++step) {
        animateReturns(*scene.state);
    }
    scene.render();
    EXPECT_TRUE(markedAt({0, 20}));
}

} // namespace
