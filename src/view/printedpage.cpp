// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/printedpage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

QPageLayout::Orientation bestOrientation(QSize screen)
{
    // Sheets are longer than wide, so a wide screen gets its room from a turned sheet.
    return screen.width() > screen.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRect fittedOnPage(QSize screen, const QRect& page)
{
    if (screen.isEmpty() || page.isEmpty()) {
        return {};
    }
    const QSize fitted = screen.scaled(page.size(), Qt::KeepAspectRatio);
    // An odd pixel left over by the halving goes right or down.
    return {page.topLeft() +
                QPoint((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2),
            fitted};
}

void paintOnPage(QPainter& page, const QImage& screen)
{
    const QPaintDevice* device = page.device();
    const QRect printable(0, 0, device->width(), device->height());
    page.setRenderHint(QPainter::SmoothPixmapTransform);
    page.drawImage(fittedOnPage(screen.size(), printable), screen);
}
