// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <QRect>
#include <vector>

class QPainter;

// The "Progrès" window's chart: one bar per session (or day), as high as the share of its
// dictation items written right first time, in time order, labelled with its date under it.
// The latest points that fit `area` (bars of at least 14 pixels) are drawn; none says so.
void drawProgressChart(QPainter& painter, const QRect& area, const std::vector<ChartPoint>& points);

// A session's or a day's label as the window shows it: "04/01 09:30", "04/01".
QString chartLabel(const QString& point);
