// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/goldenimage.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "view/drawinghelpers.h"
#include "view/printedpage.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

namespace
{

TEST(PrintedPage, TheScreenFillsThePageCentredWithItsProportions)
{
    const struct {
        QSize screen;
        QRect page;
        QRect placed;
    } cases[] = {
        // A wide screen on a landscape page: as high as the page, centred across.
        {{1200, 850}, {0, 0, 1123, 794}, {1, 0, 1120, 794}},
        // On a portrait page it meets the sides, centred down.
        {{1200, 850}, {0, 0, 794, 1123}, {0, 280, 794, 562}},
        // The printable area may start off the sheet's corner.
        {{400, 400}, {50, 20, 300, 100}, {150, 20, 100, 100}},
        // A small screen grows to the page.
        {{100, 50}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}},
        {{0, 0}, {0, 0, 1000, 1000}, {}},
    };
    for (const auto& fit : cases) {
        EXPECT_EQ(fittedOnPage(fit.screen, fit.page), fit.placed)
            << fit.screen.width() << "x" << fit.screen.height();
    }
    EXPECT_EQ(bestOrientation({1200, 850}), QPageLayout::Landscape);
    EXPECT_EQ(bestOrientation({600, 900}), QPageLayout::Portrait);
}

// The printable area of an A4 sheet turned to landscape, at a resolution small enough for a
// committed picture.
QImage landscapeSheet()
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QImage sheet(layout.paintRectPixels(40).size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

// The page as printing lays it out, from the program's own frame: "chat" on the board, on white
// paper or on the screen's background.
TEST(PrintedPage, GoldenPagesOnWhiteAndOnTheScreensBackground)
{
    TempFolder data;
    data.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat");
    TestProgram test(data.path());
    test.program->start();
    test.timers->advance(600);
    const ProgramState& state = test.program->state();

    for (const bool screenBackground : {false, true}) {
        SCOPED_TRACE(screenBackground ? "background" : "white");
        QImage frame(state.board.clientSize, QImage::Format_RGB32);
        {
            QPainter scene(&frame);
            test.program->drawPrintedFrame(scene, screenBackground);
        }
        const QRgb corner = frame.pixel(frame.width() - 2, frame.height() - 2);
        EXPECT_EQ(corner, screenBackground ? toQColor(state.palette.backgroundColour).rgb()
                                           : qRgb(255, 255, 255));
        QImage sheet = landscapeSheet();
        {
            QPainter page(&sheet);
            paintOnPage(page, frame);
        }
        expectGolden(sheet, QStringLiteral("print"),
                     screenBackground ? QStringLiteral("page-background")
                                      : QStringLiteral("page-white"));
    }
}

} // namespace
