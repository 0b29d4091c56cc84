// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPainter>

namespace
{

// One opaque colour throughout, for the checks that look only at sizes.
QImage solid(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(RenderPicture, ScaledSizesAreTruncated)
{
    struct Case {
        QSize natural;
        double factor;
        QSize expected;
    };
    // Rounding would give other sizes: 930 × 0.875 is 813.75 and must give 813, and 3 × 0.2 is 0.6
    // and must give 0, which leaves no picture at all.
    const Case cases[] = {
        {{930, 320}, 0.5, {465, 160}},   {{930, 320}, 0.625, {581, 200}},
        {{930, 320}, 0.875, {813, 280}}, {{930, 320}, 1.0, {930, 320}},
        {{72, 72}, 0.67, {48, 48}},      {{72, 72}, 0.625, {45, 45}},
        {{3, 3}, 0.2, {0, 0}},
    };
    for (const Case& c : cases) {
        const QImage rendered = platform::renderPictureScaled(
            solid(c.natural.width(), c.natural.height(), Qt::red), c.factor);
        const QSize size = rendered.isNull() ? QSize(0, 0) : rendered.size();
        EXPECT_EQ(size, c.expected)
            << c.natural.width() << "x" << c.natural.height() << " * " << c.factor;
    }
    EXPECT_TRUE(platform::renderPictureScaled(QImage(), 1.0).isNull());
}

TEST(RenderPicture, FittedFollowsTheBoxThenTheZoom)
{
    struct Case {
        QSize natural;
        int boxWidth;
        int boxHeight;
        float zoom;
        QSize expected;
    };
    // The smaller of the two ratios decides: for 800 × 600 it is 400 / 600 against 600 / 800, so
    // 533 × 400. The zoom comes afterwards and may pass the box: 1200 × 400 fits as 600 × 200, and
    // 1.5 makes it 900 × 300.
    const Case cases[] = {
        {{800, 600}, 600, 400, 1.0F, {533, 400}}, // the puzzle's worked example
        {{800, 600}, 600, 400, 0.4F, {213, 160}}, // its model thumbnail
        {{300, 400}, 600, 400, 1.0F, {300, 400}}, // portrait: the height decides
        {{150, 100}, 600, 400, 1.0F, {600, 400}}, // small pictures are enlarged
        {{1200, 400}, 600, 400, 1.5F, {900, 300}},
        {{1, 10000}, 600, 400, 1.0F, {0, 400}}, // too thin to show: no bitmap
    };
    for (const Case& c : cases) {
        // A size that no fitting gives, so a call that forgot to set it would be noticed.
        QSize lastFittedSize(-1, -1);
        const QImage fitted =
            platform::renderPictureFitted(solid(c.natural.width(), c.natural.height(), Qt::blue),
                                          c.boxWidth, c.boxHeight, c.zoom, lastFittedSize);
        EXPECT_EQ(lastFittedSize, c.expected) << c.natural.width() << "x" << c.natural.height();
        // A size is empty as soon as one side is 0. The thin picture thus reports 0 × 400 above
        // but comes back null.
        EXPECT_EQ(fitted.isNull() ? QSize(0, 0) : fitted.size(),
                  c.expected.isEmpty() ? QSize(0, 0) : c.expected);
    }
    // An old size must not survive a call without a picture: it is set back to 0 × 0.
    QSize lastFittedSize(5, 5);
    EXPECT_TRUE(platform::renderPictureFitted(QImage(), 600, 400, 1.0F, lastFittedSize).isNull());
    EXPECT_EQ(lastFittedSize, QSize(0, 0));
}

TEST(RenderPicture, TransparentPartsComeOutWhite)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    // Qt's transparent is black with an alpha of 0, so merely dropping the alpha would turn these
    // pixels black. They have to be laid over white.
    picture.fill(Qt::transparent);
    picture.setPixelColor(0, 0, Qt::black);
    // Drawn at its own size, so that scaling does not blend the one black pixel with its
    // neighbours.
    const QImage rendered = platform::renderPicture(picture, 10, 10);
    EXPECT_EQ(rendered.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(rendered.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_FALSE(rendered.hasAlphaChannel());
}

// Reducing a one-pixel checkerboard must average it to grey: a nearest-pixel reduction would
// keep pure black and white pixels, which is what makes letters jagged at in-between zooms.
TEST(RenderPicture, ReductionAveragesThePixels)
{
    QImage checker(80, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            checker.setPixelColor(x, y, (x + y) % 2 == 0 ? Qt::black : Qt::white);
        }
    }
    // 80 × 0.625 gives 50 pixels a side, so the points looked at must stay below 50. Each new
    // pixel covers 1.6 old ones, and so always a mixture of black and white.
    const QImage reduced = platform::renderPictureScaled(checker, 0.625);
    for (const QPoint at : {QPoint(10, 10), QPoint(25, 31), QPoint(40, 7)}) {
        const int grey = qGray(reduced.pixel(at));
        // The bounds are wide because the share of black and white varies from pixel to pixel;
        // they only shut out values near pure black or white.
        EXPECT_GT(grey, 60) << at.x() << "," << at.y();
        EXPECT_LT(grey, 195) << at.x() << "," << at.y();
    }
}

TEST(DecodePicture, ReadsWhateverFormatTheContentIs)
{
    TempFolder folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, format));
        // The extension lies on purpose: pictures renamed by users still open.
        folder.write("picture.gif", bytes.toStdString());
        const QImage decoded = platform::decodePictureFile(folder.path() / "picture.gif");
        // Only the size is compared, as JPG does not keep colours exactly.
        EXPECT_EQ(platform::pictureNaturalSize(decoded), QSize(40, 30)) << format;
    }
}

TEST(DecodePicture, NoPictureForMissingEmptyOrBrokenFiles)
{
    TempFolder folder;
    folder.write("empty.bmp", "");
    folder.write("text.jpg", "Ceci n'est pas une image.\r\n");
    // The length is given because the text holds zero bytes: without it the string would end after
    // three characters. Six bytes stop well inside the header of a BMP file.
    folder.write("cut.bmp", std::string("BM\x36\x00\x00\x00", 6));
    // "missing.bmp" was never written, so a file that cannot be opened must give the same null
    // picture as one that cannot be decoded.
    for (const char* name : {"missing.bmp", "empty.bmp", "text.jpg", "cut.bmp"}) {
        const QImage decoded = platform::decodePictureFile(folder.path() / name);
        EXPECT_TRUE(decoded.isNull()) << name;
        EXPECT_EQ(platform::pictureNaturalSize(decoded), QSize(0, 0)) << name;
    }
}

} // namespace
