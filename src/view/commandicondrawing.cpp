// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/commandicondrawing.h"

#include "view/letterfonts.h"

#include <algorithm>
#include <functional>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <vector>

namespace
{

// Paints the command icons in code instead of loading pictures. makeIcons() builds a table that
// pairs a file name with a button colour and a drawing function; drawCommandIcon() finds the name,
// scales the painter from the icon grid to the wanted size, paints the button and lets the drawing
// function paint over it. The small helpers before the table draw the shapes that several icons
// share. Painting order matters throughout, since later shapes cover earlier ones.
constexpr int IconSize = CommandIconFileSize;

// At namespace scope these colours outlive makeIcons(), so the stored drawing functions can name
// them without capturing them.
const QColor Ink(0x26, 0x2B, 0x33);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0xE0, 0x3A, 0x3A);
const QColor Green(0x2E, 0xA0, 0x4F);
const QColor Yellow(0xFF, 0xC9, 0x2E);
const QColor Orange(0xF2, 0x8C, 0x28);
const QColor Blue(0x2F, 0x6F, 0xDE);
const QColor Purple(0x8B, 0x4F, 0xD0);
const QColor Wood(0xB0, 0x74, 0x3C);

// Round caps lengthen a stroke by half its width at both ends, so line ends must stay that far
// from whatever they should not touch.
QPen pen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A square button: a light face, a darker rim and a soft highlight, like the keyboard's keys.
void button(QPainter& painter, QColor face)
{
    // The fill has square corners and covers the whole grid: the image starts with undefined
    // pixels, and the area outside the rounded rectangles would otherwise keep them. What stays
    // visible of it is the dark rim, 2 units wide along the sides.
    painter.fillRect(QRect(0, 0, IconSize, IconSize), face.darker(135));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.lighter(125));
    painter.drawRoundedRect(QRectF(2, 2, 68, 68), 10, 10);
    painter.setBrush(face);
    // The face spans 4 to 69 over a highlight spanning 2 to 70, so the light edge is 2 units wide
    // at the top and left but only 1 at the bottom and right.
    painter.drawRoundedRect(QRectF(4, 4, 65, 65), 9, 9);
}

using Drawing = std::function<void(QPainter&)>;

// An icon's button colour and pictogram, drawn on a 72 x 72 grid.
struct IconArt {
    QColor face;
    // Runs after button() on the same painter, so it finds no pen and the face colour as brush,
    // and has to set what it needs itself.
    Drawing draw;
};

IconArt icon(QColor face, Drawing draw)
{
    return {face, std::move(draw)};
}

void centredText(QPainter& painter, const QString& text, int pixelSize, QColor colour)
{
    painter.setFont(letterFont(pixelSize));
    painter.setPen(colour);
    // The box is 2 units shorter than the square, which centres the text 1 unit above the middle
    // of the button.
    painter.drawText(QRectF(0, 0, IconSize, IconSize - 2), Qt::AlignCenter, text);
}

// The shape ends at x 36 and is symmetrical about y 36, which leaves the right half of the icon
// free for the sound waves or the cross that the callers add.
void speaker(QPainter& painter)
{
    QPainterPath body;
    body.moveTo(12, 28);
    body.lineTo(22, 28);
    body.lineTo(36, 16);
    body.lineTo(36, 56);
    body.lineTo(22, 44);
    body.lineTo(12, 44);
    body.closeSubpath();
    painter.setPen(pen(Ink, 3));
    painter.setBrush(Ink);
    painter.drawPath(body);
}

void keyboard(QPainter& painter)
{
    painter.setPen(pen(Ink, 3));
    painter.setBrush(White);
    painter.drawRoundedRect(QRectF(9, 20, 54, 32), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 6; ++column) {
            // The second row is shifted 3 units to the right, as on a real keyboard. Its last key
            // ends at 14 + 37.5 + 3 + 5 = 59.5, still inside the case, which ends at 63.
            painter.drawRect(QRectF(14 + column * 7.5 + row * 3, 25 + row * 8, 5, 5));
        }
    }
    painter.drawRoundedRect(QRectF(22, 42, 28, 5), 1.5, 1.5);
}

// Has to be called after the pictogram, or the pictogram would hide the stroke.
void crossOut(QPainter& painter)
{
    painter.setPen(pen(Red, 6));
    painter.drawLine(QPointF(14, 14), QPointF(58, 58));
}

// The back with its tab is drawn first, in a darker shade, and the front flap over it. Both share
// the bottom edge from x 10 to 60, while the flap's top leans out to 66 so that the folder looks
// open.
void folder(QPainter& painter, QColor colour)
{
    QPainterPath back;
    back.moveTo(10, 22);
    back.lineTo(26, 22);
    back.lineTo(31, 27);
    back.lineTo(60, 27);
    back.lineTo(60, 56);
    back.lineTo(10, 56);
    back.closeSubpath();
    painter.setPen(pen(Ink, 2.5));
    painter.setBrush(colour.darker(115));
    painter.drawPath(back);
    QPainterPath front;
    front.moveTo(10, 56);
    front.lineTo(17, 34);
    front.lineTo(66, 34);
    front.lineTo(60, 56);
    front.closeSubpath();
    painter.setBrush(colour);
    painter.drawPath(front);
}

// The shaft ends at `to`, but the head goes on past it by 0.6 times its size. With width 5 the
// head is 13, so an arrow to (40, 12) from below has its point at y 4.2. Callers must leave that
// room.
void arrow(QPainter& painter, QPointF from, QPointF to, QColor colour, double width)
{
    painter.setPen(pen(colour, width));
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = width * 2.6;
    QPainterPath tip;
    tip.moveTo(to + QPointF(std::cos(angle) * head * 0.6, std::sin(angle) * head * 0.6));
    // The two rear corners lie 2.4 radians, about 137 degrees, to either side of the direction, so
    // behind `to`. For a head of 13 that is some 9.6 units back and 8.8 to the side.
    tip.lineTo(to + QPointF(std::cos(angle + 2.4) * head, std::sin(angle + 2.4) * head));
    tip.lineTo(to + QPointF(std::cos(angle - 2.4) * head, std::sin(angle - 2.4) * head));
    tip.closeSubpath();
    // The head gets a thin pen of its own; the shaft's wide one would swell its outline.
    painter.setPen(pen(colour, 2));
    painter.setBrush(colour);
    painter.drawPath(tip);
}

// A jigsaw piece: a square with a knob on the right and on the top.
QPainterPath puzzlePiece(QPointF origin, double side)
{
    // The knob's radius. Both knobs stand out by 1.6 times this value, so the whole piece measures
    // about 1.35 times `side` each way, growing up and to the right of the origin.
    const double knob = side * 0.22;
    QPainterPath piece;
    piece.moveTo(origin);
    piece.lineTo(origin.x() + side * 0.5 - knob * 0.7, origin.y());
    // The circle's centre lies 0.6 radius above the edge, so it meets the edge about 0.7 radius to
    // either side of the middle, where the straight line stops. The arc starts there at 225
    // degrees, and the negative sweep takes it clockwise over the top, leaving a quarter open as
    // the neck.
    piece.arcTo(QRectF(origin.x() + side * 0.5 - knob, origin.y() - knob * 1.6, knob * 2, knob * 2),
                225, -270);
    piece.lineTo(origin.x() + side, origin.y());
    piece.lineTo(origin.x() + side, origin.y() + side * 0.5 - knob * 0.7);
    // The same knob turned a quarter: it starts at 135 degrees, the upper left of a circle centred
    // 0.6 radius to the right of the edge, and comes back at the lower left.
    piece.arcTo(
        QRectF(origin.x() + side - knob * 0.4, origin.y() + side * 0.5 - knob, knob * 2, knob * 2),
        135, -270);
    piece.lineTo(origin.x() + side, origin.y() + side);
    piece.lineTo(origin.x(), origin.y() + side);
    piece.closeSubpath();
    return piece;
}

// `right` is where the strokes end, so that a caller can keep the lower right corner for something
// else. The rows lie at y 19, 30.5, 42 and 53.5, the second with a red bullet.
void listLines(QPainter& painter, double right)
{
    for (int line = 0; line < 4; ++line) {
        const double y = 19 + line * 11.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(line == 1 ? Red : Ink);
        painter.drawEllipse(QPointF(17, y), 3.5, 3.5);
        painter.setPen(pen(Ink, 4));
        painter.drawLine(QPointF(26, y), QPointF(right, y));
    }
}

void gear(QPainter& painter, QPointF centre, double radius, QColor colour, QColor hole)
{
    QPainterPath teeth;
    constexpr int Teeth = 8;
    // Sixteen sectors alternate between tooth and gap: even ones reach the full radius, odd ones
    // 0.78 of it. A radius of 25 gives teeth at 25 and gaps at 19.5.
    for (int tooth = 0; tooth < Teeth * 2; ++tooth) {
        const double angle = tooth * M_PI / Teeth;
        const double r = tooth % 2 == 0 ? radius : radius * 0.78;
        // Half a sector, 11.25 degrees. One sector's end thus has the same angle as the next one's
        // start, which makes the flanks of the teeth radial and leaves no break in the outline.
        const double spread = M_PI / Teeth * 0.5;
        const QPointF a =
            centre + QPointF(std::cos(angle - spread) * r, std::sin(angle - spread) * r);
        const QPointF b =
            centre + QPointF(std::cos(angle + spread) * r, std::sin(angle + spread) * r);
        if (tooth == 0) {
            teeth.moveTo(a);
        } else {
            teeth.lineTo(a);
        }
        teeth.lineTo(b);
    }
    teeth.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(teeth);
    // The hole is a disc painted on top, not an opening, so `hole` has to be the colour of what
    // lies behind the gear.
    painter.setBrush(hole);
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
}

void speechBubble(QPainter& painter, QColor fill)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(9, 12, 54, 36), 14, 14);
    QPainterPath tail;
    tail.moveTo(20, 44);
    tail.lineTo(14, 60);
    tail.lineTo(34, 46);
    tail.closeSubpath();
    painter.setPen(pen(Ink, 3));
    painter.setBrush(fill);
    // Uniting the two paths gives one outline. Drawn separately, the tail's top edge, which lies
    // inside the bubble, would show as a line across it.
    painter.drawPath(bubble.united(tail));
}

struct IconFile {
    // A string literal, so the pointer stays valid after the table it was read from is destroyed.
    const char* name;
    IconArt art;
};

// The table is built afresh at each call, and its order is the order of commandIconFileNames().
// Names must differ, as the lookup stops at the first match.
std::vector<IconFile> makeIcons()
{
    // Button faces. The on and off pairs differ here too: Mint for Hpon36.bmp and clavieron36.bmp,
    // Rose for Hpoff36.bmp and clavieroff36.bmp.
    const QColor Sky(0xCF, 0xE6, 0xFF);
    const QColor Mint(0xCB, 0xF2, 0xD6);
    const QColor Cream(0xFF, 0xF1, 0xC7);
    const QColor Rose(0xFF, 0xD6, 0xD6);
    const QColor Lilac(0xE6, 0xD9, 0xFF);
    const QColor Grey(0xE4, 0xE7, 0xEB);

    std::vector<IconFile> icons;
    icons.push_back({"help.bmp", icon(Sky, [](QPainter& p) {
                         // An open book.
                         p.setPen(pen(Ink, 3));
                         p.setBrush(White);
                         QPainterPath left;
                         left.moveTo(36, 22);
                         left.cubicTo(28, 16, 18, 16, 10, 19);
                         left.lineTo(10, 54);
                         left.cubicTo(18, 51, 28, 51, 36, 57);
                         left.closeSubpath();
                         p.drawPath(left);
                         // The matrix maps x to 72 - x, so the page from 10 to 36 becomes its
                         // mirror image from 36 to 62 and both meet at the spine.
                         p.drawPath(QTransform(-1, 0, 0, 1, 72, 0).map(left));
                         p.setPen(pen(Blue, 2.5));
                         for (int line = 0; line < 3; ++line) {
                             // Both lines of a pair drop 2 units towards the spine, following the
                             // curve of the pages.
                             p.drawLine(QPointF(15, 28 + line * 8), QPointF(30, 30 + line * 8));
                             p.drawLine(QPointF(42, 30 + line * 8), QPointF(57, 28 + line * 8));
                         }
                     })});
    icons.push_back({"stop.bmp", icon(Rose, [](QPainter& p) {
                         p.setPen(pen(Ink, 3));
                         p.setBrush(Red);
                         p.drawRoundedRect(QRectF(20, 20, 32, 32), 5, 5);
                     })});
    icons.push_back({"play.bmp", icon(Mint, [](QPainter& p) {
                         QPainterPath triangle;
                         triangle.moveTo(24, 16);
                         triangle.lineTo(56, 36);
                         triangle.lineTo(24, 56);
                         triangle.closeSubpath();
                         p.setPen(pen(Ink, 3));
                         p.setBrush(Green);
                         p.drawPath(triangle);
                     })});
    icons.push_back({"openP2.bmp", icon(Cream, [](QPainter& p) {
                         folder(p, Yellow);
                         // Drawn after the folder, the arrow rises from the flap at y 46 and
                         // leaves through the top. saveP2.bmp has the same folder with the arrow
                         // coming down, its point at about y 45.8, within the flap.
                         arrow(p, QPointF(40, 46), QPointF(40, 12), Green, 5);
                     })});
    icons.push_back({"saveP2.bmp", icon(Cream, [](QPainter& p) {
                         folder(p, Yellow);
                         arrow(p, QPointF(40, 8), QPointF(40, 38), Blue, 5);
                     })});
    icons.push_back({"icondisperse36.bmp", icon(Lilac, [](QPainter& p) {
                         // Pieces flying apart from the middle.
                         p.setPen(pen(Ink, 2));
                         const QColor colours[] = {Red, Blue, Green, Orange};
                         const QPointF corners[] = {{8, 10}, {46, 8}, {8, 44}, {46, 44}};
                         for (int piece = 0; piece < 4; ++piece) {
                             p.setBrush(colours[piece]);
                             // The transform's steps act on the piece in reverse: it is shifted by
                             // -9 to bring its middle near the origin, turned, then moved to its
                             // corner. Without the first shift it would swing around its own
                             // corner. The turns are -50, -10, 30 and 70 degrees.
                             p.drawPath(
                                 QTransform()
                                     .translate(corners[piece].x() + 9, corners[piece].y() + 9)
                                     .rotate(piece * 40 - 50)
                                     .translate(-9, -9)
                                     .map(puzzlePiece(QPointF(0, 4), 16)));
                         }
                         p.setPen(pen(Ink, 2.5));
                         p.drawLine(QPointF(32, 32), QPointF(27, 27));
                         p.drawLine(QPointF(40, 32), QPointF(45, 27));
                         p.drawLine(QPointF(32, 40), QPointF(27, 45));
                         p.drawLine(QPointF(40, 40), QPointF(45, 45));
                     })});
    icons.push_back({"iconraz36.bmp", icon(Lilac, [](QPainter& p) {
                         p.setPen(pen(Ink, 3));
                         p.setBrush(Purple);
                         // With side 34 the knobs reach about 12 units out, so the piece fills x
                         // 14 to 60 and y 12 to 58, near the middle of the button.
                         p.drawPath(puzzlePiece(QPointF(14, 24), 34));
                     })});
    icons.push_back({"configpuzzle.bmp", icon(Grey, [&Grey](QPainter& p) {
                         gear(p, QPointF(36, 36), 25, QColor(0x5A, 0x63, 0x70), Grey);
                     })});
    icons.push_back({"oeil36.bmp", icon(Sky, [](QPainter& p) {
                         QPainterPath eye;
                         eye.moveTo(8, 36);
                         // A quadratic curve passes only halfway to its control point: the lids
                         // reach y 22 and y 50, not 8 and 64. The iris, from 25 to 47, just fits
                         // between them.
                         eye.quadTo(36, 8, 64, 36);
                         eye.quadTo(36, 64, 8, 36);
                         p.setPen(pen(Ink, 3));
                         p.setBrush(White);
                         p.drawPath(eye);
                         p.setBrush(QColor(0x3C, 0x8D, 0x5A));
                         p.drawEllipse(QPointF(36, 36), 11, 11);
                         p.setPen(Qt::NoPen);
                         p.setBrush(Ink);
                         p.drawEllipse(QPointF(36, 36), 5, 5);
                         p.setBrush(White);
                         p.drawEllipse(QPointF(32, 32), 2.5, 2.5);
                     })});
    icons.push_back({"trash2.bmp", icon(Grey, [](QPainter& p) {
                         p.setPen(pen(Ink, 3));
                         p.setBrush(QColor(0x9A, 0xA4, 0xAF));
                         QPainterPath can;
                         can.moveTo(19, 24);
                         can.lineTo(53, 24);
                         can.lineTo(49, 60);
                         can.lineTo(23, 60);
                         can.closeSubpath();
                         p.drawPath(can);
                         // The lid ends at y 24 where the can begins, and the handle ends at y 16
                         // where the lid begins, so moving one part means moving its neighbours.
                         p.drawRoundedRect(QRectF(14, 16, 44, 8), 3, 3);
                         p.drawRoundedRect(QRectF(29, 10, 14, 6), 2, 2);
                         for (const double x : {29.0, 36.0, 43.0}) {
                             p.drawLine(QPointF(x, 30), QPointF(x, 54));
                         }
                     })});
    icons.push_back({"abc.bmp", icon(Sky, [](QPainter& p) {
                         centredText(p, QStringLiteral("abc"), 30, Blue);
                     })});
    icons.push_back({"123.bmp", icon(Cream, [](QPainter& p) {
                         centredText(p, QStringLiteral("123"), 29, QColor(0xC0, 0x5A, 0x00));
                     })});
    icons.push_back({"iconquit36.bmp", icon(Rose, [](QPainter& p) {
                         // A door left open, and the way out.
                         p.setPen(pen(Ink, 3));
                         p.setBrush(QColor(0x3A, 0x3F, 0x4A));
                         // The dark opening comes first; the leaf then covers its left 16 units,
                         // and its slanted edges make it look swung towards the viewer.
                         p.drawRect(QRectF(14, 12, 28, 48));
                         QPainterPath leaf;
                         leaf.moveTo(14, 12);
                         leaf.lineTo(30, 18);
                         leaf.lineTo(30, 64);
                         leaf.lineTo(14, 60);
                         leaf.closeSubpath();
                         p.setBrush(Wood);
                         p.drawPath(leaf);
                         p.setBrush(Yellow);
                         p.drawEllipse(QPointF(26, 40), 2, 2);
                         arrow(p, QPointF(40, 36), QPointF(60, 36), Red, 5);
                     })});
    icons.push_back({"icondedit36.bmp", icon(Cream, [](QPainter& p) {
                         // A pencil writing a line.
                         p.translate(36, 36);
                         p.rotate(-45);
                         p.setPen(pen(Ink, 2.5));
                         p.setBrush(Orange);
                         p.drawRect(QRectF(-18, -7, 30, 14));
                         p.setBrush(QColor(0xF4, 0x9A, 0xB0));
                         p.drawRoundedRect(QRectF(-26, -7, 8, 14), 2, 2);
                         QPainterPath tip;
                         tip.moveTo(12, -7);
                         tip.lineTo(26, 0);
                         tip.lineTo(12, 7);
                         tip.closeSubpath();
                         p.setBrush(QColor(0xF5, 0xD7, 0xA6));
                         p.drawPath(tip);
                         p.setBrush(Ink);
                         p.drawEllipse(QPointF(23.5, 0), 2, 2);
                         p.resetTransform();
                         p.setPen(pen(Blue, 3));
                         p.drawLine(QPointF(12, 62), QPointF(46, 62));
                     })});
    icons.push_back({"Hpon36.bmp", icon(Mint, [](QPainter& p) {
                         speaker(p);
                         p.setPen(pen(Ink, 3.5));
                         p.setBrush(Qt::NoBrush);
                         // Qt counts arc angles in sixteenths of a degree: the arc runs from -60
                         // to +60 degrees, open to the left. All three ellipses are centred on y
                         // 36, the speaker's axis.
                         p.drawArc(QRectF(30, 24, 16, 24), -60 * 16, 120 * 16);
                         p.drawArc(QRectF(28, 16, 28, 40), -60 * 16, 120 * 16);
                         p.drawArc(QRectF(26, 8, 40, 56), -60 * 16, 120 * 16);
                     })});
    icons.push_back({"Hpoff36.bmp", icon(Rose, [](QPainter& p) {
                         speaker(p);
                         p.setPen(pen(Red, 5));
                         // The cross stands where Hpon36.bmp has its waves, clear of the speaker's
                         // edge at x 36.
                         p.drawLine(QPointF(44, 26), QPointF(62, 46));
                         p.drawLine(QPointF(44, 46), QPointF(62, 26));
                     })});
    icons.push_back({"couleur36.bmp", icon(Cream, [](QPainter& p) {
                         // A painter's palette with its thumb hole.
                         QPainterPath palette;
                         palette.addEllipse(QRectF(8, 12, 56, 46));
                         QPainterPath hole;
                         hole.addEllipse(QRectF(38, 40, 12, 10));
                         p.setPen(pen(Ink, 3));
                         p.setBrush(QColor(0xE8, 0xC3, 0x8E));
                         // Subtracting the hole lets the button's face show through it and gives
                         // its rim the same ink outline.
                         p.drawPath(palette.subtracted(hole));
                         const QColor paints[] = {Red, Yellow, Green, Blue, Purple};
                         const QPointF spots[] = {{20, 28}, {32, 21}, {46, 23}, {55, 33}, {20, 44}};
                         p.setPen(pen(Ink, 1.5));
                         // Colours and places are paired by index, so both arrays and this bound
                         // must change together.
                         for (int spot = 0; spot < 5; ++spot) {
                             p.setBrush(paints[spot]);
                             p.drawEllipse(spots[spot], 5.5, 5.5);
                         }
                     })});
    icons.push_back({"clavieron36.bmp", icon(Mint, [](QPainter& p) { keyboard(p); })});
    icons.push_back({"clavieroff36.bmp", icon(Rose, [](QPainter& p) {
                         keyboard(p);
                         crossOut(p);
                     })});
    icons.push_back({"consigne36.bmp", icon(Sky, [](QPainter& p) {
                         // "Say it again": a speech bubble with a turning arrow inside.
                         speechBubble(p, White);
                         p.setPen(pen(Blue, 4));
                         p.setBrush(Qt::NoBrush);
                         // The arc covers 280 degrees counter-clockwise from 30, leaving a gap at
                         // the right. The head drawn below sits on the 30 degree end, near (45.5,
                         // 24.5), which makes the arrow turn clockwise.
                         p.drawArc(QRectF(25, 19, 22, 22), 30 * 16, 280 * 16);
                         QPainterPath head;
                         head.moveTo(50, 19);
                         head.lineTo(49, 31);
                         head.lineTo(40, 24);
                         head.closeSubpath();
                         p.setPen(pen(Blue, 2));
                         p.setBrush(Blue);
                         p.drawPath(head);
                     })});
    icons.push_back({"List.bmp", icon(Mint, [](QPainter& p) {
                         p.setPen(pen(Ink, 2.5));
                         p.setBrush(White);
                         p.drawRoundedRect(QRectF(9, 8, 54, 56), 5, 5);
                         listLines(p, 54);
                     })});
    icons.push_back({"Listconfig.bmp", icon(Grey, [](QPainter& p) {
                         p.setPen(pen(Ink, 2.5));
                         p.setBrush(White);
                         p.drawRoundedRect(QRectF(9, 8, 54, 56), 5, 5);
                         // The strokes stop at 40 instead of 54 because the gear, painted over
                         // them afterwards, reaches left to about x 34. Its hole is White to match
                         // the sheet behind it.
                         listLines(p, 40);
                         gear(p, QPointF(50, 50), 16, QColor(0x5A, 0x63, 0x70), White);
                     })});
    icons.push_back({"motsuivant.bmp", icon(Mint, [](QPainter& p) {
                         arrow(p, QPointF(12, 36), QPointF(50, 36), Green, 9);
                     })});
    icons.push_back({"wizard.bmp", icon(Lilac, [](QPainter& p) {
                         // A magic wand and its sparkles.
                         p.setPen(pen(Ink, 7));
                         p.drawLine(QPointF(14, 60), QPointF(44, 30));
                         // A narrower white stroke over the last stretch makes the wand's pale
                         // end; the wider ink stroke remains visible as a border of 2 units on
                         // either side.
                         p.setPen(pen(White, 3));
                         p.drawLine(QPointF(38, 36), QPointF(44, 30));
                         auto star = [&p](QPointF centre, double radius) {
                             QPainterPath path;
                             for (int point = 0; point < 10; ++point) {
                                 // Ten corners 36 degrees apart, starting at the top because of
                                 // the quarter turn taken off. Even ones are points at the full
                                 // radius, odd ones notches at 0.42 of it.
                                 const double angle = point * M_PI / 5 - M_PI / 2;
                                 const double r = point % 2 == 0 ? radius : radius * 0.42;
                                 const QPointF at =
                                     centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
                                 point == 0 ? path.moveTo(at) : path.lineTo(at);
                             }
                             path.closeSubpath();
                             p.setPen(pen(QColor(0xB8, 0x86, 0x00), 1.5));
                             p.setBrush(Yellow);
                             p.drawPath(path);
                         };
                         star(QPointF(50, 22), 13);
                         star(QPointF(26, 18), 6);
                         star(QPointF(60, 46), 6);
                     })});
    icons.push_back({"Solution.bmp", icon(Cream, [](QPainter& p) {
                         // A lit bulb.
                         p.setPen(pen(Orange, 3));
                         for (int ray = 0; ray < 5; ++ray) {
                             // The rays run from 180 to 360 degrees in steps of 45. As y grows
                             // downwards, that is the upper half of the circle.
                             const double angle = M_PI + ray * M_PI / 4;
                             p.drawLine(
                                 QPointF(36 + std::cos(angle) * 24, 28 + std::sin(angle) * 24),
                                 QPointF(36 + std::cos(angle) * 31, 28 + std::sin(angle) * 31));
                         }
                         p.setPen(pen(Ink, 3));
                         p.setBrush(Yellow);
                         QPainterPath bulb;
                         bulb.addEllipse(QRectF(21, 12, 30, 30));
                         QPainterPath neck;
                         neck.addRect(QRectF(29, 36, 14, 12));
                         // United, the glass and the neck have no seam where they overlap between
                         // y 36 and 42. The socket starts at y 48, where the neck ends.
                         p.drawPath(bulb.united(neck));
                         p.setBrush(QColor(0x9A, 0xA4, 0xAF));
                         p.drawRoundedRect(QRectF(28, 48, 16, 10), 2, 2);
                         p.drawLine(QPointF(28, 53), QPointF(44, 53));
                     })});
    return icons;
}

} // namespace

// Lists the names in the table's order. The pointers may be kept, since they refer to literals and
// not to the temporary table.
std::vector<const char*> commandIconFileNames()
{
    std::vector<const char*> names;
    for (const IconFile& file : makeIcons()) {
        names.push_back(file.name);
    }
    return names;
}

// Gives a null image for a name missing from the table or a size without area. The comparison is
// exact, so "list.bmp" does not find "List.bmp".
QImage drawCommandIcon(std::string_view fileName, QSize size)
{
    // Has to live until the drawing is done, because `found` points into it.
    const std::vector<IconFile> icons = makeIcons();
    const auto found = std::find_if(icons.begin(), icons.end(),
                                    [&](const IconFile& file) { return file.name == fileName; });
    if (found == icons.end() || size.isEmpty()) {
        return {};
    }
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Width and height scale separately, so a size that is not square stretches the icon. Pen
    // widths scale too: at half size a pen of 3 draws 1.5 pixels.
    painter.scale(size.width() / static_cast<double>(IconSize),
                  size.height() / static_cast<double>(IconSize));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The button must come first: its fill covers the whole picture.
    button(painter, found->art.face);
    found->art.draw(painter);
    return picture;
}
