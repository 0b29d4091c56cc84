// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/progresschart.h"

#include <algorithm>
#include <QPainter>

namespace
{

// The width a bar takes with its gap, not the bar alone: at 14 the bar itself is 8 wide.
constexpr int MinBarSlot = 14;
constexpr int AxisWidth = 40;   // left of the bars: the percentages
constexpr int LabelHeight = 34; // under the bars: the dates, on two lines
constexpr int TitleHeight = 22;

const QColor BarColour(70, 130, 200);
const QColor GridColour(210, 210, 210);

} // namespace

QString chartLabel(const QString& point)
{
    // "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss"
    if (point.size() < 10) {
        return point;
    }
    // Parts are cut out by position, without checking that they form a date: "2025-01-04T09:30:00"
    // gives "04/01" and, on a second line, "09:30". A text shorter than a date was returned
    // unchanged above.
    QString label = point.mid(8, 2) + QLatin1Char('/') + point.mid(5, 2);
    if (point.size() >= 16) {
        label += QLatin1Char('\n') + point.mid(11, 5);
    }
    return label;
}

void drawProgressChart(QPainter& painter, const QRect& area, const std::vector<ChartPoint>& points)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top(), area.width(), TitleHeight), Qt::AlignCenter,
                     QStringLiteral("Éléments de dictée réussis du premier coup (%)"));
    const QRect plot(area.left() + AxisWidth, area.top() + TitleHeight,
                     area.width() - AxisWidth - 10, area.height() - TitleHeight - LabelHeight);
    // In too small an area only the title on white remains. The early returns restore the painter
    // themselves, to match the save above.
    if (plot.width() <= MinBarSlot || plot.height() <= 10) {
        painter.restore();
        return;
    }
    for (const int percent : {0, 50, 100}) {
        // Measured up from the plot's bottom: in a plot 200 high the line for 50 lies 100 above
        // it.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.setPen(GridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(area.left(), y - 10, AxisWidth - 6, 20),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(percent));
    }
    if (points.empty()) {
        // Drawn in black, the pen the loop above leaves set; the date labels rely on it too.
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Pas encore de dictée."));
        painter.restore();
        return;
    }
    const int fitting = std::max(plot.width() / MinBarSlot, 1);
    const auto shownCount = std::min<std::ptrdiff_t>(std::ssize(points), fitting);
    // Never divides by zero: there is at least one point here and `fitting` is at least 1. A plot
    // 300 wide has room for 21 bars, but 5 points share it in slots of 60 with bars of 36.
    const int slot = plot.width() / static_cast<int>(shownCount);
    const int barWidth = std::max(slot * 3 / 5, 4);
    for (std::ptrdiff_t i = 0; i < shownCount; ++i) {
        // Counts from the end of the list, so the oldest points are dropped: of 30 points with
        // room for 21, the first drawn is index 9.
        const ChartPoint& point =
            points[static_cast<std::size_t>(std::ssize(points) - shownCount + i)];
        const int left = plot.left() + static_cast<int>(i) * slot + (slot - barWidth) / 2;
        // Multiplied before dividing, as the integer share alone would be 0 below a full score: 7
        // of 10 in a plot 200 high gives 140. A point without items gets no bar.
        const int height = point.items > 0 ? plot.height() * point.rightFirstTime / point.items : 0;
        painter.fillRect(QRect(left, plot.bottom() - height, barWidth, height), BarColour);
        // Dates only where they fit beside each other.
        if (slot >= 44) {
            // In a plot 300 wide, six points have slots of 50 and are dated; seven have slots of
            // 42 and none is.
            painter.drawText(QRect(plot.left() + static_cast<int>(i) * slot, plot.bottom() + 2,
                                   slot, LabelHeight - 2),
                             Qt::AlignHCenter | Qt::AlignTop, chartLabel(point.label));
        }
    }
    painter.restore();
}
