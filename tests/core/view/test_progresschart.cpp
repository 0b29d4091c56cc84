// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/progresschart.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace
{

// The rows of column `x` that hold the bars' colour, from the bottom of the plot up.
int barHeightAt(const QImage& image, int x)
{
    const QRgb bar = qRgb(70, 130, 200);
    int height = 0;
    for (int y = image.height() - 1; y >= 0; --y) {
        if (image.pixel(x, y) == bar) {
            ++height;
        } else if (height > 0) {
            break;
        }
    }
    return height;
}

QImage chart(const std::vector<ChartPoint>& points)
{
    QImage image(400, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    drawProgressChart(painter, image.rect(), points);
    return image;
}

} // namespace

TEST(ProgressChart, EachBarIsAsHighAsItsShareRightFirstTime)
{
    const QImage image = chart({{QStringLiteral("2027-01-04T09:30:00"), 4, 4},
                                {QStringLiteral("2027-01-05T09:30:00"), 4, 2},
                                {QStringLiteral("2027-01-06T09:30:00"), 4, 0}});
    // The plot is 350 pixels wide from x = 40: three slots of 116.
    const int full = barHeightAt(image, 40 + 58);
    EXPECT_GT(full, 150);
    EXPECT_NEAR(barHeightAt(image, 40 + 116 + 58), full / 2, 1);
    EXPECT_EQ(barHeightAt(image, 40 + 2 * 116 + 58), 0);
    EXPECT_EQ(chart({{QStringLiteral("2027-01-04T09:30:00"), 4, 4},
                     {QStringLiteral("2027-01-05T09:30:00"), 4, 2},
                     {QStringLiteral("2027-01-06T09:30:00"), 4, 0}}),
              image)
        << "drawn the same twice";
}

TEST(ProgressChart, TheLatestPointsThatFitAreShown)
{
    std::vector<ChartPoint> points;
    for (int day = 1; day <= 60; ++day) {
        points.push_back(
            {QStringLiteral("2027-03-%1").arg(day, 2, 10, QLatin1Char('0')), 2, day == 60 ? 2 : 0});
    }
    // 350 pixels hold 25 bars of 14: the last one, the only one at 100 %, is at the right.
    const QImage image = chart(points);
    EXPECT_GT(barHeightAt(image, 40 + 24 * 14 + 7), 150);
    EXPECT_EQ(chartLabel(QStringLiteral("2027-01-04T09:30:00")), QStringLiteral("04/01\n09:30"));
    EXPECT_EQ(chartLabel(QStringLiteral("2027-01-04")), QStringLiteral("04/01"));
}
