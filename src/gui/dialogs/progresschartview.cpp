// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/progresschartview.h"

#include "view/progresschart.h"

#include <QPainter>

// Keeps the points of the chart and has drawProgressChart paint them over the whole widget
// whenever Qt asks.
ProgressChartView::ProgressChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(190);
}

void ProgressChartView::setPoints(std::vector<ChartPoint> points)
{
    shown = std::move(points);
    // Only schedules the painting, which follows from the event loop.
    update();
}

void ProgressChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawProgressChart(painter, rect(), shown);
}
