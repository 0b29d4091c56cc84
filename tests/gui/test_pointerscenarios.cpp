// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/viewfixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real view on the generated assets, driven by simulated mouse events once the deferred
// start-up (voices and settings) has run; speech is recorded.
struct ChildAtTheBoard : ViewFixture {
    ChildAtTheBoard() : ViewFixture({.startupMs = 700}) {}

    QPoint cellCentre(int col, int line) const { return cellRect(state().board, col, line).center(); }
    QPoint keyCentre(char ch) const
    {
        const QPoint centre = ::keyCentre(state(), ch);
        EXPECT_NE(centre, QPoint()) << "no key " << ch;
        return centre;
    }
};

TEST(PointerScenarios, AKeyPressMakesATileThatADragPutsOnTheBoardAndSpeaks)
{
    ChildAtTheBoard child;
    const int before = child.state().tileSet.tileCount;
    QTest::mousePress(child.view, Qt::LeftButton, {}, child.keyCentre('l'));
    EXPECT_EQ(child.state().tileSet.tileCount, before + 1);
    QTest::mouseMove(child.view, child.cellCentre(2, 1));
    QTest::mouseRelease(child.view, Qt::LeftButton, {}, child.cellCentre(2, 1));
    const QPoint from = child.keyCentre('a');
    const QPoint to = child.cellCentre(3, 1) + QPoint(8, -6);
    QTest::mousePress(child.view, Qt::LeftButton, {}, from);
    QTest::mouseMove(child.view, (from + to) / 2);
    QTest::mouseMove(child.view, to);
    QTest::mouseRelease(child.view, Qt::LeftButton, {}, to);
    expectBoardInvariants(child.state());
    EXPECT_EQ(boardLine(child.state(), 1).substr(2, 2), "la");
    const std::vector<std::string> spoken = child.speech->waitForTexts(2);
    ASSERT_EQ(spoken.size(), 2U);
    EXPECT_EQ(spoken.back(), "la");
    // The screen shows the tile on its cell: its picture differs from an empty cell.
    const QImage screen = child.screen();
    const QRect cell = cellRect(child.state().board, 3, 1);
    EXPECT_NE(screen.pixelColor(cell.center()), screen.pixelColor(cellRect(child.state().board, 9, 1).center()));
}

TEST(PointerScenarios, ADoubleClickOnAKeyLeavesNoLooseTile)
{
    ChildAtTheBoard child;
    const int before = child.state().tileSet.tileCount;
    // What a desktop delivers for a double click: the second press comes with a double click.
    const QPoint key = child.keyCentre('e');
    QTest::mousePress(child.view, Qt::LeftButton, {}, key);
    QTest::mouseRelease(child.view, Qt::LeftButton, {}, key);
    QTest::mousePress(child.view, Qt::LeftButton, {}, key);
    QTest::mouseDClick(child.view, Qt::LeftButton, {}, key);
    QTest::mouseRelease(child.view, Qt::LeftButton, {}, key);
    // Both letters were let go on the keyboard: thrown away, none left lying on the key.
    EXPECT_EQ(child.state().tileSet.tileCount, before);
    EXPECT_EQ(child.state().tileSet.grabbedTile, -1);
}

} // namespace
