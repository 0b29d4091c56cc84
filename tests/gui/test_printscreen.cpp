// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/viewfixture.h"
#include "view/drawinghelpers.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace
{

// The part of a rendered page that is not paper.
QRect printedArea(const QImage& page)
{
    // A default QRect is null, and uniting with it gives the other rectangle, so the first dark
    // pixel starts the area. A blank page returns the null rectangle.
    QRect area;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // White paper has grey 255, so values from 250 up count as paper.
            if (qGray(page.pixel(x, y)) < 250) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// Each channel may differ by up to 23, which leaves room for the small colour shifts of rendering
// through PDF and back.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

TEST(PrintScreen, CtrlPPrintsTheScreenOnOnePage)
{
    // The printer callback holds a reference to this string, so it is declared before the fixture
    // and outlives the view. The path must be set before Ctrl+P, when the callback reads it.
    QString pdf; // in the data folder, once there is one
    ViewFixture started({.files = {{"defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat"}},
                         .inFrame = true,
                         .adjust = [&pdf](ViewSetup& setup) {
                             setup.setUpPrinter = [&pdf](QPrinter& printer) {
                                 printer.setOutputFormat(QPrinter::PdfFormat);
                                 printer.setOutputFileName(pdf);
                                 printer.setPageSize(QPageSize(QPageSize::A4));
                                 printer.setPageOrientation(QPageLayout::Landscape);
                                 return true;
                             };
                         }});
    pdf = QString::fromStdString((started.data.path() / "ecran.pdf").string());
    CMainFrame& frame = *started.frame;
    frame.activateWindow();
    // Qt matches window shortcuts against the active window, so the key is sent only once the
    // frame is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           1")));
    // No extension here: pdftoppm adds ".png" itself, and with -singlefile it adds no page number.
    const QString png = QString::fromStdString((started.data.path() / "page").string());
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("100"),
                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png}),
              0);
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QRect printed = printedArea(page);
    const ProgramState& state = started.state();
    const QSize client = started.view->size();
    // Equal proportions show that the screen was scaled without distortion.
    EXPECT_NEAR(static_cast<double>(printed.width()) / printed.height(),
                static_cast<double>(client.width()) / client.height(), 0.02);
    // Maps a view pixel to the page, taking the printed area as the whole view. If 1200 view
    // pixels were printed 1000 wide, x = 600 would land 500 right of the printed edge. Multiplying
    // before dividing keeps the integer arithmetic from losing the scale.
    const auto onPage = [&](QPoint screen) {
        return page.pixel(printed.left() + screen.x() * printed.width() / client.width(),
                          printed.top() + screen.y() * printed.height() / client.height());
    };
    const QRgb cell = toQColor(state.palette.cellColour).rgb();
    EXPECT_TRUE(near(onPage(cellRect(state.board, 6, 0).center()), cell)) << "an empty cell";
    for (int col = 0; col < 4; ++col) {
        EXPECT_FALSE(near(onPage(cellRect(state.board, col, 0).center()), cell))
            << "no tile on cell " << col;
    }
}

} // namespace
