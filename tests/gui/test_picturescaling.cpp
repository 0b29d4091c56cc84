// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace
{

// The real view on the generated assets, after the deferred start-up, in a window of `window`
// client pixels (a maximised frame on that screen).
struct ViewAtSize : ViewFixture {
    explicit ViewAtSize(QSize window, ViewOptions options = {.startupMs = 700})
        : ViewFixture(std::move(options))
    {
        view->resize(window);
        QApplication::processEvents();
    }
    QPoint shown(QPoint scene) const { return view->pictureFit().windowPosition(scene); }
    QRgb pixelAt(QPoint scene) const { return screen().pixel(shown(scene)); }
    static QRgb colour(ColorRef ref) { return toQColor(ref).rgb(); }
};

const QSize windowSizes[] = {{1200, 840}, {1920, 1080}, {3840, 2160}, {2400, 2400}};

TEST(PictureScaling, ThePictureFillsTheWindowCentredOnTheBackground)
{
    for (const QSize window : windowSizes) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        ViewAtSize child(window);
        const ProgramState& state = child.state();
        const QSize picture = fittedClientSize(state);
        const double factor = child.view->pictureFit().factor;
        const double filled = std::max(picture.width() * factor / window.width(),
                                       picture.height() * factor / window.height());
        EXPECT_GE(filled, 0.95);
        EXPECT_LE(picture.width() * factor, window.width() + 0.5);
        EXPECT_LE(picture.height() * factor, window.height() + 0.5);
        // Drawn where the fit says: the board's corner cells, the keyboard's panel around a key,
        // and the background beyond the board's last cell.
        const QImage screen = child.screen();
        ASSERT_EQ(screen.size(), window);
        const QRgb cell = child.colour(state.palette.cellColour);
        EXPECT_EQ(child.pixelAt(cellRect(state.board, 0, 0).center()), cell);
        const QRect lastCell =
            cellRect(state.board, state.board.cellsPerLine - 1, state.board.lineCount - 1);
        EXPECT_EQ(child.pixelAt(lastCell.center()), cell);
        EXPECT_EQ(child.pixelAt(lastCell.center() + QPoint(lastCell.width() * 2, 0)),
                  child.colour(state.palette.backgroundColour));
        const Tile& key = state.tileSet.tiles[0];
        EXPECT_EQ(child.pixelAt(QPoint(key.x - 2, key.y + key.height / 2)),
                  child.colour(state.palette.keyboardPanelColour));
        // The icons follow the window's right edge.
        const QPoint quit = child.iconCentre(CommandIcon::Quit);
        EXPECT_GT(quit.x(), window.width() - 30 * factor);
        EXPECT_LT(quit.y(), 30 * factor);
    }
}

// The child drags where the letters are shown: press, moves and release arrive in window pixels.
TEST(PictureScaling, ADragLandsInTheCellShownUnderThePointer)
{
    for (const QSize window : windowSizes) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        ViewAtSize child(window);
        const char* word = "chat";
        for (int letter = 0; letter < 4; ++letter) {
            const QPoint from = child.shown(keyCentre(child.state(), word[letter]));
            // Off the cell's centre, as a hand lands, yet inside the cell as shown.
            const QRect cell = cellRect(child.state().board, 3 + letter, 1);
            const QPoint to = child.shown(cell.topLeft() + QPoint(cell.width() - 3, 3));
            QTest::mousePress(child.view, Qt::LeftButton, {}, from);
            QTest::mouseMove(child.view, (from + to) / 2);
            QTest::mouseMove(child.view, to);
            QTest::mouseRelease(child.view, Qt::LeftButton, {}, to);
        }
        expectBoardInvariants(child.state());
        EXPECT_EQ(boardLine(child.state(), 1).substr(3, 4), "chat");
    }
}

// The bubble names the icon under the pointer, by the pointer where the scaled icon is shown.
TEST(PictureScaling, HoveringAScaledIconNamesIt)
{
    ViewAtSize child({3840, 2160}, {.startupMs = 700, .realBubble = true});
    const QPoint quit = child.iconCentre(CommandIcon::Quit);
    QTest::mouseMove(child.view, quit);
    child.timers->advance(1000);
    ASSERT_TRUE(child.bubble && child.bubble->isVisible());
    EXPECT_TRUE(child.bubble->shownText().contains(QStringLiteral("Quitter Lexi-Bloc")));
    const QRect bubble(child.view->mapFromGlobal(child.bubble->pos()), child.bubble->size());
    EXPECT_LE(bubble.right(), child.view->width());
    EXPECT_FALSE(bubble.contains(quit)) << "the bubble covers the pointer";
    EXPECT_LT((bubble.center() - quit).manhattanLength(), 400) << "the bubble is far from the icon";
}

} // namespace
