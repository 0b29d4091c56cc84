// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/colour.h"

#include <optional>
#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

QColor toQColor(ColorRef colour);

// Fits the picture's size into `rect` keeping its proportions (integer arithmetic) and centres
// it. drawBitmapCentred copies that many pixels from the picture's origin, so a picture larger
// than the rectangle is cut, not scaled; stretchBitmapCentred scales the whole picture into the
// fitted area less 1 px on every side. Both return the covered rectangle; a null picture draws
// nothing and covers nothing.
QRect drawBitmapCentred(QPainter& target, const QImage& picture, const QRect& rect);
// The rectangle drawBitmapCentred covers, without drawing.
QRect bitmapCentredRect(QSize picture, const QRect& rect);
QRect stretchBitmapCentred(QPainter& target, const QImage& picture, const QRect& rect);

// The device pixels `sceneRect` covers under the painter's transform (a scale, a translation),
// its edges rounded to whole pixels so that neighbours meet; none under any other transform.
std::optional<QRect> deviceRect(const QPainter& target, const QRectF& sceneRect);
// `picture` (its `source` part when given) copied one to one at `devicePosition`, whatever the
// painter's transform.
void drawAtDevicePixels(QPainter& target, QPoint devicePosition, const QImage& picture,
                        const QRect& source = {});

// A quarter turn counter-clockwise: source pixel (x, y) goes to (y, width - 1 - x). A null
// picture gives a null picture.
QImage rotateBitmapQuarter(const QImage& picture);

// The classic 3-D frames drawn inside `rect`: a raised panel is 2 px (light and dark outer,
// white and grey inner), a raised cell 1 px (white and grey), a raised outer edge 1 px.
enum class Edge { Raised, RaisedInner, RaisedOuter };
void drawEdge(QPainter& target, const QRect& rect, Edge edge);

// A 1 px (or wider) outline inside `rect`.
void drawOutline(QPainter& target, const QRect& rect, const QColor& colour, int width = 1);
