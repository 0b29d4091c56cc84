// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace
{

// The real frame and view with the generated assets, not yet shown; the program's own files in
// a scratch folder that holds a saved French board.
struct StartedFrame : ViewFixture {
    StartedFrame()
        : ViewFixture({.files = {{"defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat\r\n[lit]"}},
                       .inFrame = true,
                       .shown = false})
    {
    }

    // One fixed format makes pixel values comparable, and QImage equality also needs both images
    // in the same format.
    QImage screen() const { return ViewFixture::screen().convertToFormat(QImage::Format_RGB32); }
    static QRgb colour(ColorRef colour) { return toQColor(colour).rgb(); }
};

TEST(ViewDrawing, StartsOnTheFrenchScreenWithTheSavedBoard)
{
    StartedFrame started;
    started.frame->show();
    const ProgramState& state = started.state();
    // The 41 keys come first, then 4 tiles for "chat" and 3 for "lit"; the brackets make no tile.
    ASSERT_EQ(state.tileSet.tileCount, 41 + 7);
    const QImage screen = started.screen();
    const QRect firstCell = cellRect(state.board, 0, 0);
    // A key cap, not the empty cell.
    EXPECT_NE(screen.pixel(firstCell.center()), started.colour(state.palette.cellColour));
    EXPECT_EQ(screen.pixel(cellRect(state.board, 10, 0).center()),
              started.colour(state.palette.cellColour));
    EXPECT_EQ(screen.pixel(cellRect(state.board, 0, 1).topLeft()), qRgb(0, 0, 255)); // hidden "l"
    const Tile& key = state.tileSet.tiles[0];
    EXPECT_NE(screen.pixel(key.x + key.width / 2, key.y + key.height / 2),
              started.colour(state.palette.keyboardPanelColour));
    EXPECT_EQ(screen.pixel(5, 5), started.colour(state.palette.backgroundColour));
}

TEST(ViewDrawing, DeferredStartupFitsTheFrameToTheBoard)
{
    StartedFrame started;
    started.frame->show();
    // The frame is fitted on the deferred start-up tick, due at 600 ms.
    started.timers->advance(600);
    EXPECT_EQ(started.frame->size(), QSize(1200, 840));
}

TEST(ViewDrawing, MaximisedFrameIsNeverResized)
{
    StartedFrame started;
    started.frame->showMaximized();
    // Lets the maximised size arrive before it is noted as the one to keep.
    QApplication::processEvents();
    const QSize maximised = started.frame->size();
    started.timers->advance(600);
    EXPECT_TRUE(started.frame->isMaximized());
    EXPECT_EQ(started.frame->size(), maximised);
}

// A window taller than the picture shows it larger, filling the height; the scene widens to the
// window's shape, so the board and keyboard are centred in it.
TEST(ViewDrawing, ResizingRecentresAndRepaintsEverything)
{
    StartedFrame started;
    started.frame->show();
    started.frame->resize(1600, 1000);
    QApplication::processEvents();
    const ProgramState& state = started.state();
    const PictureFit& fit = started.view->pictureFit();
    EXPECT_DOUBLE_EQ(fit.factor, 1000.0 / 840.0);
    const int sceneWidth = state.board.clientSize.width();
    EXPECT_EQ(sceneWidth, 1344);
    EXPECT_EQ(state.board.boardOrigin.x(), (sceneWidth - 22 * 40) / 2);
    EXPECT_EQ(state.keyboard.keyboardOrigin.x(), (sceneWidth - 517) / 2);
    EXPECT_EQ(state.tileSet.tiles[41].x, state.board.boardOrigin.x());
    const QImage screen = started.screen();
    ASSERT_EQ(screen.size(), QSize(1600, 1000));
    EXPECT_EQ(screen.pixel(1595, 995), started.colour(state.palette.backgroundColour));
    EXPECT_EQ(screen.pixel(fit.windowPosition(cellRect(state.board, 21, 5).center())),
              started.colour(state.palette.cellColour));
}

// Each paint draws only the region the program asked for; what the paints leave after a drag,
// a drop, a pressed icon and tiles spinning home is the whole scene drawn afresh.
TEST(ViewDrawing, PaintingOnlyWhatChangedLeavesTheWholeScene)
{
    StartedFrame started;
    started.frame->show();
    started.frame->resize(1920, 1080);
    QApplication::processEvents();
    CLexiBlocView& view = *started.view;
    const Tile& key = started.state().tileSet.tiles[0];
    const QPoint from(key.x + key.width / 2, key.y + key.height / 2);
    const QPoint to = cellRect(started.state().board, 6, 2).center();
    view.OnLButtonDown(from);
    // Events are processed after each action so that it gets a paint of its own. Otherwise Qt
    // would merge the update regions into one larger paint, and leftovers from small ones could go
    // unseen.
    QApplication::processEvents();
    for (int step = 1; step <= 10; ++step) {
        // Step 10 lands exactly on the target cell.
        view.OnMouseMove(from + (to - from) * step / 10);
        QApplication::processEvents();
    }
    view.OnLButtonUp(to);
    QApplication::processEvents();
    // The 7 saved tiles and the one just dragged from the keyboard.
    ASSERT_EQ(started.state().tileSet.tileCount, 41 + 8);
    const QPoint bin =
        started.state().commandBar.iconRects[static_cast<size_t>(CommandIcon::ClearAll)].center();
    view.OnLButtonDown(bin);
    view.OnLButtonUp(bin);
    // Six ticks make 300 ms, which leaves the tiles in mid-flight.
    for (int tick = 0; tick < 6; ++tick) {
        started.timers->advance(50);
        QApplication::processEvents();
    }
    ASSERT_EQ(started.state().exercise.clearPending, 1) << "tiles still on their way home";
    // A deep copy, taken before screen() is called, so that no later drawing can alter what the
    // partial paints left.
    const QImage painted = view.paintedScene().copy();
    EXPECT_TRUE(painted == started.screen());
}

} // namespace
