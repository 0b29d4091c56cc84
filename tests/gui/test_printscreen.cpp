// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"
#include "view/printedpage.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace
{

// The part of a rendered page that is not paper.
QRect printedArea(const QImage& page)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the area and
    // later ones only widen it. A blank page gives back the null rectangle. Greys from 250 up
    // count as paper.
    QRect area;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// Compares channel by channel, because colours read back from the rendered page need not match the
// screen's exactly. The bound is strict: 100 and 123 are near, 100 and 124 are not, and one
// channel too far apart is enough to fail.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

// A point of the screen in the middle of bare background, far from anything drawn on it.
QPoint bareBackground(const QImage& screen, QRgb background)
{
    // Demands a square of 13 by 13 pixels in exactly the background colour, so that scaling onto
    // the page cannot blend a neighbouring drawing into the sampled point. The loop bounds keep
    // that square inside the image: the first y is height - 7, whose lowest row is height - 1.
    const int reach = 6;
    for (int y = screen.height() - 1 - reach; y > reach; --y) {
        for (int x = screen.width() - 1 - reach; x > reach; --x) {
            bool bare = true;
            for (int dy = -reach; bare && dy <= reach; ++dy) {
                for (int dx = -reach; bare && dx <= reach; ++dx) {
                    bare = screen.pixel(x + dx, y + dy) == background;
                }
            }
            if (bare) {
                return {x, y};
            }
        }
    }
    // No such square was found; the caller has to test for a negative x before using the point.
    return {-1, -1};
}

// Ctrl+P in the main window through the printer set-up the print dialog would give: a PDF file,
// read back as the page a person would hold.
TEST(PrintScreen, CtrlPPrintsALandscapePageFittedOnWhiteOrOnTheBackground)
{
    for (const bool screenBackground : {false, true}) {
        SCOPED_TRACE(screenBackground ? "background" : "white");
        // The printer set-up below captures these variables by reference. They are declared before
        // the fixture so that they outlive it, and the path is filled in before Ctrl+P runs the
        // callback.
        QString pdf; // in the data folder, once there is one
        QPageLayout layout;
        int setUps = 0;
        // Empty until the callback runs, so a set-up that never happened is not mistaken for an
        // offer of false.
        std::optional<bool> offered;
        ViewFixture started({.files = {{"defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat"}},
                             .inFrame = true,
                             .adjust = [&](ViewSetup& setup) {
                                 setup.setUpPrinter = [&](QPrinter& printer,
                                                          PrintChoices& choices) {
                                     ++setUps;
                                     // Read before the next line overwrites it: this is the value
                                     // the dialog would have shown.
                                     offered = choices.screenBackground;
                                     choices.screenBackground = screenBackground;
                                     printer.setOutputFormat(QPrinter::PdfFormat);
                                     printer.setOutputFileName(pdf);
                                     printer.setPageSize(QPageSize(QPageSize::A4));
                                     // Copied after the page size is set, since the expected place
                                     // on the sheet is computed from this layout.
                                     layout = printer.pageLayout();
                                     return true;
                                 };
                             }});
        pdf = QString::fromStdString((started.data.path() / "ecran.pdf").string());
        CMainFrame& frame = *started.frame;
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(setUps, 1);
        EXPECT_EQ(offered, false) << "white paper unless the teacher asks";
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape) << "the dialog's default";

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QStringLiteral("Pages:           1")));
        const QString png = QString::fromStdString((started.data.path() / "page").string());
        // The resolution of 100 must match the one given to paintRectPixels below, or page pixels
        // and expected positions would not line up. With -singlefile the output name gets no page
        // number, only ".png".
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf, png}),
            0);
        const QImage page(png + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        EXPECT_GT(page.width(), page.height()) << "a landscape sheet";

        // Where printing puts the screen on the sheet: as large as the printable area allows,
        // centred.
        const QSize client = started.view->size();
        const QRect placed = fittedOnPage(client, layout.paintRectPixels(100));
        const QRect printable = layout.paintRectPixels(100);
        // The screen keeps its proportions, so only one dimension needs to reach the printable
        // area; one pixel is left for rounding.
        EXPECT_TRUE(placed.width() >= printable.width() - 1 ||
                    placed.height() >= printable.height() - 1);
        const auto onPage = [&](QPoint screen) {
            // Multiplies before dividing, as integer division would otherwise give 0 for the
            // ratio. With a left edge of 50, a placed width of 1000 and a client width of 1200, x
            // = 600 lands on 50 + 500 = 550.
            return page.pixel(placed.left() + screen.x() * placed.width() / client.width(),
                              placed.top() + screen.y() * placed.height() / client.height());
        };
        const ProgramState& state = started.state();
        const QRgb cell = toQColor(state.palette.cellColour).rgb();
        // The board file puts "chat" on cells 0 to 3 of the first line, so cell 6 is empty and
        // shows the plain cell colour.
        EXPECT_TRUE(near(onPage(cellRect(state.board, 6, 0).center()), cell)) << "an empty cell";
        for (int col = 0; col < 4; ++col) {
            EXPECT_FALSE(near(onPage(cellRect(state.board, col, 0).center()), cell))
                << "no tile on cell " << col;
        }
        const QRgb background = toQColor(state.palette.backgroundColour).rgb();
        const QPoint bare = bareBackground(started.screen(), background);
        ASSERT_GE(bare.x(), 0);
        EXPECT_TRUE(near(onPage(bare), screenBackground ? background : qRgb(255, 255, 255)));
        if (screenBackground) {
            // The background's edges show the screen's place on the sheet.
            const QRect printed = printedArea(page);
            EXPECT_LE(std::abs(printed.left() - placed.left()), 2);
            EXPECT_LE(std::abs(printed.right() - placed.right()), 2);
            EXPECT_LE(std::abs(printed.top() - placed.top()), 2);
            EXPECT_LE(std::abs(printed.bottom() - placed.bottom()), 2);
        }
    }
}

// The choice of a print is offered again at the next one of the run; a cancelled dialog keeps
// nothing.
TEST(PrintScreen, TheBackgroundChoiceOfAPrintIsOfferedAtTheNext)
{
    std::vector<bool> offered;
    bool print = false;
    QString pdf;
    ViewFixture started({.inFrame = true, .adjust = [&](ViewSetup& setup) {
                             setup.setUpPrinter = [&](QPrinter& printer, PrintChoices& choices) {
                                 offered.push_back(choices.screenBackground);
                                 // Set on every call, even the cancelled one, so the next offer
                                 // reveals whether the choice was kept.
                                 choices.screenBackground = true;
                                 printer.setOutputFormat(QPrinter::PdfFormat);
                                 printer.setOutputFileName(pdf);
                                 // Read through the reference at each call: false acts as a
                                 // cancelled dialog, true as an accepted one.
                                 return print;
                             };
                         }});
    pdf = QString::fromStdString((started.data.path() / "ecran.pdf").string());
    started.view->printScreen();
    print = true;
    started.view->printScreen();
    started.view->printScreen();
    // The first call is cancelled, so the second is still offered false; the second prints, so the
    // third is offered true.
    EXPECT_EQ(offered, (std::vector<bool>{false, false, true}));
}

} // namespace
