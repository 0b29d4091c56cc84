// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <QWidget>
#include <vector>

// The chart of the "Progrès" window, drawn with QPainter: a few bars and dates need no
// charting library, and Qt Charts is not among the program's dependencies.
class ProgressChartView final : public QWidget
{
public:
    explicit ProgressChartView(QWidget* parent = nullptr);
    void setPoints(std::vector<ChartPoint> points);
    const std::vector<ChartPoint>& points() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartPoint> shown;
};
