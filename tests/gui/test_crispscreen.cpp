// SPDX-License-Identifier: GPL-3.0-or-later
// Run with QT_SCALE_FACTOR=2: two device pixels to each of the window's pixels, as on a
// high-density screen.
#include "board/boardoperations.h"
#include "puzzle/puzzlemodel.h"
#include "support/boardfixture.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"
#include "view/letterinks.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QTest>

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

// The smoothed pixels a row of `area` crosses, on average: those of a grey level between the
// row's darkest (the ink) and lightest (the paper), away from both.
double smoothedPerRow(const QImage& picture, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int darkest = 255;
        int lightest = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
            lightest = std::max(lightest, qGray(picture.pixel(x, y)));
        }
        const int margin = (lightest - darkest) / 4;
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            if (grey > darkest + margin && grey < lightest - margin) {
                ++count;
            }
        }
    }
    return static_cast<double>(count) / area.height();
}

// Across the stroke of an "l", on its key and on a tile, the letter's edges are as sharp in device
// pixels as its picture is at one to one, in the window's own size (the sheet of the larger zoom
// shown one to one) and maximised at 1920 x 1080, 3840 x 2160 device pixels, where the picture is
// enlarged 2.57 times and no sheet has that size: the letter is drawn from the typeface there.
TEST(CrispScreen, LettersKeepSharpEdges)
{
    for (const QSize window : {QSize(1200, 840), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        ViewFixture child({.startupMs = 700});
        ASSERT_EQ(child.view->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
        child.view->resize(window);
        QApplication::processEvents();
        const ProgramState& state = child.state();
        const PictureFit& fit = child.view->pictureFit();
        const QPoint keyAt = keyCentre(state, 'l');
        const QRect cell = cellRect(state.board, 4, 1);
        const QPoint from = fit.windowPosition(keyAt);
        const QPoint to = fit.windowPosition(cell.center());
        QTest::mousePress(child.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(child.view, (from + to) / 2);
        QTest::mouseMove(child.view, to);
        QTest::mouseRelease(child.view, Qt::LeftButton, {}, to);
        ASSERT_EQ(boardLine(state, 1).substr(4, 1), "l");
        const auto tileAt = [&state](QPoint point) {
            for (int index = state.tileSet.tileCount - 1; index >= 0; --index) {
                const Tile& tile = state.tileSet.tiles[static_cast<size_t>(index)];
                if (QRect(tile.x, tile.y, tile.width, tile.height).contains(point)) {
                    return tile;
                }
            }
            return Tile{};
        };
        const Tile key = tileAt(keyAt);
        const Tile placed = tileAt(cell.center());
        const KeyboardPictureChoice& choice = state.keys.picture;
        const KeyboardPictures& pictures = child.view->pictures().keyboard;
        const struct {
            const char* what;
            Tile tile;
            QImage atOneToOne;
        } cases[] = {
            {"key", key,
             pictures.letterSheet(choice.zoomIndex, choice.colourScheme, choice.variant)
                 .copy(key.sourceX, key.sourceY, key.width, key.height)},
            {"tile", placed, pictures.glyph(placed.glyph)},
        };
        // The middle of the picture, where only the letter's stroke is.
        const auto middle = [](const QRectF& picture) {
            return QRectF(picture.x() + picture.width() / 4, picture.y() + picture.height() / 3,
                          picture.width() / 2, picture.height() / 3)
                .toAlignedRect();
        };
        const QImage screen = child.screen();
        const double devicePixels = fit.factor * 2;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_FALSE(c.atOneToOne.isNull());
            const QRectF shown((fit.offset + QPointF(c.tile.x, c.tile.y) * fit.factor) * 2,
                               QSizeF(c.atOneToOne.size()) * devicePixels);
            EXPECT_LE(smoothedPerRow(screen, middle(shown)),
                      smoothedPerRow(c.atOneToOne, middle(c.atOneToOne.rect())));
        }
    }
}

// A placed letter drawn at its shown size keeps the reading aids' colour: "la" is one written
// syllable, red, where the keyboard's letters are blue.
TEST(CrispScreen, EnlargedTilesKeepTheirReadingColours)
{
    ViewFixture child({.files = {{"aides", "couleurs=1\n"}}, .startupMs = 700});
    child.view->resize(1920, 1080);
    QApplication::processEvents();
    const ProgramState& state = child.state();
    ASSERT_EQ(state.readingAids.colours, LetterColours::WrittenSyllables);
    const PictureFit& fit = child.view->pictureFit();
    for (const auto& [letter, col] : {std::pair{'l', 4}, std::pair{'a', 5}}) {
        const QPoint from = fit.windowPosition(keyCentre(state, letter));
        const QPoint to = fit.windowPosition(cellRect(state.board, col, 1).center());
        QTest::mousePress(child.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(child.view, to);
        QTest::mouseRelease(child.view, Qt::LeftButton, {}, to);
    }
    ASSERT_EQ(boardLine(state, 1).substr(4, 2), "la");
    const QImage screen = child.screen();
    for (const int col : {4, 5}) {
        SCOPED_TRACE(col);
        const QRect cell = cellRect(state.board, col, 1);
        const QRect shown(
            ((fit.offset + QPointF(cell.topLeft()) * fit.factor) * 2).toPoint(),
            (QSizeF(cell.size()) * fit.factor * 2).toSize());
        bool red = false;
        bool blue = false;
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x) {
                red = red || screen.pixel(x, y) == letterink::FirstSyllable.rgb();
                blue = blue || screen.pixel(x, y) == letterink::SecondSyllable.rgb();
            }
        }
        EXPECT_TRUE(red) << "the letter is not in the syllable's red";
        EXPECT_FALSE(blue) << "the keyboard's blue is left in the letter";
    }
}

// Pixels per row of `area` inside a ramp between two colours: a step up (or down) from the left
// neighbour and another the same way to the right one. A sharp edge has at most one, a stretched
// picture's edge one per pixel it was stretched over; the flat faces between have none.
double rampPixelsPerRow(const QImage& picture, const QRect& area)
{
    constexpr int Step = 12;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left() + 1; x < area.right(); ++x) {
            const int before = qGray(picture.pixel(x, y)) - qGray(picture.pixel(x - 1, y));
            const int after = qGray(picture.pixel(x + 1, y)) - qGray(picture.pixel(x, y));
            if (std::abs(before) > Step && std::abs(after) > Step && (before > 0) == (after > 0)) {
                ++count;
            }
        }
    }
    return static_cast<double>(count) / area.height();
}

// The command icons, maximised at 1920 x 1080 (3840 x 2160 device pixels, 2.57 times their
// pictures' size): drawn again at that size, their edges are as sharp as the pictures' at one to
// one, give or take where an edge falls on the pixel grid (up to 1.25 times as many ramp pixels
// here); the pictures stretched smooth every edge across two or three pixels (3 to 3.5 times).
TEST(CrispScreen, IconsKeepSharpEdges)
{
    ViewFixture child({.startupMs = 700});
    ASSERT_EQ(child.view->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    child.view->resize(1920, 1080);
    QApplication::processEvents();
    const PictureFit& fit = child.view->pictureFit();
    ASSERT_GT(fit.factor, 2.5 / 2);
    const QImage screen = child.screen();
    const struct {
        CommandIcon icon;
        IconPicture picture;
    } cases[] = {
        {CommandIcon::Quit, IconPicture::Quit},
        {CommandIcon::ReadAloud, IconPicture::ReadAloud},
        {CommandIcon::Config, IconPicture::Configuration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        const QImage& atOneToOne = child.view->pictures().commandIcons[c.picture];
        ASSERT_FALSE(atOneToOne.isNull());
        const QRect icon = child.state().commandBar.iconRects[static_cast<size_t>(c.icon)];
        const QRectF shown((fit.offset + QPointF(icon.topLeft()) * fit.factor) * 2,
                           QSizeF(atOneToOne.size()) * fit.factor * 2);
        EXPECT_LE(rampPixelsPerRow(screen, shown.adjusted(4, 4, -4, -4).toAlignedRect()),
                  1.5 * rampPixelsPerRow(atOneToOne, atOneToOne.rect().adjusted(2, 2, -2, -2)));
    }
}

} // namespace
