// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"
#include "board/glyphhandle.h"
#include "board/keyboard.h"
#include "board/keyboardchanges.h"
#include "board/moduleswitch.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// Left edges of the keys from index "from" up to, but not including, "to".
std::vector<int> xs(const std::vector<KeySlot>& slots, int from, int to)
{
    std::vector<int> result;
    for (int k = from; k < to; ++k) {
        result.push_back(slots[static_cast<size_t>(k)].position.x());
    }
    return result;
}

TEST(Keyboard, FrenchKeysAtZoomOne)
{
    const std::vector<KeySlot> slots = frenchKeySlots(1.0F);
    ASSERT_EQ(slots.size(), 41U);
    // Keys of 40 pixels with gaps of 7 give a step of 47. The rows start at indices 0, 11, 22 and
    // 33, and the last one has only 8 keys, hence 41 in all.
    EXPECT_EQ(xs(slots, 0, 11),
              (std::vector<int>{0, 47, 94, 141, 188, 235, 282, 329, 376, 423, 470}));
    EXPECT_EQ(slots[10].type, BackspaceKey);
    EXPECT_EQ(slots[10].width, 65);
    // Row 3: page key, "!", "?", space bar, ".", ",", ";", "'".
    EXPECT_EQ(xs(slots, 33, 41), (std::vector<int>{15, 77, 124, 171, 348, 395, 442, 489}));
    EXPECT_EQ(slots[33].type, PageSwitchKey);
    EXPECT_EQ(slots[33].width, 55);
    EXPECT_EQ(slots[36].type, SpaceKey);
    EXPECT_EQ(slots[36].width, 170);
    EXPECT_EQ(slots[22].type, ShiftKey);
    EXPECT_EQ(slots[23].position, QPoint(72, 8 + 94)); // "w" after the shift key
    EXPECT_EQ(slots[21].type, NewLineKey);
    // In the picture the keys of a row lie side by side at their widths.
    EXPECT_EQ(slots[37].sourceX, 55 + 40 + 40 + 170);
}

TEST(Keyboard, FrenchKeysAtZoomTwo)
{
    TempFolder folder;
    // The last argument selects the zoom; the widths and steps expected below are twice those at
    // zoom one.
    auto state = makeBoardState(folder.path(), false, 4);
    EXPECT_EQ(state->board.cellSize, QSize(80, 80));
    const Tile& backspace = state->tileSet.tiles[10];
    EXPECT_EQ(backspace.width, 130);
    EXPECT_EQ(backspace.height, 80);
    EXPECT_EQ(backspace.homeRelX, 940);
    EXPECT_EQ(backspace.x, state->keyboard.keyboardOrigin.x() + 940);
    // The step between rows is doubled to 94, but the 8 pixels above it are not scaled. In the
    // picture the second row starts at one key height, 80.
    EXPECT_EQ(state->tileSet.tiles[11].homeRelY, 8 + 94);
    EXPECT_EQ(state->tileSet.tiles[11].sourceY, 80);
}

TEST(Keyboard, MathematicsKeypadHasKeysInColumnsZeroOneTwoAndFour)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path(), true);
    EXPECT_EQ(state->tileSet.keyCount, 20);
    EXPECT_EQ(state->tileSet.keyColumns, 5);
    for (int k = 0; k < 20; ++k) {
        const Tile& key = state->tileSet.tiles[static_cast<size_t>(k)];
        // The column without keys still takes its place in the tile list, so an index is always
        // row * 5 + column: 4 is the "+" at the end of the first row and 15 the "0" that starts
        // the fourth.
        EXPECT_EQ(key.type, k % 5 == 3 ? InertKey : CharacterKey) << k;
        EXPECT_EQ(key.homeRelX, 47 * (k % 5)) << k;
    }
    EXPECT_EQ(state->tileSet.tiles[4].ch, '+');
    EXPECT_EQ(state->tileSet.tiles[15].ch, '0');
}

TEST(Keyboard, ShiftOnTheSecondPageChangesOnlyTheLetters)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    pressSpecialKey(*state, 33); // page
    pressSpecialKey(*state, 22); // shift
    std::string firstRow;
    for (int k = 0; k < 11; ++k) {
        firstRow += static_cast<char>(state->tileSet.tiles[static_cast<size_t>(k)].ch);
    }
    // Digits and "+" are the same with shift on. The literal is split after "\xA7" because the "1"
    // would otherwise be read as part of the escape.
    EXPECT_EQ(firstRow, "\xC2\xCA\xCE\xD4\xDB\xA7"
                        "123+ ");
    EXPECT_EQ(state->tileSet.tiles[16].ch, 0x8C) << "\"Œ\" after \"Ù\"";
    EXPECT_EQ(state->keys.picture.variant, UpperSecondPage);
    EXPECT_FALSE(state->damage.isEmpty());
    // Shift stays on until it is pressed again, so the second press brings the small letter back.
    pressSpecialKey(*state, 22);
    EXPECT_EQ(state->tileSet.tiles[16].ch, 0x9C) << "\"œ\" after \"ù\"";
}

TEST(Keyboard, BackspaceMovesBackAndDeletesTheTileThere)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    applyText(*state, "ab");
    // At the very first cell there is nowhere to go back to, so both tiles stay: 41 keys and 2
    // letters make 43.
    state->board.cursorCol = 0;
    pressSpecialKey(*state, 10); // at (0, 0): nothing to do
    EXPECT_EQ(state->tileSet.tileCount, 43);
    EXPECT_EQ(state->board.cursorCol, 0);

    // The cursor stands after "b". It first steps back to column 1 and the tile found there is
    // deleted; the editor text follows without a separate call to syncText.
    state->board.cursorCol = 2;
    pressSpecialKey(*state, 10);
    EXPECT_EQ(state->board.cursorCol, 1);
    EXPECT_EQ(state->tileSet.tileCount, 42);
    EXPECT_EQ(state->exercise.editorText.substr(0, 2), "a ");

    state->board.cursorCol = 5; // an empty cell before it: the cursor only moves
    pressSpecialKey(*state, 10);
    EXPECT_EQ(state->board.cursorCol, 4);
    EXPECT_EQ(state->tileSet.tileCount, 42);
    expectBoardInvariants(*state);
}

TEST(Keyboard, SpaceAndNewLineMoveTheCursor)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    // Keys are pressed by index: 36 is the space bar and 21 the new-line key, which also takes the
    // cursor back to column 0.
    pressSpecialKey(*state, 36);
    EXPECT_EQ(state->board.cursorCol, 1);
    pressSpecialKey(*state, 21);
    EXPECT_EQ(state->board.cursorCol, 0);
    EXPECT_EQ(state->board.cursorLine, 1);
}

TEST(Keyboard, HiddenKeyboardIgnoresPresses)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->display.keyboardShown = 0;
    // Index 22 is the shift key, whose effect would show at once in shiftOn.
    pressSpecialKey(*state, 22);
    EXPECT_EQ(state->keys.shiftOn, 0);
}

TEST(Keyboard, ColourChangeKeepsTheBoardTheChildIsWorkingOn)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "chat";
    applyText(*state, "chat");
    ASSERT_TRUE(changeColourScheme(*state, 1, BoardOnScreen::Keep).ok);
    EXPECT_EQ(state->keys.picture.colourScheme, 1);
    EXPECT_EQ(boardLine(*state, 0).substr(0, 4), "chat");
    // Tile 41 is the first one after the keys. Its glyph now names scheme 1, so the tiles already
    // laid change colour along with the keys.
    EXPECT_EQ(state->tileSet.tiles[41].glyph, glyphHandle(0, 1, LowerFirstPage, 25)); // "c"
}

TEST(Keyboard, ZoomChangeRebuildsKeysAndBoardAtTheNewSize)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "ab";
    applyText(*state, "ab");
    ASSERT_TRUE(changeKeyboardZoom(*state, 2, 0, BoardOnScreen::Keep).ok);
    EXPECT_EQ(state->board.cellSize, QSize(60, 60));
    // The scale is relative to the cell at zoom one: 40 / 60 is about 0.67.
    EXPECT_FLOAT_EQ(state->keyboard.iconScale, 0.67F);
    EXPECT_EQ(state->tileSet.tiles[0].width, 60);
    ASSERT_EQ(state->tileSet.tileCount, 43);
    // The second letter lies one new cell width, 60 pixels, to the right, so the tiles are placed
    // anew and not just enlarged.
    EXPECT_EQ(state->tileSet.tiles[42].x, state->board.boardOrigin.x() + 60);
    expectBoardInvariants(*state);
}

TEST(Keyboard, ModuleSwitchKeepsEachModulesBoard)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "abc";
    applyText(*state, "abc");
    // Taken before the switch, which replaces the keys this rectangle is computed from.
    const QRect letterKeyboard = keyboardRect(state->tileSet, false);
    // Emptied so that only what the switch itself marks for redrawing is checked. A rectangle is
    // fully covered when nothing is left of it after the damage is subtracted.
    state->damage = QRegion();
    ASSERT_TRUE(switchModule(*state, Module::Mathematics).ok);
    EXPECT_TRUE(QRegion(letterKeyboard).subtracted(state->damage).isEmpty())
        << "the letter keys disappear";
    EXPECT_TRUE(QRegion(keyboardRect(state->tileSet, true)).subtracted(state->damage).isEmpty());
    EXPECT_EQ(state->tileSet.keyCount, 20);
    // As many tiles as keys: the mathematics board starts empty and does not inherit "abc".
    EXPECT_EQ(state->tileSet.tileCount, 20);
    state->exercise.editorText = "1+1";
    applyText(*state, "1+1");
    ASSERT_TRUE(switchModule(*state, Module::French).ok);
    EXPECT_EQ(boardLine(*state, 0).substr(0, 3), "abc");
    ASSERT_TRUE(switchModule(*state, Module::Mathematics).ok);
    EXPECT_EQ(boardLine(*state, 0).substr(0, 3), "1+1");
    // The keypad has 20 keys, so index 20 is the first tile laid on the board, the "1".
    EXPECT_EQ(state->tileSet.tiles[20].kind, MathematicsKind);
    EXPECT_EQ(state->tileSet.tiles[20].glyph, 0);
}

} // namespace
