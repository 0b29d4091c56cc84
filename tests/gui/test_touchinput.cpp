// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/touchinput.h"

#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/viewfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointingDevice>
#include <QTest>

namespace
{

using enum CommandIcon;

// The real view on the generated assets, touched by one finger or more through Qt's touch
// events on the fake clock, once the deferred start-up has run.
struct ChildAtTheWhiteboard : ViewFixture {
    ChildAtTheWhiteboard() : ViewFixture({.startupMs = 700, .realBubble = true}) {}

    // Window pixels, where the picture (enlarged in a larger window) shows the cell or the key.
    QPoint cellCentre(int col, int line) const
    {
        return view->pictureFit().windowPosition(cellRect(state().board, col, line).center());
    }
    QPoint keyCentre(char ch) const
    {
        const QPoint centre = ::keyCentre(state(), ch);
        EXPECT_NE(centre, QPoint()) << "no key " << ch;
        return view->pictureFit().windowPosition(centre);
    }
    void press(QPoint at, int finger = 0) { QTest::touchEvent(view, screen).press(finger, at); }
    void moveTo(QPoint at, int finger = 0) { QTest::touchEvent(view, screen).move(finger, at); }
    void lift(QPoint at, int finger = 0) { QTest::touchEvent(view, screen).release(finger, at); }
    // One finger carries from `from` to `to` through the middle.
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        lift(to);
    }
    void tap(QPoint at)
    {
        press(at);
        lift(at);
    }
    int looseTiles() const { return state().tileSet.tileCount - state().tileSet.keyCount; }
    bool bubbleShown() const { return bubble && bubble->isVisible(); }

    QPointingDevice* screen = QTest::createTouchDevice();
};

// In the picture's own size, and on a whiteboard where it is shown 2.5 times larger: the finger
// lands where the child sees the cell.
TEST(TouchInput, OneFingerDragsTheLettersOfAWordOntoTheBoard)
{
    for (const QSize window : {QSize(1200, 840), QSize(3000, 2100)}) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        ChildAtTheWhiteboard child;
        child.view->resize(window);
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(child.view->pictureFit().factor, window.width() / 1200.0);
        const std::string word = "chat";
        for (size_t i = 0; i < word.size(); ++i) {
            child.drag(child.keyCentre(word[i]), child.cellCentre(2 + static_cast<int>(i), 1));
        }
        expectBoardInvariants(child.state());
        EXPECT_EQ(boardLine(child.state(), 1).substr(2, 4), "chat");
        // A tile handled twice (touch and the mouse made from it) would leave a second one.
        EXPECT_EQ(child.looseTiles(), 4);
        EXPECT_EQ(child.state().tileSet.grabbedTile, -1);
    }
}

TEST(TouchInput, AFingerHeldOnAWordLiftsTheWholeWord)
{
    ChildAtTheWhiteboard child;
    child.drag(child.keyCentre('l'), child.cellCentre(2, 1));
    child.drag(child.keyCentre('a'), child.cellCentre(3, 1));
    ASSERT_EQ(boardLine(child.state(), 1).substr(2, 2), "la");

    child.press(child.cellCentre(2, 1));
    child.timers->advance(700);
    child.moveTo(child.cellCentre(2, 2));
    child.moveTo(child.cellCentre(2, 3));
    child.lift(child.cellCentre(2, 3));
    expectBoardInvariants(child.state());
    EXPECT_EQ(boardLine(child.state(), 3).substr(2, 2), "la");
    EXPECT_EQ(boardLine(child.state(), 1).substr(2, 2), "  ");
}

TEST(TouchInput, ASecondFingerDuringADragLeavesTheTileWhereTheFirstDropsIt)
{
    ChildAtTheWhiteboard child;
    const QPoint from = child.keyCentre('c');
    const QPoint to = child.cellCentre(4, 1);
    const QPoint elsewhere = child.cellCentre(9, 3);
    child.press(from, 5);
    child.moveTo((from + to) / 2, 5);
    QTest::touchEvent(child.view, child.screen).stationary(5).press(2, elsewhere);
    QTest::touchEvent(child.view, child.screen).stationary(5).move(2, elsewhere + QPoint(40, 30));
    QTest::touchEvent(child.view, child.screen).move(5, to).stationary(2);
    QTest::touchEvent(child.view, child.screen).release(5, to).stationary(2);
    // The second finger, still down, goes on moving once the first has let go, and a third comes
    // down on a key meanwhile: neither starts anything until every finger is off the glass.
    QTest::touchEvent(child.view, child.screen).move(2, elsewhere);
    const QPoint key = child.keyCentre('z');
    QTest::touchEvent(child.view, child.screen).stationary(2).press(7, key);
    QTest::touchEvent(child.view, child.screen).stationary(2).move(7, child.cellCentre(1, 4));
    QTest::touchEvent(child.view, child.screen).stationary(2).release(7, child.cellCentre(1, 4));
    QTest::touchEvent(child.view, child.screen).release(2, elsewhere);
    expectBoardInvariants(child.state());
    EXPECT_EQ(boardLine(child.state(), 1).substr(4, 1), "c");
    EXPECT_EQ(boardLine(child.state(), 3).substr(8, 3), "   ");
    EXPECT_EQ(boardLine(child.state(), 4).substr(1, 1), " ");
    EXPECT_EQ(child.looseTiles(), 1);
}

// The desktop may take a touch away (a gesture of its own, a window coming up): the tile is let
// go where the finger last was, not left hanging from a finger that is gone.
TEST(TouchInput, ACancelledTouchLetsGoOfTheTileItCarried)
{
    ChildAtTheWhiteboard child;
    const QPoint to = child.cellCentre(5, 2);
    child.press(child.keyCentre('o'));
    child.moveTo(to);
    QTouchEvent cancel(QEvent::TouchCancel, child.screen);
    QApplication::sendEvent(child.view, &cancel);
    EXPECT_EQ(child.state().tileSet.grabbedTile, -1);
    EXPECT_EQ(boardLine(child.state(), 2).substr(5, 1), "o");

    // The next touch starts afresh.
    child.drag(child.keyCentre('u'), child.cellCentre(6, 2));
    expectBoardInvariants(child.state());
    EXPECT_EQ(boardLine(child.state(), 2).substr(5, 2), "ou");
}

TEST(TouchInput, ADoubleTapOnALoosePuzzlePieceSendsItHome)
{
    ChildAtTheWhiteboard child;
    child.click(ModulePuzzle);
    child.click(PuzzleScatter);
    ProgramState& state = child.state();
    const TileSet& tiles = state.tileSet;
    const int index = tiles.drawOrder[static_cast<size_t>(tiles.tileCount - 1)];
    const auto piece = [&] { return tiles.tiles[static_cast<size_t>(index)]; };
    const QPoint slot(piece().homeRelX, piece().homeRelY);
    const QPoint corner(piece().x, piece().y);
    ASSERT_NE(corner, slot) << "the top piece was scattered onto its own slot";
    // A finger never lands twice on the same pixel.
    child.tap(corner + QPoint(12, 12));
    child.tap(corner + QPoint(24, 20));
    EXPECT_EQ(tiles.grabbedTile, -1);
    child.timers->advance(50 * 60);
    EXPECT_EQ(QPoint(piece().x, piece().y), slot);
    EXPECT_EQ(state.puzzle.piecesPlacedWithHelp, 1);
}

TEST(TouchInput, ADoubleTapOnAKeyLeavesNoLooseTile)
{
    ChildAtTheWhiteboard child;
    const QPoint key = child.keyCentre('e');
    child.tap(key);
    child.tap(key + QPoint(5, 4));
    EXPECT_EQ(child.looseTiles(), 0);
    EXPECT_EQ(child.state().tileSet.grabbedTile, -1);
}

// A finger on an icon: held, it names the icon as a resting mouse would; lifted where it came
// down, it runs the icon; slid away first, it runs nothing.
TEST(TouchInput, AFingerOnAnIconShowsItsBubbleAndRunsItWhenLifted)
{
    struct Case {
        const char* what;
        int heldMs;
        QPoint slide; // from the icon's centre, before lifting
        bool bubble;
        bool runs;
    };
    const Case cases[] = {
        {"a tap", 0, {}, false, true},
        {"held", 1000, {}, true, true},
        {"held, a little wobble", 1000, {6, -5}, true, true},
        {"slid off the icon", 1000, {0, 200}, true, false},
    };
    for (const Case& c : cases) {
        ChildAtTheWhiteboard child;
        const QPoint icon = child.iconCentre(Sound);
        ASSERT_TRUE(child.state().display.soundOn);
        child.press(icon);
        EXPECT_TRUE(child.state().display.soundOn) << c.what << ": ran before the finger lifted";
        child.timers->advance(c.heldMs);
        EXPECT_EQ(child.bubbleShown(), c.bubble) << c.what;
        if (c.bubble) {
            EXPECT_EQ(child.bubble->shownText(), QStringLiteral(" Couper le son ")) << c.what;
        }
        if (!c.slide.isNull()) {
            child.moveTo(icon + c.slide);
        }
        child.lift(icon + c.slide);
        EXPECT_EQ(child.state().display.soundOn, !c.runs) << c.what;
        EXPECT_FALSE(child.bubbleShown()) << c.what << ": the bubble outlived the finger";
        child.timers->advance(2000);
        EXPECT_FALSE(child.bubbleShown()) << c.what << ": a bubble came back with no finger";
    }
}

TEST(TouchInput, TwoTouchesAreADoubleTapWhenCloseInTimeAndPlace)
{
    struct Case {
        const char* what;
        quint64 secondMs;
        QPointF secondAt;
        bool doubleTap;
    };
    const FingerDown first{{100, 100}, 1000};
    const Case cases[] = {
        {"same spot, quick", 1150, {100, 100}, true},
        {"a finger's width off", 1300, {112, 109}, true},
        {"at the distance", 1200, {120, 100}, true},
        {"just beyond it", 1200, {120.5, 100}, false},
        {"at the interval", 1400, {100, 100}, true},
        {"just after it", 1401, {100, 100}, false},
        {"a clock that went back", 999, {100, 100}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(completesDoubleTap(first, {c.secondAt, c.secondMs}, 400, TouchInput::TapSlop),
                  c.doubleTap)
            << c.what;
    }
}

} // namespace
