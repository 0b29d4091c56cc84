// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/tileplacement.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/faketimerhost.h"
#include "support/tempfolder.h"
#include "view/draworder.h"

#include <gtest/gtest.h>

namespace
{

constexpr int Left = 1; // the button flags of a plain left press

// The French screen without a window: presses, drags and releases as the view routes them,
// timer ticks on a fake clock, and the words the view would speak.
class TilePlacement : public testing::Test
{
protected:
    TempFolder folder;
    std::unique_ptr<ProgramState> owned = makeBoardState(folder.path());
    ProgramState& state = *owned;
    FakeTimerHost timers;
    std::vector<std::pair<int, int>> spoken;
    PlacementServices services{timers,
                               [this](int col, int line) { spoken.emplace_back(col, line); }};

    TilePlacement()
    {
        timers.setTickHandler([this](int id) { tick(id); });
        timers.start(1, 50);
    }

    void tick(int id)
    {
        if (id == WordPickupTimer) {
            timers.kill(id);
            if (!state.exercise.fixedExercise) {
                pickUpWord(state);
            }
        }
        animateReturns(state);
        animatePlacement(state, services);
    }

    int keyOf(char ch) const
    {
        for (int k = 0; k < state.tileSet.keyCount; ++k) {
            if (state.tileSet.tiles[static_cast<size_t>(k)].ch == static_cast<unsigned char>(ch)) {
                return k;
            }
        }
        ADD_FAILURE() << "no key " << ch;
        return 0;
    }

    const Tile& tile(int index) const { return state.tileSet.tiles[static_cast<size_t>(index)]; }
    QPoint centreOf(int index) const
    {
        return QPoint(tile(index).x + tile(index).width / 2,
                      tile(index).y + tile(index).height / 2);
    }
    QPoint cellCentre(int col, int line) const { return cellRect(state.board, col, line).center(); }

    void press(QPoint point)
    {
        TileSet& tileSet = state.tileSet;
        updateDrawOrder(tileSet, false,
                        tileSet.grabbedTile >= 0 ? tileSet.grabbedTile : tileSet.tileCount - 1);
        onBoardPress(state, services, Left, point);
    }
    void release(QPoint point)
    {
        if (state.tileSet.grabbedTile >= 0) {
            onBoardRelease(state, services, point);
        }
        state.tileSet.dragGroup.clear();
    }
    // A press, a drag in two steps and a release, as a child's hand does it.
    void dragAndDrop(QPoint from, QPoint to)
    {
        press(from);
        onBoardDrag(state, Left, (from + to) / 2);
        onBoardDrag(state, Left, to);
        release(to);
        expectBoardInvariants(state);
    }
    // Types a letter and drops it on a cell.
    void typeOnto(char ch, int col, int line)
    {
        dragAndDrop(centreOf(keyOf(ch)), cellCentre(col, line));
    }
    // The board as the exercise editor sets it: its text, then the board built from it.
    void setBoardText(const std::string& text)
    {
        state.exercise.editorText = text;
        applyText(state, text);
    }
    int placedTiles() const { return state.tileSet.tileCount - state.tileSet.keyCount; }
};

TEST_F(TilePlacement, AKeyPressMakesATileOnTheKey)
{
    const int key = keyOf('c');
    press(centreOf(key));
    ASSERT_EQ(placedTiles(), 1);
    const Tile& typed = tile(state.tileSet.keyCount);
    EXPECT_EQ(state.tileSet.grabbedTile, state.tileSet.keyCount);
    EXPECT_EQ(typed.ch, 'c');
    EXPECT_EQ(QPoint(typed.x, typed.y), QPoint(tile(key).x, tile(key).y));
    EXPECT_EQ(typed.col, -1);
    EXPECT_EQ(typed.sourceKey, key);
    EXPECT_NE(typed.glyph, 0);
    EXPECT_EQ(typed.glyph, typed.glyphPressed);
}

TEST_F(TilePlacement, ADropSnapsToTheNearestCellAndSpeaksTheWord)
{
    typeOnto('c', 3, 1);
    // Dropped a little off the corner of cell (4, 1): the nearest corner wins.
    press(centreOf(keyOf('h')));
    onBoardDrag(state, Left, cellCentre(4, 1) + QPoint(12, -9));
    release(cellCentre(4, 1));
    expectBoardInvariants(state);
    EXPECT_EQ(boardLine(state, 1).substr(3, 2), "ch");
    EXPECT_EQ(QPoint(tile(state.tileSet.tileCount - 1).x, tile(state.tileSet.tileCount - 1).y),
              cellRect(state.board, 4, 1).topLeft());
    EXPECT_EQ(spoken, (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}}));
    EXPECT_EQ(QPoint(state.board.cursorCol, state.board.cursorLine), QPoint(4, 1));
    EXPECT_NE(state.exercise.editorText.find("ch"), std::string::npos);
}

TEST_F(TilePlacement, ALetterDroppedOffTheBoardIsThrownAway)
{
    typeOnto('a', 0, 0);
    dragAndDrop(centreOf(keyOf('b')), centreOf(keyOf('p'))); // onto the keyboard
    EXPECT_EQ(placedTiles(), 1);
    dragAndDrop(cellCentre(0, 0), QPoint(5, 5)); // a placed letter, out of the board
    EXPECT_EQ(placedTiles(), 0);
    EXPECT_EQ(boardLine(state, 0).substr(0, 1), " ");
}

TEST_F(TilePlacement, ADropOnAnOccupiedCellSendsTheOldLetterHome)
{
    typeOnto('a', 2, 0);
    typeOnto('o', 2, 0);
    EXPECT_EQ(boardLine(state, 0).substr(2, 1), "o");
    const Tile& old = tile(state.tileSet.keyCount);
    EXPECT_EQ(old.ch, 'a');
    EXPECT_EQ(old.atHome, 0);
    EXPECT_EQ(old.col, -1);
    for (int i = 0; i < 100 && tile(state.tileSet.keyCount).atHome == 0; ++i) {
        timers.advance(50);
    }
    const Tile& home = tile(state.tileSet.keyCount);
    EXPECT_EQ(home.atHome, 1);
    EXPECT_EQ(QPoint(home.x, home.y), QPoint(tile(keyOf('a')).x, tile(keyOf('a')).y));
}

TEST_F(TilePlacement, AutomaticPlacementLaysQuickLettersSideBySide)
{
    state.panel.autoPlacement = 1;
    press(centreOf(keyOf('a')));
    release(centreOf(keyOf('a')));
    press(centreOf(keyOf('b')));
    release(centreOf(keyOf('b')));
    EXPECT_EQ(tile(state.tileSet.keyCount).placed, 0) << "both fly";
    timers.advance(5000);
    expectBoardInvariants(state);
    EXPECT_EQ(boardLine(state, 0).substr(0, 3), "ab ");
    EXPECT_EQ(QPoint(state.board.cursorCol, state.board.cursorLine), QPoint(2, 0));
    EXPECT_EQ(spoken, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST_F(TilePlacement, HoldingALetterStillPicksUpItsWord)
{
    for (int col = 0; col < 4; ++col) {
        typeOnto("chat"[col], 5 + col, 2);
    }
    press(cellCentre(6, 2)); // the "h"
    timers.advance(700);
    ASSERT_EQ(state.tileSet.dragGroup.size(), 4U);
    dragAndDrop(cellCentre(6, 2), cellCentre(6, 4)); // the word moves two lines down
    EXPECT_EQ(boardLine(state, 2).substr(5, 4), "    ");
    EXPECT_EQ(boardLine(state, 4).substr(5, 4), "chat");
}

TEST_F(TilePlacement, MovingAwayBeforeTheWordPickupKeepsASingleLetter)
{
    for (int col = 0; col < 3; ++col) {
        typeOnto("lit"[col], col, 0);
    }
    const QPoint start = cellCentre(1, 0);
    press(start);
    // More than 0.3 x the tile's diagonal (40 x 40: about 17 px) before the 700 ms are over.
    onBoardDrag(state, Left, start + QPoint(18, 0));
    timers.advance(700);
    EXPECT_TRUE(state.tileSet.dragGroup.empty());
    onBoardDrag(state, Left, cellCentre(1, 3));
    release(cellCentre(1, 3));
    expectBoardInvariants(state);
    EXPECT_EQ(boardLine(state, 0).substr(0, 3), "l t");
    EXPECT_EQ(boardLine(state, 3).substr(1, 1), "i");
}

TEST_F(TilePlacement, ALinkedGroupComesAtOnce)
{
    setBoardText("(ch)at");
    press(cellCentre(1, 0)); // the "h" of the group
    ASSERT_EQ(state.tileSet.dragGroup.size(), 2U);
    onBoardDrag(state, Left, cellCentre(11, 3));
    release(cellCentre(11, 3));
    expectBoardInvariants(state);
    EXPECT_EQ(boardLine(state, 0).substr(0, 4), "  at");
    EXPECT_EQ(boardLine(state, 3).substr(10, 2), "ch");
}

TEST_F(TilePlacement, AGroupMemberPushedOffTheBoardIsRemovedAlone)
{
    setBoardText("(ch)at");
    const int last = state.board.cellsPerLine - 1;
    press(cellCentre(0, 0)); // the "c", with the "h" at its right
    // The "c" is let go 25 px into the last but one cell: it snaps to the last cell, and the "h",
    // still over the board when let go, would land past its edge.
    const QPoint grabOffset = cellCentre(0, 0) - cellRect(state.board, 0, 0).topLeft();
    const QPoint target = cellRect(state.board, last - 1, 5).topLeft() + QPoint(25, 0) + grabOffset;
    onBoardDrag(state, Left, target);
    release(target);
    expectBoardInvariants(state);
    EXPECT_EQ(placedTiles(), 3);
    EXPECT_EQ(boardLine(state, 5).substr(static_cast<size_t>(last - 1)), " c");
    EXPECT_EQ(boardLine(state, 0).substr(0, 4), "  at");
    for (int line = 0; line < 8; ++line) {
        for (int col = state.board.cellsPerLine; col < 40; ++col) {
            EXPECT_EQ(state.cells.cellText[static_cast<size_t>(line)][static_cast<size_t>(col)],
                      ' ')
                << "a cell out of play was written: " << col << ", " << line;
        }
    }
}

TEST_F(TilePlacement, AGroupHalfOverTheEdgeGoesBackWhereItWas)
{
    setBoardText("(chat)");
    press(cellCentre(0, 0));
    const QPoint target = cellCentre(state.board.cellsPerLine - 2, 3); // "hat" hangs past the edge
    onBoardDrag(state, Left, target);
    release(target);
    expectBoardInvariants(state);
    EXPECT_EQ(boardLine(state, 0).substr(0, 4), "chat");
    EXPECT_EQ(boardLine(state, 3).find_first_not_of(' '), std::string::npos);
}

TEST_F(TilePlacement, ClearingSendsEveryLetterSpinningHomeThenEmptiesTheBoard)
{
    for (int col = 0; col < 5; ++col) {
        typeOnto("ecole"[col], col, 1);
    }
    clearBoard(state);
    EXPECT_EQ(tile(state.tileSet.keyCount).spinning, 1);
    EXPECT_EQ(state.exercise.clearPending, 1);
    timers.advance(10000);
    EXPECT_EQ(state.exercise.clearPending, 0);
    EXPECT_EQ(placedTiles(), 0);
    EXPECT_EQ(boardLine(state, 1).substr(0, 5), "     ");
}

TEST_F(TilePlacement, ReturnFlightsSpeedUpWithManyTiles)
{
    struct Case {
        int flying;
        int step;
    };
    for (const auto& [flying, step] : {Case{1, 20}, Case{16, 30}, Case{31, 60}}) {
        state.tileSet.tileCount = state.tileSet.keyCount;
        for (int i = 0; i < flying; ++i) {
            press(centreOf(keyOf('m')));
            release(centreOf(keyOf('m')));
            Tile& typed = state.tileSet.tiles[static_cast<size_t>(state.tileSet.tileCount)];
            typed = tile(keyOf('m'));
            typed.y -= 400; // far above its key
            typed.atHome = 0;
            ++state.tileSet.tileCount;
        }
        const int before = tile(state.tileSet.keyCount).y;
        animateReturns(state);
        EXPECT_EQ(tile(state.tileSet.keyCount).y - before, step) << flying << " flying";
    }
}

TEST_F(TilePlacement, ListModuleDropsOnlyNearADictationCell)
{
    state.module = Module::List;
    state.cells.targetCell[2][4] = 1;
    // 30 px from the dictation cell, within 0.7 x the cell diagonal (39.6 px): it lands there
    // although its corner is nearer another cell.
    const QPoint grabOffset = centreOf(keyOf('u')) - QPoint(tile(keyOf('u')).x, tile(keyOf('u')).y);
    const QPoint corner = cellRect(state.board, 4, 2).topLeft();
    dragAndDrop(centreOf(keyOf('u')), corner + QPoint(-30, 0) + grabOffset);
    EXPECT_EQ(boardLine(state, 2).substr(4, 1), "u");
    // Too far from every dictation cell: it stays where it lies, on no cell.
    dragAndDrop(centreOf(keyOf('n')), cellCentre(12, 1) + QPoint(5, 5));
    EXPECT_EQ(placedTiles(), 2);
    const Tile& loose = tile(state.tileSet.tileCount - 1);
    EXPECT_EQ(loose.col, -1);
}

TEST_F(TilePlacement, AFixedLetterCannotBeCoveredInAFixedExercise)
{
    setBoardText("l[i]t");
    state.exercise.fixedExercise = 1;
    fixExercise(state, true);
    for (int i = state.tileSet.keyCount; i < state.tileSet.tileCount; ++i) {
        state.tileSet.tiles[static_cast<size_t>(i)].fixed = 1;
    }
    const int before = placedTiles();
    typeOnto('a', 0, 0); // on the fixed "l"
    EXPECT_EQ(placedTiles(), before);
    EXPECT_EQ(boardLine(state, 0).substr(0, 1), "l");
}

} // namespace
