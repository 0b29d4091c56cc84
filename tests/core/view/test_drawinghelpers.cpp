// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/drawinghelpers.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace
{

// Each pixel holds its own coordinates, so a misplaced pixel shows where it came from.
QImage numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (2, 1) becomes (20, 10, 0). A channel holds at most 255, so coordinates above
            // 25 would wrap and no longer be unique.
            image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
        }
    }
    return image;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(DrawingHelpers, QuarterTurnIsCounterClockwise)
{
    // Unequal sides make a missing swap of width and height show up in the size check.
    const QImage source = numbered(3, 2);
    const QImage turned = rotateBitmapQuarter(source);
    ASSERT_EQ(turned.size(), QSize(2, 3));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Source column x ends in row 2 - x and source row y in column y, so the top right
            // pixel (2, 0) moves to the top left.
            EXPECT_EQ(turned.pixel(y, 3 - 1 - x), source.pixel(x, y)) << x << "," << y;
        }
    }
    // The picture is already turned once; three more turns complete the circle and must restore
    // every pixel.
    EXPECT_EQ(rotateBitmapQuarter(rotateBitmapQuarter(rotateBitmapQuarter(turned))), source);
    EXPECT_TRUE(rotateBitmapQuarter(QImage()).isNull());
}

TEST(DrawingHelpers, CentredPictureLargerThanItsPlaceIsCutNotScaled)
{
    QImage target = blank(20, 20);
    QPainter painter(&target);
    const QRect covered = drawBitmapCentred(painter, numbered(8, 4), QRect(2, 2, 4, 8));
    // Painting is finished before the target's pixels are read.
    painter.end();
    // 8 x 4 into 4 wide: 4 x 2, centred in 2..6 x 2..10.
    EXPECT_EQ(covered, QRect(2, 5, 4, 2));
    EXPECT_EQ(target.pixel(2, 5), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(5, 6), qRgb(30, 10, 0)); // the source's (3, 1): cut, not scaled
    EXPECT_EQ(target.pixel(2, 4), qRgb(255, 255, 255));
}

TEST(DrawingHelpers, CentredSmallPictureKeepsItsSize)
{
    QImage target = blank(20, 20);
    QPainter painter(&target);
    // Margins are half of what is left over: (10 - 4) / 2 = 3 across and (10 - 2) / 2 = 4 down.
    EXPECT_EQ(drawBitmapCentred(painter, numbered(4, 2), QRect(0, 0, 10, 10)), QRect(3, 4, 4, 2));
    EXPECT_TRUE(drawBitmapCentred(painter, QImage(), QRect(0, 0, 10, 10)).isNull());
}

TEST(DrawingHelpers, StretchedPictureFillsTheFittedAreaLessOnePixel)
{
    QImage target = blank(20, 20);
    QPainter painter(&target);
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QRect covered = stretchBitmapCentred(painter, red, QRect(0, 0, 10, 10));
    painter.end();
    // A picture smaller than its place is not enlarged: 2 x 2 stays so, at offset (10 - 2) / 2 =
    // 4.
    EXPECT_EQ(covered, QRect(4, 4, 2, 2));

    QImage big = blank(20, 20);
    QPainter bigPainter(&big);
    QImage large(40, 40, QImage::Format_RGB32);
    large.fill(Qt::red);
    // The returned rectangle is the whole fitted area, although the corner pixels (0, 0) and (9,
    // 9) stay white and red begins one pixel further in.
    EXPECT_EQ(stretchBitmapCentred(bigPainter, large, QRect(0, 0, 10, 10)), QRect(0, 0, 10, 10));
    bigPainter.end();
    EXPECT_EQ(big.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(big.pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(big.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(big.pixel(9, 9), qRgb(255, 255, 255));
}

TEST(DrawingHelpers, RaisedCellHasALightTopLeftAndAShadowedBottomRight)
{
    QImage target = blank(10, 10);
    // On black, both the light and the shadow lines stand out, and the middle pixel shows that the
    // edge does not fill its rectangle.
    target.fill(Qt::black);
    QPainter painter(&target);
    drawEdge(painter, QRect(0, 0, 10, 10), Edge::RaisedInner);
    painter.end();
    EXPECT_EQ(target.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(5, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(9, 5), qRgb(160, 160, 160));
    EXPECT_EQ(target.pixel(5, 9), qRgb(160, 160, 160));
    EXPECT_EQ(target.pixel(5, 5), qRgb(0, 0, 0));
}

} // namespace
