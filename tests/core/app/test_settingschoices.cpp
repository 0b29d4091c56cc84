// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "view/loadedscenepictures.h"
#include "view/scenerenderer.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

constexpr int Left = 1; // the button flags of a plain left press

QImage paint(const Program& program)
{
    QImage image(program.state().board.clientSize, QImage::Format_RGB32);
    QPainter painter(&image);
    program.drawFrame(painter);
    return image;
}

QRect tileRect(const Tile& tile)
{
    return {tile.x, tile.y, tile.width, tile.height};
}

// A new typeface reaches every letter on the screen at once, wherever it is: lying on its cell,
// flying from its key to the cursor, or spinning back to its key after "Effacer tout". Each
// typeface draws the "a" its own way (Andika's has a single storey).
TEST(SettingsChoices, ANewTypefaceRedrawsTheTilesOnTheBoardInFlightAndOnTheirWayHome)
{
    TempFolder folder;
    TestProgram test(folder.path());
    Program& program = *test.program;
    program.start();
    test.timers->advance(600); // the deferred start-up
    ProgramState& state = program.state();
    state.exercise.editorText = "aaaa";
    applyText(state, "aaaa");
    const int placed = state.tileSet.keyCount;

    program.settingsChoices().setAutoPlacement(true);
    state.board.cursorCol = 10;
    const Tile& key = state.tileSet.tiles[0]; // "a"
    const QPoint keyCentre = tileRect(key).center();
    program.press(keyCentre, Left);
    program.release(keyCentre);
    test.timers->fire(AnimationTimer);
    const int flying = state.tileSet.tileCount - 1;
    ASSERT_EQ(state.tileSet.tiles[flying].placed, 0) << "on its way to the cursor";

    struct Seen {
        const char* what;
        int tile;
    };
    std::vector<Seen> seen = {{"on its cell", placed}, {"in flight", flying}};
    auto expectRedrawn = [&](LetterTypeface typeface) {
        const QImage before = paint(program);
        program.settingsChoices().chooseTypeface(typeface);
        const QImage after = paint(program);
        for (const Seen& tile : seen) {
            const QRect area = tileRect(state.tileSet.tiles[tile.tile]);
            EXPECT_NE(after.copy(area), before.copy(area)) << tile.what;
        }
    };
    expectRedrawn(LetterTypeface::Andika);

    program.command(CommandIcon::ClearAll);
    test.timers->fire(AnimationTimer);
    test.timers->fire(AnimationTimer);
    const Tile& returning = state.tileSet.tiles[placed + 1];
    ASSERT_EQ(returning.atHome, 0);
    ASSERT_EQ(returning.spinning, 1);
    seen = {{"spinning home", placed + 1}};
    expectRedrawn(LetterTypeface::OpenDyslexic);
}

// The sheets the program holds, each zoom and colour scheme's keypad counted with its letters.
int decodedSheets(const KeyboardPictures& pictures)
{
    int count = 0;
    for (int zoomIndex = 0; zoomIndex < keyboardsheet::ZoomStepCount; ++zoomIndex) {
        for (int scheme = 0; scheme < KeyboardPictures::ColourSchemes; ++scheme) {
            count += pictures.keypadSheet(zoomIndex, scheme).isNull() ? 0 : 1;
            for (int variant = 0; variant < KeyboardPictures::Variants; ++variant) {
                count += pictures.letterSheet(zoomIndex, scheme, variant).isNull() ? 0 : 1;
            }
        }
    }
    return count;
}

// At start only the zoom and colours on screen are decoded. Another zoom or colour scheme is
// shown from its own sheets in the first frame after the choice, keys and tiles already on the
// board alike, exactly as if every sheet had been decoded at start; the old ones are let go.
TEST(SettingsChoices, ANewZoomOrColourSchemeIsDrawnFromItsOwnSheets)
{
    TempFolder folder;
    TestProgram test(folder.path());
    Program& program = *test.program;
    program.start();
    test.timers->advance(600); // the deferred start-up
    ProgramState& state = program.state();
    const KeyboardPictures& kept = program.pictures().keyboard;
    EXPECT_EQ(decodedSheets(kept), 5) << "four letter sheets and the keypad of zoom 1, in blue";
    state.exercise.editorText = "Le chat";
    applyText(state, "Le chat"); // its tiles are made again at each zoom and in each colour

    ViewPictures every;
    every.keyboard = loadKeyboardSheets(LEXIBLOC_APP_DIR, *test.messages);
    auto scene = [&state](const ViewPictures& pictures) {
        QImage image(state.board.clientSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderScene(painter, state, LoadedScenePictures(pictures));
        return image;
    };
    const struct {
        const char* what;
        int zoomIndex;
        int colourScheme;
    } steps[] = {{"zoom 1.5", 2, 0}, {"red vowels", 2, 1}, {"black, zoom 2", 4, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        program.settingsChoices().chooseZoom(step.zoomIndex);
        program.settingsChoices().chooseColourScheme(step.colourScheme);
        ASSERT_EQ(boardLine(state, 0).substr(0, 7), "Le chat");
        EXPECT_EQ(decodedSheets(kept), 5);
        EXPECT_FALSE(kept.letterSheet(step.zoomIndex, step.colourScheme, 0).isNull());
        every.commandIcons = program.pictures().commandIcons; // reloaded for the zoom
        EXPECT_EQ(scene(program.pictures()), scene(every));
    }
    EXPECT_TRUE(test.messages->shown->isEmpty());
}

} // namespace
