// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>

class QColor;
class QPainter;
struct ProgramState;

// How the scene is shown in a window of another size: drawn larger (or smaller) by one factor,
// centred. The scene is laid out at `sceneSize`, which covers the whole window once scaled, so
// the board stays centred and the right-hand icons stay at the window's right edge.
struct PictureFit {
    double factor = 1.0; // window pixels per scene pixel
    QPointF offset;      // window pixels; under one scaled scene pixel
    QSize sceneSize;     // scene pixels

    // The scene position under a window position (window pixels, as pointer events give them).
    QPoint scenePosition(QPointF windowPosition) const;
    // The window pixels a scene area touches, with a pixel more around it for smoothed edges.
    QRegion windowRegion(const QRegion& sceneArea) const;
    // The window pixels a scene position is drawn at.
    QPoint windowPosition(QPoint scenePosition) const;
};

// The fit of a picture of `pictureSize` (scene pixels) in a window of `windowSize` (window
// pixels): the largest factor showing the whole picture, never below 1 unless `mayShrink`
// (the window was kept smaller than the picture to stay on the screen). Exactly 1 when the
// window has the picture's size, or is smaller without `mayShrink`: then the scene is the window.
PictureFit fitPicture(QSize windowSize, QSize pictureSize, bool mayShrink);

// The picture the scene must show whole: the board, the keyboard and the icon bar.
QSize wholePictureSize(const ProgramState& state);

// `drawScene` (scene pixels) drawn into `target`'s `window` (window pixels) through `fit`: larger
// or smaller and centred, with `background` in the strip the rounded scene leaves at the edges.
// The view paints so, and so do the pictures of the program at a window's size made elsewhere.
void drawFitted(QPainter& target, const PictureFit& fit, const QRect& window,
                const QColor& background, const std::function<void(QPainter&)>& drawScene);
