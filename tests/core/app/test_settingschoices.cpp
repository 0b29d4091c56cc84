// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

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

} // namespace
