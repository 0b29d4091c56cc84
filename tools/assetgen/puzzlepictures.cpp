// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle pictures: bright, simple scenes with big shapes a child can recognise piece by
// piece, in the three formats the puzzle opens (JPEG, BMP, GIF), landscape and portrait.
#include "assetgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <cstdlib>
#include <gif_lib.h>
#include <random>
#include <vector>

namespace assetgen {

namespace {

// Draws six scenes with QPainter, each on its own QImage in fixed pixel coordinates, and writes
// them to the folder given by the caller. Each scene paints from back to front, so the order of
// the calls decides what hides what. Small helpers draw the repeated motifs on the scene's
// painter, and most of them leave their last pen and brush set for whatever follows. Five scenes
// go through savePicture(), while the rocket goes through saveGif(). A write failure ends the
// program, leaving the pictures already written in the folder. This ink colour is shared by the
// outlines and the dark details.
const QColor Ink(0x2A, 0x22, 0x1C);

// Maps one 32-bit output of the generator to a number from 0 up to but not including 1, because
// the divisor is 2^32, one more than the largest output. An output of 2147483648 gives 0.5. Each
// call advances the generator, so adding a call shifts every later draw from it.
double unit(std::mt19937& random)
{
    return static_cast<double>(random()) / 4294967296.0;
}

// The width is in the painter's own units, so it grows with any scaling in force; fish() divides
// by its scale for that reason.
QPen outline(double width = 4)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Covers every pixel, which a new QImage needs because its contents start undefined. It must
// therefore run first in a scene: anything drawn earlier would be lost.
void sky(QPainter& painter, QSize size, QColor top, QColor bottom)
{
    // Both ends share x = 0, so the colour changes only from top to bottom.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

void sun(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(QPen(QColor(0xFF, 0xB3, 0x00), 6, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30 degrees apart, start outside the disc and leave a gap around it. With a
    // radius of 55 they run from 68.75 to 88 pixels from the centre.
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * M_PI / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * radius * 1.25, centre + direction * radius * 1.6);
    }
    painter.setPen(outline(3));
    painter.setBrush(QColor(0xFF, 0xD6, 0x3A));
    painter.drawEllipse(centre, radius, radius);
}

// The point given is near the centre of the left puff, not the middle of the cloud: the shape runs
// from 30 units left of it to 94 units right, times the scale. At x = 90 and scale 1.4 it covers
// about 48 to 222.
void cloud(QPainter& painter, QPointF at, double scale)
{
    QPainterPath shape;
    // The puffs overlap, and the default odd-even rule would punch holes where two of them meet.
    // Keeping them in one path also makes the slightly transparent white even, where separate
    // ellipses would show denser overlaps.
    shape.setFillRule(Qt::WindingFill);
    shape.addEllipse(at + QPointF(0, 10) * scale, 30 * scale, 22 * scale);
    shape.addEllipse(at + QPointF(32, 0) * scale, 34 * scale, 30 * scale);
    shape.addEllipse(at + QPointF(66, 12) * scale, 28 * scale, 20 * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawPath(shape);
}

// The stem hangs three radii below the centre, so the caller must leave room there: 39 pixels for
// a radius of 13. It is drawn first so that the petals and the heart cover its top end.
void flower(QPainter& painter, QPointF centre, double radius, QColor petals)
{
    painter.setPen(QPen(QColor(0x2E, 0x8B, 0x3A), 4));
    painter.drawLine(centre, centre + QPointF(0, radius * 3));
    painter.setPen(outline(2));
    painter.setBrush(petals);
    // Six petals at 60 degrees have their centres one radius apart, less than the 1.4 radii two
    // petals span, so neighbours overlap and form a closed ring. The heart, drawn afterwards,
    // covers the middle.
    for (int petal = 0; petal < 6; ++petal) {
        const double angle = petal * M_PI / 3;
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius,
                            radius * 0.7, radius * 0.7);
    }
    painter.setBrush(QColor(0xFF, 0xD6, 0x3A));
    painter.drawEllipse(centre, radius * 0.6, radius * 0.6);
}

// The base is the bottom centre of the trunk, and the crown's top is exactly one height above it:
// 0.7 for its centre plus 0.3 for its half-height. With a base at y = 470 and a height of 280, the
// tree reaches y = 190.
void tree(QPainter& painter, QPointF base, double height)
{
    painter.setPen(outline(3));
    painter.setBrush(QColor(0x8B, 0x5A, 0x2B));
    painter.drawRect(
        QRectF(base.x() - height * 0.08, base.y() - height * 0.45, height * 0.16, height * 0.45));
    painter.setBrush(QColor(0x3F, 0xB0, 0x4A));
    // The two side ellipses reach down to 0.35 of the height, below the trunk's top at 0.45, so
    // the leaves hide that edge.
    painter.drawEllipse(base + QPointF(0, -height * 0.7), height * 0.32, height * 0.3);
    painter.drawEllipse(base + QPointF(-height * 0.2, -height * 0.55), height * 0.22, height * 0.2);
    painter.drawEllipse(base + QPointF(height * 0.22, -height * 0.55), height * 0.22, height * 0.2);
    painter.setBrush(QColor(0xE5, 0x39, 0x35));
    // Apple positions are fractions of the height measured from the base, so they stay in the
    // crown at any tree size.
    for (const QPointF apple : {QPointF(-0.15, -0.7), QPointF(0.12, -0.6), QPointF(0.05, -0.85)}) {
        painter.drawEllipse(base + apple * height, height * 0.035, height * 0.035);
    }
}

// "Plumeto", the program's round little bird, on a blossoming branch.
QImage plumeto()
{
    const QSize size(800, 600);
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, size, QColor(0x7E, 0xC8, 0xF7), QColor(0xD9, 0xF1, 0xFF));
    sun(p, QPointF(680, 110), 55);
    cloud(p, QPointF(90, 90), 1.4);
    cloud(p, QPointF(380, 60), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8F, 0xD1, 0x5A));
    // Both hills are ellipses centred below the picture, and the edge cuts them off. This one has
    // its top at 700 - 200 = 500, the next at 520.
    p.drawEllipse(QPointF(200, 700), 500, 200);
    p.setBrush(QColor(0x6B, 0xBF, 0x45));
    p.drawEllipse(QPointF(700, 720), 450, 200);
    // Odd flowers stand 25 pixels higher than even ones, and the three colours repeat in turn, so
    // neighbours differ in both height and colour.
    for (int index = 0; index < 9; ++index) {
        const QColor colours[] = {QColor(0xFF, 0x6F, 0x91), QColor(0xFF, 0xE1, 0x4D),
                                  QColor(0xB3, 0x8C, 0xFF)};
        flower(p, QPointF(60 + index * 88, 545 - (index % 2) * 25), 13, colours[index % 3]);
    }
    // The branch.
    p.setPen(outline(4));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    QPainterPath branch;
    // Starting at x = -10 puts the outline of the cut end outside the picture, so the branch seems
    // to come in from beyond the edge.
    branch.moveTo(-10, 430);
    branch.cubicTo(200, 400, 420, 445, 640, 410);
    branch.lineTo(645, 430);
    branch.cubicTo(420, 470, 200, 430, -10, 460);
    branch.closeSubpath();
    p.drawPath(branch);
    p.setBrush(QColor(0x4C, 0xAF, 0x50));
    for (const QPointF leaf : {QPointF(120, 410), QPointF(540, 405), QPointF(610, 430)}) {
        p.drawEllipse(leaf, 26, 12);
    }
    // This call also sets the pen for the bird: the 2-pixel outline flower() leaves behind is used
    // from the body to the pupil. Moving or removing the flower changes those outlines.
    flower(p, QPointF(90, 395), 14, QColor(0xFF, 0xFF, 0xFF));
    // The bird: a round body, a lighter belly, a wing, a tuft and a happy eye.
    p.setBrush(QColor(0xFF, 0x8A, 0x3D));
    p.drawEllipse(QPointF(370, 320), 120, 105);
    p.setBrush(QColor(0xFF, 0xE0, 0xB2));
    p.drawEllipse(QPointF(395, 350), 70, 60);
    p.setBrush(QColor(0xE8, 0x6A, 0x1F));
    QPainterPath wing;
    wing.moveTo(270, 300);
    wing.cubicTo(250, 380, 320, 420, 350, 360);
    wing.cubicTo(330, 330, 300, 300, 270, 300);
    p.drawPath(wing);
    // Left open on purpose in its drawing: Qt closes the area to fill it but strokes only the
    // given curves, so no line crosses the head. The ends at y = 218 and 222 lie just inside the
    // body, whose top is at 215.
    QPainterPath tuft;
    tuft.moveTo(360, 218);
    tuft.cubicTo(350, 170, 390, 160, 385, 200);
    tuft.cubicTo(405, 165, 440, 185, 410, 222);
    p.drawPath(tuft);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(420, 285), 24, 26);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(426, 288), 11, 12);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(430, 283), 4, 4);
    p.setPen(outline(3));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    QPainterPath beak;
    beak.moveTo(478, 300);
    beak.lineTo(528, 318);
    beak.lineTo(478, 336);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(QColor(0xFF, 0x9E, 0xB5));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(452, 338), 14, 9);
    p.setPen(outline(4));
    // The legs come after the body and the branch, since they start within the body at y = 420 and
    // end on the branch.
    p.drawLine(QPointF(350, 420), QPointF(345, 440));
    p.drawLine(QPointF(400, 420), QPointF(405, 440));
    return picture;
}

// A garden with a house, a tree, a path and a cat on the wall.
QImage garden()
{
    const QSize size(800, 600);
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, size, QColor(0x64, 0xB5, 0xF6), QColor(0xE3, 0xF2, 0xFD));
    sun(p, QPointF(110, 100), 50);
    cloud(p, QPointF(520, 80), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xCB, 0x5B));
    p.drawRect(QRectF(0, 400, 800, 200));
    // House.
    p.setPen(outline());
    p.setBrush(QColor(0xFF, 0xE0, 0x82));
    p.drawRect(QRectF(300, 250, 260, 200));
    p.setBrush(QColor(0xD8, 0x43, 0x15));
    QPainterPath roof;
    // The eaves pass the walls by 20 pixels on each side, and the roof's foot at y = 255 overlaps
    // the wall top at 250, so no sky shows between them.
    roof.moveTo(280, 255);
    roof.lineTo(430, 140);
    roof.lineTo(580, 255);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(0x1E, 0x88, 0xE5));
    p.drawRect(QRectF(405, 340, 50, 110));
    p.setBrush(QColor(0xB3, 0xE5, 0xFC));
    // The offsets 27.5 and 25 are half the window's width and height, so the bars cross in its
    // middle; change them together with the size.
    for (const double x : {325.0, 485.0}) {
        p.drawRect(QRectF(x, 290, 55, 50));
        p.drawLine(QPointF(x + 27.5, 290), QPointF(x + 27.5, 340));
        p.drawLine(QPointF(x, 315), QPointF(x + 55, 315));
    }
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawEllipse(QPointF(445, 395), 4, 4);
    // Path.
    p.setBrush(QColor(0xD7, 0xB8, 0x8E));
    QPainterPath path;
    // The path begins at the door's foot with the door's width, x from 405 to 455, and its last
    // curve returns to the starting point, so it needs no explicit closing. Moving the door means
    // moving both ends.
    path.moveTo(405, 450);
    path.lineTo(455, 450);
    path.cubicTo(470, 520, 520, 560, 560, 600);
    path.lineTo(360, 600);
    path.cubicTo(390, 550, 400, 500, 405, 450);
    p.drawPath(path);
    tree(p, QPointF(150, 470), 280);
    // Fence.
    p.setBrush(Qt::white);
    // Planks are 24 wide at steps of 35, leaving gaps of 11. The last starts at 765 and ends at
    // 789, within the rail, which is drawn afterwards and crosses in front of them.
    for (int post = 0; post < 6; ++post) {
        QPainterPath plank;
        const double x = 590 + post * 35;
        plank.moveTo(x, 480);
        plank.lineTo(x, 410);
        plank.lineTo(x + 12, 395);
        plank.lineTo(x + 24, 410);
        plank.lineTo(x + 24, 480);
        plank.closeSubpath();
        p.drawPath(plank);
    }
    p.drawRect(QRectF(580, 430, 220, 12));
    // Cat.
    p.setBrush(QColor(0x54, 0x54, 0x54));
    // The cat's body reaches down to y = 404, past the plank tips at 395, so it must follow the
    // fence to sit in front of it.
    p.drawEllipse(QPointF(690, 380), 34, 24);
    p.drawEllipse(QPointF(660, 350), 22, 20);
    QPainterPath ears;
    ears.moveTo(645, 338);
    ears.lineTo(648, 318);
    ears.lineTo(660, 332);
    ears.lineTo(672, 318);
    ears.lineTo(676, 340);
    p.drawPath(ears);
    p.setBrush(QColor(0xC6, 0xFF, 0x00));
    p.drawEllipse(QPointF(653, 348), 4, 5);
    p.drawEllipse(QPointF(668, 348), 4, 5);
    for (int index = 0; index < 7; ++index) {
        const QColor colours[] = {QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0xEB, 0x3B),
                                  QColor(0x9C, 0x27, 0xB0)};
        flower(p, QPointF(40 + index * 45, 520 + (index % 2) * 20), 11, colours[index % 3]);
    }
    return picture;
}

// Draws the fish around the origin, facing right, and lets the painter's transform place, size and
// mirror it. The scale must be above zero because the pen widths are divided by it. Unlike the
// other helpers, it gives the painter back as it found it.
void fish(QPainter& p, QPointF at, double scale, QColor body, bool facingLeft)
{
    p.save();
    // Moving before scaling keeps the position in picture pixels. In the other order the position
    // would itself be scaled, and mirrored for a fish facing left.
    p.translate(at);
    p.scale(facingLeft ? -scale : scale, scale);
    // Cancels the transform's effect on the pen: at scale 1.5 a width of 2 is enlarged to 3
    // pixels, so big and small fish have equal outlines.
    p.setPen(outline(3 / scale));
    p.setBrush(body.darker(115));
    QPainterPath tail;
    tail.moveTo(-40, 0);
    tail.lineTo(-70, -25);
    tail.lineTo(-70, 25);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 50, 32);
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    // The stripe fits inside the body without clipping: at x = -12 the ellipse is still about 31
    // high on each side, and the stripe needs 30.
    p.drawRect(QRectF(-12, -30, 10, 60));
    p.setPen(outline(3 / scale));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(26, -8), 9, 9);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(28, -8), 4.5, 4.5);
    p.restore();
}

// Under the sea: fish, a crab, seaweed and bubbles.
QImage ocean()
{
    const QSize size(900, 600);
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, size, QColor(0x4F, 0xC3, 0xF7), QColor(0x01, 0x57, 0x9B));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xD0, 0x8A));
    QPainterPath sand;
    sand.moveTo(0, 600);
    sand.lineTo(0, 520);
    sand.cubicTo(250, 480, 600, 560, 900, 500);
    sand.lineTo(900, 600);
    sand.closeSubpath();
    p.drawPath(sand);
    for (int weed = 0; weed < 5; ++weed) {
        const double x = 60 + weed * 200;
        QPainterPath stem;
        stem.moveTo(x, 560);
        stem.cubicTo(x - 30, 470, x + 30, 430, x, 330 + (weed % 2) * 50);
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 16, Qt::SolidLine, Qt::RoundCap));
        // The stem is only a thick stroke. With the sand brush still set, Qt would also fill the
        // area between the curve and the straight line joining its ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
    }
    fish(p, QPointF(260, 200), 1.5, QColor(0xFF, 0x98, 0x00), false);
    fish(p, QPointF(640, 300), 1.2, QColor(0xFF, 0xEB, 0x3B), true);
    fish(p, QPointF(420, 420), 0.9, QColor(0xEC, 0x40, 0x7A), false);
    fish(p, QPointF(760, 140), 0.8, QColor(0x7C, 0x4D, 0xFF), true);
    // Crab.
    p.setPen(outline(3));
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(QPointF(560, 530), 55, 32);
    // Mirrors claw, eye stalk and eye about x = 560. The brush must return to red at the end of
    // each pass, or the second claw would come out white.
    for (const double side : {-1.0, 1.0}) {
        p.drawLine(QPointF(560 + side * 45, 520), QPointF(560 + side * 80, 480));
        p.drawEllipse(QPointF(560 + side * 88, 468), 16, 13);
        p.drawLine(QPointF(560 + side * 15, 500), QPointF(560 + side * 18, 478));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(560 + side * 18, 474), 7, 7);
        p.setBrush(QColor(0xE5, 0x39, 0x35));
    }
    // A fixed seed gives the same sequence of numbers on each run. Bubbles have radii from 5 to
    // just under 17 and centres above y = 420, clear of the crab, and their faint fill lets the
    // fish show through.
    std::mt19937 random(11);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    for (int bubble = 0; bubble < 22; ++bubble) {
        const double radius = 5 + unit(random) * 12;
        p.drawEllipse(QPointF(unit(random) * 900, unit(random) * 420), radius, radius);
    }
    return picture;
}

// A rocket over a planet, in flat colours: GIF keeps 256 colours at most.
QImage rocket()
{
    const QSize size(480, 680);
    QImage picture(size, QImage::Format_RGB32);
    // Replaces the gradient sky of the other scenes. This painter also keeps antialiasing off, so
    // edges add no blended shades and the whole picture uses just 12 colours. Smoothing or a
    // gradient here would put the exact palette at risk.
    picture.fill(QColor(0x1A, 0x23, 0x7E));
    QPainter p(&picture);
    std::mt19937 random(5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF5, 0x9D));
    for (int star = 0; star < 70; ++star) {
        const double radius = 1.5 + unit(random) * 2.5;
        p.drawEllipse(QPointF(unit(random) * 480, unit(random) * 680), radius, radius);
    }
    p.setPen(QPen(Ink, 4));
    p.setBrush(QColor(0xFF, 0x70, 0x43));
    p.drawEllipse(QPointF(380, 110), 60, 60);
    p.setBrush(QColor(0xFF, 0xCC, 0x80));
    p.drawEllipse(QPointF(360, 95), 14, 10);
    p.drawEllipse(QPointF(400, 135), 10, 8);
    p.setBrush(QColor(0x66, 0xBB, 0x6A));
    p.drawEllipse(QPointF(240, 820), 380, 240);
    p.setBrush(QColor(0x43, 0xA0, 0x47));
    p.drawEllipse(QPointF(120, 640), 50, 20);
    p.drawEllipse(QPointF(360, 660), 60, 18);
    // Rocket body, window, fins and flame.
    p.setBrush(QColor(0xEC, 0xEF, 0xF1));
    QPainterPath body;
    body.moveTo(220, 150);
    body.cubicTo(290, 220, 300, 330, 280, 450);
    body.lineTo(160, 450);
    body.cubicTo(140, 330, 150, 220, 220, 150);
    p.drawPath(body);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    QPainterPath nose;
    // The nose retraces the upper sides of the body down to y = 230, so a change to the body's
    // curves needs the same change here.
    nose.moveTo(220, 150);
    nose.cubicTo(250, 180, 265, 205, 272, 230);
    nose.lineTo(168, 230);
    nose.cubicTo(175, 205, 190, 180, 220, 150);
    p.drawPath(nose);
    // The side's sign mirrors each fin about the rocket's axis at x = 220: the tips fall at x =
    // 110 and 330.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath fin;
        fin.moveTo(220 + side * 58, 370);
        fin.lineTo(220 + side * 110, 470);
        fin.lineTo(220 + side * 60, 450);
        fin.closeSubpath();
        p.drawPath(fin);
    }
    p.setBrush(QColor(0x29, 0xB6, 0xF6));
    p.drawEllipse(QPointF(220, 300), 34, 34);
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    QPainterPath flame;
    flame.moveTo(170, 450);
    flame.cubicTo(180, 520, 200, 540, 220, 590);
    flame.cubicTo(240, 540, 260, 520, 270, 450);
    flame.closeSubpath();
    p.drawPath(flame);
    p.setBrush(QColor(0xFF, 0x57, 0x22));
    QPainterPath core;
    core.moveTo(195, 450);
    core.cubicTo(200, 490, 210, 510, 220, 540);
    core.cubicTo(230, 510, 240, 490, 245, 450);
    core.closeSubpath();
    p.drawPath(core);
    return picture;
}

// Hot-air balloons over the hills, portrait.
QImage balloons()
{
    const QSize size(540, 720);
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, size, QColor(0xFF, 0xB7, 0x4D), QColor(0xFF, 0xF3, 0xE0));
    cloud(p, QPointF(60, 120), 1.0);
    cloud(p, QPointF(330, 300), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9C, 0xCC, 0x65));
    p.drawEllipse(QPointF(120, 760), 320, 180);
    p.setBrush(QColor(0x68, 0x9F, 0x38));
    p.drawEllipse(QPointF(470, 780), 300, 170);
    // Colour a fills the whole envelope and colour b its two stripes. The radius sets every other
    // measure, down to the basket's bottom at 1.9 radii below the centre.
    struct Balloon {
        QPointF centre;
        double radius;
        QColor a;
        QColor b;
    };
    const Balloon list[] = {
        {{270, 260}, 110, QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xEB, 0x3B)},
        {{110, 470}, 60, QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xFF, 0xFF)},
        {{430, 500}, 70, QColor(0x8E, 0x24, 0xAA), QColor(0x66, 0xBB, 0x6A)},
    };
    for (const Balloon& balloon : list) {
        const double r = balloon.radius;
        const QPointF c = balloon.centre;
        QPainterPath envelope;
        envelope.moveTo(c + QPointF(0, r * 1.35));
        envelope.cubicTo(c + QPointF(-r * 0.6, r * 0.9), c + QPointF(-r * 1.05, r * 0.3),
                         c + QPointF(-r, 0));
        // Qt counts angles counter-clockwise from the right, so starting at 180 with a sweep of
        // -180 goes from the left side over the top to the right. A positive sweep would pass
        // underneath and spoil the outline.
        envelope.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        envelope.cubicTo(c + QPointF(r * 1.05, r * 0.3), c + QPointF(r * 0.6, r * 0.9),
                         c + QPointF(0, r * 1.35));
        p.setPen(outline(3));
        p.setBrush(balloon.a);
        p.drawPath(envelope);
        p.save();
        // Clipping trims the straight stripes to the balloon's curve, so they can simply be taller
        // than it. The clip must be undone before the ropes and basket, which lie mostly or wholly
        // outside the envelope.
        p.setClipPath(envelope);
        p.setPen(Qt::NoPen);
        p.setBrush(balloon.b);
        for (const double offset : {-0.55, 0.35}) {
            p.drawRect(QRectF(c.x() + offset * r, c.y() - r * 1.2, r * 0.22, r * 2.8));
        }
        p.restore();
        p.setPen(outline(2));
        p.drawLine(c + QPointF(-r * 0.25, r * 1.3), c + QPointF(-r * 0.2, r * 1.6));
        p.drawLine(c + QPointF(r * 0.25, r * 1.3), c + QPointF(r * 0.2, r * 1.6));
        p.setBrush(QColor(0x8D, 0x6E, 0x63));
        p.drawRect(QRectF(c.x() - r * 0.22, c.y() + r * 1.6, r * 0.44, r * 0.3));
    }
    return picture;
}

// A snowman among fir trees, portrait.
QImage snowman()
{
    const QSize size(500, 700);
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, size, QColor(0x81, 0xD4, 0xFA), QColor(0xE1, 0xF5, 0xFE));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath ground;
    ground.moveTo(0, 700);
    ground.lineTo(0, 520);
    ground.cubicTo(150, 480, 350, 560, 500, 500);
    ground.lineTo(500, 700);
    ground.closeSubpath();
    p.drawPath(ground);
    for (const QPointF base : {QPointF(70, 540), QPointF(440, 520)}) {
        p.setPen(outline(3));
        p.setBrush(QColor(0x79, 0x55, 0x48));
        p.drawRect(QRectF(base.x() - 10, base.y() - 30, 20, 30));
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        // Tiers go from top to bottom, each 90 high but only 50 below the last, so each covers the
        // lower 40 of the one above. Half-widths grow 45, 63, 81, and the lowest tier ends 10
        // above the base, leaving a bit of trunk visible.
        for (int layer = 0; layer < 3; ++layer) {
            QPainterPath tier;
            const double top = base.y() - 200 + layer * 50;
            const double half = 45 + layer * 18;
            tier.moveTo(base.x(), top);
            tier.lineTo(base.x() + half, top + 90);
            tier.lineTo(base.x() - half, top + 90);
            tier.closeSubpath();
            p.drawPath(tier);
        }
    }
    p.setPen(outline(3));
    p.setBrush(Qt::white);
    // Built from the bottom up so each ball overlaps the one below: the middle one ends at y =
    // 455, past the lower one's top at 440. The scarf then hides the neck, where the head ends at
    // 310.
    p.drawEllipse(QPointF(250, 540), 110, 100);
    p.drawEllipse(QPointF(250, 380), 80, 75);
    p.drawEllipse(QPointF(250, 255), 58, 55);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawRect(QRectF(190, 300, 120, 22));
    p.drawRect(QRectF(270, 310, 24, 70));
    p.setBrush(Ink);
    p.drawRect(QRectF(200, 190, 100, 16));
    p.drawRect(QRectF(215, 120, 70, 75));
    p.drawEllipse(QPointF(230, 245), 7, 7);
    p.drawEllipse(QPointF(270, 245), 7, 7);
    for (const double y : {360.0, 395.0, 430.0}) {
        p.drawEllipse(QPointF(250, y), 7, 7);
    }
    p.setBrush(QColor(0xFF, 0x8F, 0x00));
    QPainterPath carrot;
    carrot.moveTo(250, 258);
    carrot.lineTo(300, 270);
    carrot.lineTo(250, 276);
    carrot.closeSubpath();
    p.drawPath(carrot);
    p.setBrush(Qt::NoBrush);
    // drawArc() takes sixteenths of a degree, hence the factors of 16. From 200 degrees, sweeping
    // 140 counter-clockwise to 340, it passes through the lowest point and makes a smile.
    p.drawArc(QRectF(228, 262, 44, 24), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(175, 370), QPointF(100, 320));
    p.drawLine(QPointF(325, 370), QPointF(400, 320));
    std::mt19937 random(3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Drawn last so that snow falls in front of the figure and the trees. Radii run from 3 to just
    // under 7.
    for (int flake = 0; flake < 60; ++flake) {
        const double radius = 3 + unit(random) * 4;
        p.drawEllipse(QPointF(unit(random) * 500, unit(random) * 500), radius, radius);
    }
    return picture;
}

// GIF through giflib: Qt reads GIF but does not write it. The picture is drawn in flat colours,
// so it fits one 256-colour palette exactly.
void saveGif(const QImage& picture, const std::filesystem::path& path)
{
    // These flags map each pixel to a palette colour without spreading errors to its neighbours,
    // which would speckle the flat areas.
    const QImage indexed =
        picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // The palette always has 256 entries, with unused ones left black, because giflib accepts only
    // a power of two as the colour count. The loop's second bound keeps it inside this array.
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype index = 0; index < table.size() && index < 256; ++index) {
        colours[index] = GifColorType{static_cast<GifByteType>(qRed(table[index])),
                                      static_cast<GifByteType>(qGreen(table[index])),
                                      static_cast<GifByteType>(qBlue(table[index]))};
    }
    int error = 0;
    // Passing false lets an existing file be overwritten, so the generator can be run again on the
    // same folder.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The chain stops at the first failure, so later calls never receive a null file or map, and
    // the row loop is then skipped. The null in the image description means the picture uses the
    // file-wide palette.
    bool written =
        gif != nullptr && map != nullptr &&
        EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < indexed.height(); ++y) {
        // Each row is copied because EGifPutLine() wants writable pixels. Taking exactly the width
        // also leaves out the padding QImage may add at the end of a row.
        std::vector<GifPixelType> line(indexed.constScanLine(y),
                                       indexed.constScanLine(y) + indexed.width());
        written = EGifPutLine(gif, line.data(), indexed.width()) == GIF_OK;
    }
    // Closing must happen even after a failed write, to release the file, and its own failure
    // counts too because closing writes the end of the GIF.
    if (gif != nullptr && EGifCloseFile(gif, &error) != GIF_OK) {
        written = false;
    }
    GifFreeMapObject(map);
    // Passing an error code keeps this call from throwing, for instance when the file was never
    // created; a failure to set the permissions does not fail the export.
    std::error_code ignored; // giflib creates the file private to its owner
    std::filesystem::permissions(
        path,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        ignored);
    if (!written) {
        std::fprintf(stderr, "lexibloc_assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

// The folder must already exist, since neither way of saving creates it.
void writePuzzlePictures(const std::filesystem::path& puzzles)
{
    constexpr int JpegQuality = 92;
    savePicture(plumeto(), puzzles / "plumeto.jpg", "JPG", JpegQuality);
    savePicture(garden(), puzzles / "jardin.bmp", "BMP");
    savePicture(ocean(), puzzles / "ocean.jpg", "JPG", JpegQuality);
    // The rocket is the scene suited to this route; the others have gradients and smoothed edges,
    // whose many shades a 256-colour palette could not be counted on to keep.
    saveGif(rocket(), puzzles / "fusee.gif");
    savePicture(balloons(), puzzles / "montgolfieres.bmp", "BMP");
    savePicture(snowman(), puzzles / "bonhomme-de-neige.jpg", "JPG", JpegQuality);
}

} // namespace assetgen
