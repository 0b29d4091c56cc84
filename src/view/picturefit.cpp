// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/picturefit.h"

#include "board/boardlayout.h"
#include "state/programstate.h"
#include "view/commandicons.h"

#include <algorithm>
#include <cmath>
#include <QPainter>

QPoint PictureFit::scenePosition(QPointF windowPosition) const
{
    const QPointF scene = (windowPosition - offset) / factor;
    // Rounded down rather than cast, which would cut towards zero: with factor 2 and offset 0.5,
    // window x 0 gives -0.25 and so scene x -1, outside the scene, not its first column.
    return {static_cast<int>(std::floor(scene.x())), static_cast<int>(std::floor(scene.y()))};
}

QRegion PictureFit::windowRegion(const QRegion& sceneArea) const
{
    // At the plain fit the region is passed on exactly, without the extra pixel of border added
    // below.
    if (factor == 1.0 && offset.isNull()) {
        return sceneArea;
    }
    QRegion window;
    for (const QRect& rect : sceneArea) {
        const QRectF scaled(offset + QPointF(rect.topLeft()) * factor,
                            QSizeF(rect.size()) * factor);
        // Grown outward to whole pixels, then by one more: at factor 1.5 without offset, a scene
        // column at x 1 covers 1.5 to 3, is aligned to 1 to 3 and ends as 0 to 4.
        window += scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return window;
}

QPoint PictureFit::windowPosition(QPoint scenePosition) const
{
    return (offset + QPointF(scenePosition) * factor).toPoint();
}

PictureFit fitPicture(QSize windowSize, QSize pictureSize, bool mayShrink)
{
    PictureFit fit;
    fit.sceneSize = windowSize;
    // An empty size would mean a division by zero or a factor of 0, by which scenePosition
    // divides.
    if (pictureSize.isEmpty() || windowSize.isEmpty()) {
        return fit;
    }
    // The tighter side decides: an 800x450 picture in a 1200x901 window allows 1.5 across and
    // about 2 down, so 1.5 is taken.
    double factor = std::min(static_cast<double>(windowSize.width()) / pictureSize.width(),
                             static_cast<double>(windowSize.height()) / pictureSize.height());
    if (!mayShrink) {
        factor = std::max(factor, 1.0);
    }
    if (factor == 1.0) {
        return fit;
    }
    // Rounded down, so the scaled scene never passes the window's edges; the limiting side
    // divides back to the picture's exact length, which rounding must not lose.
    const auto sceneLength = [factor](int windowLength) {
        // The small addition keeps a quotient that falls just short of a whole number from losing
        // a pixel in the cast.
        return std::max(1, static_cast<int>(windowLength / factor + 1e-9));
    };
    fit.sceneSize = QSize(sceneLength(windowSize.width()), sceneLength(windowSize.height()));
    fit.factor = factor;
    // What rounding down left over is halved between both sides: 901 pixels at factor 1.5 hold 600
    // scene pixels, or 900, so the vertical offset is 0.5.
    fit.offset = QPointF(windowSize.width() - fit.sceneSize.width() * factor,
                         windowSize.height() - fit.sceneSize.height() * factor) /
                 2.0;
    return fit;
}

QSize wholePictureSize(const ProgramState& state)
{
    return fittedClientSize(state).expandedTo(commandBarMinimumSize(state.keyboard.iconScale));
}

void drawFitted(QPainter& target, const PictureFit& fit, const QRect& window,
                const QColor& background, const std::function<void(QPainter&)>& drawScene)
{
    target.save();
    // At the plain fit `background` is not painted at all, so covering the window is left to
    // `drawScene`.
    if (fit.factor != 1.0 || !fit.offset.isNull()) {
        target.fillRect(window, background);
        target.translate(fit.offset);
        target.scale(fit.factor, fit.factor);
        target.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    drawScene(target);
    target.restore();
}
