// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/effectimage.h"

#include "support/goldenimage.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The C standard's example generator and a clock that moves 50 ms per reading: every frame
// replays exactly, whatever generator the product uses.
EffectSources replayedSources(std::int64_t startMs = 100000)
{
    auto state = std::make_shared<std::uint32_t>(1);
    auto clock = std::make_shared<std::int64_t>(startMs);
    return {
        [state] {
            *state = *state * 1103515245U + 12345U;
            return static_cast<int>((*state >> 16) & 0x7FFFU);
        },
        [clock] {
            const std::int64_t now = *clock;
            *clock += 50;
            return now;
        },
        [state](unsigned seed) { *state = seed; },
    };
}

// Draws that repeat a fixed cycle of values, to see which draw moves what.
EffectSources scriptedDraws(std::vector<int> cycle)
{
    auto next = std::make_shared<std::size_t>(0);
    EffectSources sources = replayedSources();
    sources.random = [next, cycle] { return cycle[(*next)++ % cycle.size()]; };
    return sources;
}

// Sky, grass, a sun, a house and a chequered patch: edges in every direction, flat areas and
// fine texture. Drawn without antialiasing or text, so it does not depend on fonts.
QImage testPicture()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(110, 170, 230));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.fillRect(0, 65, 200, 35, QColor(60, 150, 50));
    painter.setBrush(QColor(250, 210, 40));
    painter.drawEllipse(150, 8, 32, 32);
    painter.fillRect(30, 40, 50, 40, QColor(220, 120, 60));
    painter.fillRect(48, 58, 14, 22, QColor(90, 50, 20));
    painter.setBrush(QColor(150, 30, 30));
    painter.drawPolygon(QPolygon({QPoint(25, 40), QPoint(55, 15), QPoint(85, 40)}));
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 10; ++col) {
            const bool dark = (row + col) % 2 == 0;
            painter.fillRect(100 + col * 4, 70 + row * 4, 4, 4,
                             dark ? QColor(20, 20, 20) : QColor(240, 240, 240));
        }
    }
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    painter.drawLine(5, 95, 60, 62);
    return picture;
}

// Pixel values that tell where they came from: red the column, green the row.
QImage coordinatePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x, y, 77));
        }
    }
    return picture;
}

EffectImage loaded(const QImage& picture, EffectSources sources = replayedSources())
{
    EffectImage image(std::move(sources));
    image.loadFromBitmap(picture);
    return image;
}

} // namespace

TEST(EffectImage, FirePaletteRunsFromBlackThroughRedOrangeAndYellowToWhite)
{
    struct Case {
        int index;
        QRgb colour;
    };
    const std::vector<Case> cases = {
        {0, qRgb(0, 0, 0)},        {32, qRgb(153, 38, 0)},     {64, qRgb(255, 127, 1)},
        {96, qRgb(255, 215, 105)}, {128, qRgb(255, 255, 255)}, {255, qRgb(255, 255, 255)},
    };
    const std::array<std::uint32_t, 256> palette = EffectImage::makeFirePalette();
    for (const Case& c : cases) {
        EXPECT_EQ(palette[static_cast<std::size_t>(c.index)], c.colour & 0x00FFFFFFU)
            << "heat " << c.index;
    }
    // Without saturation every hue is the grey of the intensity (127.5, truncated).
    EXPECT_EQ(EffectImage::ihsToRgb(0.0f, 0.0f, 50.0f), 0x007F7F7FU);
    EXPECT_EQ(EffectImage::ihsToRgb(250.0f, 0.0f, 50.0f), 0x007F7F7FU);
}

TEST(EffectImage, InvertingTwiceRestoresEveryPixel)
{
    const QImage picture = testPicture();
    EffectImage image = loaded(picture);
    image.invertColours();
    const QImage inverted = image.toImage();
    EXPECT_EQ(inverted.pixel(160, 20), qRgb(255 - 250, 255 - 210, 255 - 40)); // the sun
    image.invertColours();
    EXPECT_EQ(image.toImage(), picture);
}

TEST(EffectImage, EmbossTurnsAFlatPictureMidGrey)
{
    for (const QSize size : {QSize(1, 1), QSize(7, 5)}) {
        for (const QRgb colour :
             {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(12, 200, 77)}) {
            QImage flat(size, QImage::Format_RGB32);
            flat.fill(colour);
            EffectImage image = loaded(flat);
            image.emboss();
            QImage grey(size, QImage::Format_RGB32);
            grey.fill(qRgb(127, 127, 127));
            EXPECT_EQ(image.toImage(), grey) << QColor(colour).name().toStdString();
        }
    }
}

TEST(EffectImage, EmbossLightsEdgesFromTheLowerLeft)
{
    // An 8 x 8 picture, bright on one side of a line between rows (or columns) 3 and 4: the two
    // pixels across the line turn light when the bright side faces the lower left, dark when
    // it faces the upper right; everything else is flat grey.
    struct Case {
        const char* brightSide;
        bool horizontalLine;
        bool brightFirst; // rows 0-3 (top) or columns 0-3 (left) bright
        int seamGrey;
    };
    const std::vector<Case> cases = {
        {"below", true, false, 254},
        {"above", true, true, 0},
        {"left", false, true, 254},
        {"right", false, false, 0},
    };
    for (const Case& c : cases) {
        QImage picture(8, 8, QImage::Format_RGB32);
        QImage expected(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int along = c.horizontalLine ? y : x;
                picture.setPixel(
                    x, y, (along < 4) == c.brightFirst ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                const int grey = along == 3 || along == 4 ? c.seamGrey : 127;
                expected.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
        EffectImage image = loaded(picture);
        image.emboss();
        EXPECT_EQ(imageDifferences(image.toImage(), expected, 0), "") << "bright " << c.brightSide;
    }
}

TEST(EffectImage, DiffuseKeepsPixelsWithinHalfTheSpreadAndStillAlongShortSides)
{
    // A side shorter than 6 leaves a spread of 1 (half the side less one, at least 1): nothing
    // moves along it.
    struct Case {
        int width;
        int height;
        bool columnsMove;
        bool rowsMove;
    };
    const std::vector<Case> cases = {
        {3, 3, false, false}, {3, 40, false, true}, {40, 3, true, false},
        {5, 40, false, true}, {6, 40, true, true},  {200, 100, true, true},
    };
    for (const Case& c : cases) {
        EffectImage image = loaded(coordinatePicture(c.width, c.height));
        image.diffuse(8, 8);
        const QImage trembled = image.toImage();
        bool columnMoved = false;
        bool rowMoved = false;
        int farthest = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const QRgb from = trembled.pixel(x, y);
                columnMoved |= qRed(from) != x;
                rowMoved |= qGreen(from) != y;
                farthest =
                    std::max({farthest, std::abs(qRed(from) - x), std::abs(qGreen(from) - y)});
            }
        }
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(columnMoved, c.columnsMove) << what;
        EXPECT_EQ(rowMoved, c.rowsMove) << what;
        EXPECT_LE(farthest, 4) << what; // spread 8: offsets -4 … +3
    }
}

TEST(EffectImage, DiffuseWalksTheRowsFromTheBottomAndDrawsTheRowFirst)
{
    // Each pixel draws 0 (row offset -4) then 7 (column offset +3). Walking from the bottom
    // row, a pixel's last writer is the later step four rows higher, which brings the pixel
    // from three columns to the left and four rows above.
    const QImage picture = coordinatePicture(40, 30);
    EffectImage image = loaded(picture, scriptedDraws({0, 7}));
    image.diffuse(8, 8);
    const QImage trembled = image.toImage();
    for (int y = 4; y < 29; ++y) {
        for (int x = 3; x < 39; ++x) {
            ASSERT_EQ(trembled.pixel(x, y), picture.pixel(x - 3, y - 4)) << x << ", " << y;
        }
    }
}

namespace
{

QImage fireFrame(int decay, bool smooth = true, const QImage& picture = testPicture(),
                 int frames = 3)
{
    EffectImage image = loaded(picture);
    image.initFire();
    for (int frame = 0; frame < frames; ++frame) {
        image.stepFire(smooth, 10, decay);
    }
    return image.toImage();
}

} // namespace

TEST(EffectImage, FireDecayIsHeldBetween4And128)
{
    struct Case {
        int decay;
        int behavesLike;
    };
    for (const Case c : {Case{1000, 128}, Case{129, 128}, Case{2, 4}, Case{-7, 4}}) {
        EXPECT_EQ(fireFrame(c.decay), fireFrame(c.behavesLike)) << "decay " << c.decay;
    }
    EXPECT_NE(fireFrame(4), fireFrame(128));
    EXPECT_NE(fireFrame(4), fireFrame(5));
}

TEST(EffectImage, FlamesRiseFromTheBottomEdge)
{
    QImage night(30, 64, QImage::Format_RGB32);
    night.fill(qRgb(0, 0, 40));
    for (const bool smooth : {true, false}) {
        // Ten passes, each lifting the heat at most three rows above the random bottom row
        // (which itself shows the heat of the top rows, wrapped round).
        const QImage burning = fireFrame(128, smooth, night, 1);
        EXPECT_EQ(burning.copy(0, 0, 30, 32), night.copy(0, 0, 30, 32)) << smooth;
        int lit = 0;
        for (int x = 0; x < 30; ++x) {
            lit += burning.pixel(x, 61) != night.pixel(x, 61) ? 1 : 0;
        }
        EXPECT_GT(lit, 20) << smooth;
    }
}

namespace
{

QImage waterFrame(QPoint stone, int radius = 4)
{
    EffectImage image = loaded(testPicture());
    image.initWater();
    image.dropStone(stone.x(), stone.y(), radius, 500);
    image.stepWater(3);
    return image.toImage();
}

} // namespace

TEST(EffectImage, StonesAreMovedOffTheOuterBorder)
{
    struct Case {
        QPoint dropped;
        QPoint actsAt;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 1}},
        {{-50, 1000}, {1, 98}},
        {{260, -1}, {198, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(waterFrame(c.dropped), waterFrame(c.actsAt))
            << c.dropped.x() << ", " << c.dropped.y();
    }
    EXPECT_NE(waterFrame({1, 1}), waterFrame({2, 2}));
}

TEST(EffectImage, WaterRipplesInsideTheBorderOnly)
{
    const QImage picture = testPicture();
    EffectImage calm = loaded(picture);
    calm.initWater();
    calm.stepWater(5);
    EXPECT_EQ(calm.toImage(), picture);

    // A stone wider than the picture raises every inner cell, and costs no more than that.
    EffectImage flooded = loaded(picture);
    flooded.initWater();
    flooded.dropStone(100, 50, 1 << 30, 500);
    flooded.stepWater(5);
    const QImage frame = flooded.toImage();
    EXPECT_NE(frame, picture);
    for (int x = 0; x < 200; ++x) {
        ASSERT_EQ(frame.pixel(x, 0), picture.pixel(x, 0)) << x;
        ASSERT_EQ(frame.pixel(x, 99), picture.pixel(x, 99)) << x;
    }
    for (int y = 0; y < 100; ++y) {
        ASSERT_EQ(frame.pixel(0, y), picture.pixel(0, y)) << y;
        ASSERT_EQ(frame.pixel(199, y), picture.pixel(199, y)) << y;
    }
}

namespace
{

// The noise is seeded with the first clock reading (100000); the frame follows the second, 50 ms
// later plus `jump`.
QImage mistFrame(std::int64_t jump, int divisorX = 1, int threads = 1)
{
    EffectSources sources = replayedSources();
    auto readings = std::make_shared<int>(0);
    sources.milliseconds = [readings, jump]() -> std::int64_t {
        return (*readings)++ == 0 ? 100000 : 100050 + jump;
    };
    EffectImage image = loaded(testPicture(), std::move(sources));
    image.setMistThreads(threads);
    image.initMist();
    image.stepMist(divisorX, 1, 1);
    return image.toImage();
}

} // namespace

TEST(EffectImage, MistDriftsWithTheClockAndRepeatsOverItsPeriod)
{
    const QImage frame = mistFrame(0);
    EXPECT_NE(frame, testPicture());
    EXPECT_EQ(mistFrame(0), frame);
    EXPECT_NE(mistFrame(40), frame);
    // The noise repeats every 24576 ms of drift: a clock of four weeks, or one before its zero,
    // gives the same mist, with every pixel of detail, as the first seconds.
    EXPECT_EQ(mistFrame(24576LL * 100000), frame);
    EXPECT_EQ(mistFrame(-24576LL * 10), frame);
    EXPECT_EQ(mistFrame(0, 0), frame); // a zero divisor drifts as 1 does
}

TEST(EffectImage, MistIsTheSameOnOneThreadOrMany)
{
    const QImage oneThread = mistFrame(0, 1, 1);
    EXPECT_EQ(mistFrame(0, 1, 3), oneThread);
    EXPECT_EQ(mistFrame(0, 1, 0), oneThread);
}

TEST(EffectImage, PicturesOfEightBitsOrFewerLoadNothing)
{
    QImage indexed = testPicture().convertToFormat(QImage::Format_Indexed8);
    const std::vector<QImage> refused = {
        QImage(),
        indexed,
        testPicture().convertToFormat(QImage::Format_Grayscale8),
        testPicture().convertToFormat(QImage::Format_Mono),
        testPicture().convertToFormat(QImage::Format_MonoLSB),
        testPicture().convertToFormat(QImage::Format_Alpha8),
    };
    for (const QImage& picture : refused) {
        EffectImage image = loaded(picture);
        EXPECT_TRUE(image.isNull()) << picture.format();
        image.invertColours();
        image.emboss();
        image.diffuse(8, 8);
        image.initFire();
        image.stepFire(true, 10, 100);
        image.initWater();
        image.dropStone(10, 10, 5, 500);
        image.stepWater(5);
        image.initMist();
        image.stepMist(1, 1, 1);
        EffectImage copy;
        copy.copyFrom(image);
        EXPECT_TRUE(image.isNull() && copy.isNull()) << picture.format();
        EXPECT_TRUE(image.toImage().isNull());

        QImage window(20, 20, QImage::Format_RGB32);
        window.fill(Qt::white);
        const QImage untouched = window;
        QPainter painter(&window);
        image.drawAt(painter, QPoint(2, 2));
        painter.end();
        EXPECT_EQ(window, untouched);

        // Nor does such a picture replace one already loaded.
        EffectImage kept = loaded(testPicture());
        kept.loadFromBitmap(picture);
        EXPECT_EQ(kept.toImage(), testPicture()) << picture.format();
    }
}

TEST(EffectImage, DeeperPicturesLoadWithTheirColours)
{
    // 16-bit pictures are scaled up to full 8-bit channels, so a capture of a 16-bit screen
    // keeps its brightness.
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
          QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_RGB16, QImage::Format_RGB555,
          QImage::Format_RGBX8888, QImage::Format_RGBX64}) {
        const QImage picture = testPicture().convertToFormat(format);
        EffectImage image = loaded(picture);
        ASSERT_FALSE(image.isNull()) << format;
        EXPECT_EQ(image.width(), 200);
        EXPECT_EQ(image.height(), 100);
        EXPECT_EQ(image.toImage(), picture.convertToFormat(QImage::Format_RGB32)) << format;
    }
    const QImage white16 = [] {
        QImage white(4, 4, QImage::Format_RGB16);
        white.fill(Qt::white);
        return white;
    }();
    EXPECT_EQ(loaded(white16).toImage().pixel(1, 1), qRgb(255, 255, 255));

    EffectImage copy;
    copy.copyFrom(loaded(testPicture()));
    EXPECT_EQ(copy.toImage(), testPicture());

    QImage window(240, 140, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    copy.drawAt(painter, QPoint(20, 30));
    painter.end();
    EXPECT_EQ(window.copy(20, 30, 200, 100), testPicture());
    EXPECT_EQ(window.pixel(19, 29), qRgb(0, 0, 0));
}

TEST(EffectImage, StepsWaitForTheirEffectToStartOnTheCurrentPicture)
{
    const QImage picture = testPicture();
    struct Case {
        const char* what;
        void (*run)(EffectImage&);
    };
    const std::vector<Case> cases = {
        {"fire", [](EffectImage& image) { image.stepFire(true, 10, 100); }},
        {"water",
         [](EffectImage& image) {
             image.dropStone(100, 50, 20, 500);
             image.stepWater(5);
         }},
        {"mist", [](EffectImage& image) { image.stepMist(1, 1, 1); }},
        {"fire on a new picture",
         [](EffectImage& image) {
             image.initFire();
             image.loadFromBitmap(testPicture().copy(0, 0, 50, 40));
             image.stepFire(true, 10, 100);
         }},
        {"water on a copied picture",
         [](EffectImage& image) {
             image.initWater();
             EffectImage other = loaded(testPicture().copy(0, 0, 50, 40));
             image.copyFrom(other);
             image.dropStone(20, 20, 10, 500);
             image.stepWater(5);
         }},
    };
    for (const Case& c : cases) {
        EffectImage image = loaded(picture);
        c.run(image);
        const QImage unchanged = image.width() == 200 ? picture : picture.copy(0, 0, 50, 40);
        EXPECT_EQ(image.toImage(), unchanged) << c.what;
    }
}

namespace
{

struct GoldenCase {
    const char* name;
    void (*run)(EffectImage&);
};

void PrintTo(const GoldenCase& golden, std::ostream* out)
{
    *out << golden.name;
}

class EffectGolden : public testing::TestWithParam<GoldenCase>
{
};

const GoldenCase goldenCases[] = {
    {"fire",
     [](EffectImage& image) {
         image.initFire();
         for (int frame = 0; frame < 4; ++frame) {
             image.stepFire(true, 10, 100);
         }
     }},
    {"water",
     [](EffectImage& image) {
         image.initWater();
         image.dropStone(100, 50, 20, 500);
         for (int frame = 0; frame < 5; ++frame) {
             image.stepWater(5);
         }
     }},
    {"mist",
     [](EffectImage& image) {
         image.initMist();
         image.stepMist(1, 1, 1);
     }},
    {"emboss", [](EffectImage& image) { image.emboss(); }},
    {"diffuse", [](EffectImage& image) { image.diffuse(8, 8); }},
    {"invert", [](EffectImage& image) { image.invertColours(); }},
};

} // namespace

TEST_P(EffectGolden, FrameMatchesTheCommittedPicture)
{
    EffectImage image = loaded(testPicture());
    GetParam().run(image);
    expectGolden(image.toImage(), QStringLiteral("effects"), QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(EffectImage, EffectGolden, testing::ValuesIn(goldenCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });
