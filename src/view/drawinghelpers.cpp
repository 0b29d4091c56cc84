// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/drawinghelpers.h"

#include <QPainter>

namespace
{

// The classic desktop's 3-D colours.
const QColor edgeLight(227, 227, 227);
// Colours are used in pairs by drawEdge: edgeLight with edgeDarkShadow for the outer frame,
// edgeHighlight with edgeShadow for the inner one.
const QColor edgeHighlight(255, 255, 255);
const QColor edgeShadow(160, 160, 160);
const QColor edgeDarkShadow(105, 105, 105);

// Only shrinks; a smaller picture keeps its size. A 200x100 picture in a 100x80 rectangle at the
// origin becomes 100x50 at (0, 15). A very flat one can round to nothing: 1000x5 in 100x100 gets
// height 0.
QRect fittedRect(QSize picture, const QRect& rect)
{
    int width = picture.width();
    int height = picture.height();
    if (rect.width() < width && width > 0) {
        height = height * rect.width() / width;
        width = rect.width();
    }
    // Tests the height already reduced above, so that after both steps neither side exceeds the
    // rectangle.
    if (rect.height() < height && height > 0) {
        width = width * rect.height() / height;
        height = rect.height();
    }
    // These ends are exclusive, one past QRect::right() and bottom(), so that the centring is
    // computed from the full width and height.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    return QRect((rect.x() + right - width) / 2, (rect.y() + bottom - height) / 2, width, height);
}

// Top-left lines in one colour, bottom-right lines in another, `inset` px inside `rect`.
void drawBevel(QPainter& target, const QRect& rect, int inset, const QColor& topLeft,
               const QColor& bottomRight)
{
    const QRect r = rect.adjusted(inset, inset, -inset, -inset);
    // A small rectangle can vanish once inset; then nothing is drawn.
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    // The light lines stop one pixel short, leaving the top-right and bottom-left corners to the
    // dark lines.
    target.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    target.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    target.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    target.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

// Red is in the lowest byte, then green and blue; the top byte is ignored and the result is
// opaque.
QColor toQColor(ColorRef colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

std::optional<QRect> deviceRect(const QPainter& target, const QRectF& sceneRect)
{
    const QTransform toDevice = target.deviceTransform();
    // Qt numbers its transform types by complexity, so this rejects rotation, shear and
    // perspective, under which the result need not be an upright rectangle.
    if (toDevice.type() > QTransform::TxScale) {
        return std::nullopt;
    }
    const QRectF mapped = toDevice.mapRect(sceneRect);
    const QPoint topLeft(qRound(mapped.left()), qRound(mapped.top()));
    const QPoint end(qRound(mapped.right()), qRound(mapped.bottom()));
    // The size comes from the rounded edges, not from a rounded width. At scale 1.25, neighbours
    // 10 wide end and start at 12.5, which rounds to 13 for both: they become 13 and 12 px wide,
    // without gap or overlap.
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void drawAtDevicePixels(QPainter& target, QPoint devicePosition, const QImage& picture,
                        const QRect& source)
{
    target.save();
    // The world transform that, with the device's own scale after it, leaves device pixels.
    target.setWorldTransform(target.deviceTransform().inverted() * target.worldTransform());
    target.drawImage(devicePosition, picture, source.isNull() ? picture.rect() : source);
    target.restore();
}

QRect bitmapCentredRect(QSize picture, const QRect& rect)
{
    return fittedRect(picture, rect);
}

QRect drawBitmapCentred(QPainter& target, const QImage& picture, const QRect& rect)
{
    if (picture.isNull()) {
        return {};
    }
    const QRect covered = fittedRect(picture.size(), rect);
    // Source and target have the same size, so nothing is scaled: for 200x100 in 100x80, the
    // top-left 100x50 pixels are copied.
    target.drawImage(covered.topLeft(), picture, QRect(QPoint(0, 0), covered.size()));
    return covered;
}

QRect stretchBitmapCentred(QPainter& target, const QImage& picture, const QRect& rect)
{
    if (picture.isNull()) {
        return {};
    }
    const QRect covered = fittedRect(picture.size(), rect);
    target.drawImage(covered.adjusted(1, 1, -1, -1), picture);
    // Still the full fitted area, including the 1 px border left unpainted.
    return covered;
}

QImage rotateBitmapQuarter(const QImage& picture)
{
    if (picture.isNull()) {
        return {};
    }
    // The loop below reads and writes pixels as 32-bit QRgb, so any format but these three is
    // converted first.
    const QImage source = picture.format() == QImage::Format_ARGB32_Premultiplied ||
                                  picture.format() == QImage::Format_RGB32 ||
                                  picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    QImage turned(height, width, source.format());
    // QImage is null when its memory cannot be allocated.
    if (turned.isNull()) {
        return {};
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Source row y becomes column y, filled from the bottom up: in a picture 3 wide, pixel
            // (0, 0) lands in row 2, column 0.
            reinterpret_cast<QRgb*>(turned.scanLine(width - 1 - x))[y] = row[x];
        }
    }
    return turned;
}

void drawEdge(QPainter& target, const QRect& rect, Edge edge)
{
    switch (edge) {
    case Edge::Raised:
        drawBevel(target, rect, 0, edgeLight, edgeDarkShadow);
        drawBevel(target, rect, 1, edgeHighlight, edgeShadow);
        break;
    case Edge::RaisedInner:
        // Drawn at inset 0, on the rectangle's own border, whereas Raised puts the same pair one
        // pixel further in.
        drawBevel(target, rect, 0, edgeHighlight, edgeShadow);
        break;
    case Edge::RaisedOuter:
        drawBevel(target, rect, 0, edgeLight, edgeDarkShadow);
        break;
    }
}

// Draws one ring per pixel of width, going inwards, and stops when no area is left: a 10x4
// rectangle with width 5 gets two rings and is then full. A width of 0 or less draws nothing.
void drawOutline(QPainter& target, const QRect& rect, const QColor& colour, int width)
{
    for (int inset = 0; inset < width; ++inset) {
        const QRect r = rect.adjusted(inset, inset, -inset, -inset);
        if (r.width() <= 0 || r.height() <= 0) {
            return;
        }
        target.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        target.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        target.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        target.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
}
