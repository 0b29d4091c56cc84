// SPDX-License-Identifier: GPL-3.0-or-later
// Run with QT_SCALE_FACTOR=2: two device pixels to each of the window's pixels, as on a
// high-density screen.
#include "puzzle/puzzlemodel.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>

namespace
{

// Pixels of `picture` within `area` (device pixels) that are neither the background nor the
// text's black: the smoothed pixels along the letters' edges.
int smoothedPixels(const QImage& picture, const QRect& area, QRgb background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != background && qGray(pixel) > 40) {
                ++count;
            }
        }
    }
    return count;
}

// The puzzle's count of placed pieces, the one text the screen draws from the typeface, is drawn
// at device pixels: its letters' edges have no more smoothed pixels than the same text drawn
// straight onto a picture of that density.
TEST(CrispScreen, TextIsDrawnAtDevicePixels)
{
    ViewFixture child({.startupMs = 700});
    ASSERT_EQ(child.view->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    child.click(CommandIcon::ModulePuzzle);
    child.state().puzzle.piecesPlaced = 3;
    child.view->update();
    QApplication::processEvents();
    const QImage screen = child.screen();
    ASSERT_EQ(screen.size(), child.view->size() * 2);

    const QRect status(puzzleOrigin.x(), 50, 1000, puzzleOrigin.y() - 55);
    const QRgb background = toQColor(child.state().palette.backgroundColour).rgb();
    QImage crisp(child.view->size() * 2, QImage::Format_RGB32);
    crisp.setDevicePixelRatio(2.0);
    crisp.fill(background);
    {
        QPainter painter(&crisp);
        painter.setPen(Qt::black);
        painter.drawText(status, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral(" 3 pièces placées dont 0 avec aide "));
    }
    const QRect devicePixels(status.topLeft() * 2, status.size() * 2);
    const int expected = smoothedPixels(crisp, devicePixels, background);
    ASSERT_GT(expected, 0) << "no text drawn";
    EXPECT_LE(smoothedPixels(screen, devicePixels, background), expected);
}

} // namespace
