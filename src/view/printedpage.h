// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QRect>
#include <QSize>

class QImage;
class QPainter;

// What the teacher chooses for a printed screen.
struct PrintChoices {
    // The screen's background colour on paper too; off, the page stays white there, which
    // spares the ink of a colour covering the whole sheet.
    bool screenBackground = false;
};

// The orientation in which a sheet gives a screen of this shape the most room: landscape for a
// screen wider than high.
QPageLayout::Orientation bestOrientation(QSize screen);

// The screen as large as fits within `page` (the printable area), centred, its proportions
// kept.
QRect fittedOnPage(QSize screen, const QRect& page);

// Paints the screen fitted onto the whole of what `page` paints on: a printer's printable area,
// or a picture of one.
void paintOnPage(QPainter& page, const QImage& screen);
