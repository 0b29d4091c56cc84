// SPDX-License-Identifier: GPL-3.0-or-later
// The children's pictures: one simple drawing each (animals, objects) that a child who does not
// read yet finds again on the chooser's tiles. Bold shapes and few details, so that they stay
// recognisable at a tile's size and tell apart by colour alone.
#include "profiles/profilepictures.h"
#include "assetgen.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <QPainter>
#include <QPainterPath>
#include <string>

namespace assetgen
{

namespace
{

// Each drawing is made on a 256-unit square.
constexpr qreal Unit = ProfilePictureSize / 256.0;

// The dark colour shared by the contour pens, the pupils and the dog's nose.
const QColor Outline(0x3A, 0x2E, 0x28);

// Sets pen and brush together, and both stay in force until the next change, so one call serves
// all the shapes drawn after it. The width is in design units and scales with the picture. Round
// joins keep sharp corners, such as ear tips, from growing long spikes.
void outlined(QPainter& painter, const QColor& fill, qreal width = 6)
{
    painter.setPen(QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

// Three circles painted back to front: white, pupil, glint. Offsets and radii follow the given
// radius, so a radius of 16 gives a pupil of 8.8 shifted by (2.4, 1.6). The painter is left with
// no pen and a white brush, so a caller must set its own before the next shape.
void eye(QPainter& painter, QPointF centre, qreal radius)
{
    outlined(painter, Qt::white, 4);
    painter.drawEllipse(centre, radius, radius);
    // With the pen still on, its 4-unit line would add 2 units all round the pupil.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Outline);
    painter.drawEllipse(centre + QPointF(radius * 0.15, radius * 0.1), radius * 0.55,
                        radius * 0.55);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + QPointF(radius * 0.35, -radius * 0.2), radius * 0.18,
                        radius * 0.18);
}

// The box bounds a whole ellipse of which only the lower part is drawn. Qt counts angles in
// sixteenths of a degree, counter-clockwise from three o'clock, so the arc runs from 200 to 340
// degrees and passes the bottom at 270.
void smile(QPainter& painter, QRectF box)
{
    painter.setPen(QPen(Outline, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, 200 * 16, 140 * 16);
}

// Callers list each corner once; drawPolygon joins the last point to the first.
QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// The ears go first so that the head covers their bases; the pink inner ears go on after it.
void drawCat(QPainter& p)
{
    outlined(p, QColor(0xF5, 0x9E, 0x3B));
    p.drawPolygon(polygon({{56, 120}, {64, 36}, {116, 84}}));
    p.drawPolygon(polygon({{200, 120}, {192, 36}, {140, 84}}));
    p.drawEllipse(QPointF(128, 146), 88, 78);
    outlined(p, QColor(0xFF, 0xC2, 0xC8), 4);
    p.drawPolygon(polygon({{70, 96}, {72, 58}, {98, 82}}));
    p.drawPolygon(polygon({{186, 96}, {184, 58}, {158, 82}}));
    eye(p, {96, 134}, 16);
    eye(p, {160, 134}, 16);
    outlined(p, QColor(0xE8, 0x5D, 0x75), 4);
    p.drawPolygon(polygon({{116, 160}, {140, 160}, {128, 174}}));
    p.setPen(QPen(Outline, 4, Qt::SolidLine, Qt::RoundCap));
    // Both whiskers on a side start at y 170; the ends at 160 and 174 make one rise and the other
    // fall. The x values mirror each other about 128.
    for (const qreal dy : {-6.0, 8.0}) {
        p.drawLine(QPointF(96, 170), QPointF(36, 166 + dy));
        p.drawLine(QPointF(160, 170), QPointF(220, 166 + dy));
    }
    smile(p, {108, 160, 40, 30});
}

void drawDog(QPainter& p)
{
    outlined(p, QColor(0x8D, 0x5A, 0x3B));
    p.drawEllipse(QRectF(28, 70, 56, 120));
    p.drawEllipse(QRectF(172, 70, 56, 120));
    outlined(p, QColor(0xC8, 0x93, 0x5E));
    p.drawEllipse(QPointF(128, 130), 80, 84);
    outlined(p, QColor(0xF1, 0xDB, 0xB5));
    p.drawEllipse(QPointF(128, 172), 46, 36);
    eye(p, {98, 118}, 15);
    eye(p, {158, 118}, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(128, 156), 16, 12);
    smile(p, {106, 158, 44, 34});
    outlined(p, QColor(0xE8, 0x5D, 0x75), 4);
    // Half a turn from 180 degrees keeps the lower half of the ellipse, closed by a straight edge
    // at y 190, close to the lowest point of the mouth at 192.
    p.drawChord(QRectF(116, 176, 24, 28), 180 * 16, 180 * 16);
}

void drawRabbit(QPainter& p)
{
    outlined(p, QColor(0xEC, 0xEC, 0xEF));
    p.drawEllipse(QRectF(70, 12, 40, 120));
    p.drawEllipse(QRectF(146, 12, 40, 120));
    outlined(p, QColor(0xFF, 0xC2, 0xC8), 3);
    p.drawEllipse(QRectF(80, 28, 20, 90));
    p.drawEllipse(QRectF(156, 28, 20, 90));
    // The grey and the full line width are set again because the inner ears changed both. The head
    // then hides the lower ends of all four ear shapes.
    outlined(p, QColor(0xEC, 0xEC, 0xEF));
    p.drawEllipse(QPointF(128, 164), 80, 72);
    eye(p, {100, 152}, 14);
    eye(p, {156, 152}, 14);
    outlined(p, QColor(0xE8, 0x5D, 0x75), 4);
    p.drawEllipse(QPointF(128, 178), 10, 8);
    smile(p, {110, 172, 36, 30});
    outlined(p, Qt::white, 4);
    p.drawRect(QRectF(120, 200, 16, 16));
}

void drawFish(QPainter& p)
{
    outlined(p, QColor(0x29, 0x8F, 0xE0));
    // The tail's point at x 190 lies under the body, which reaches x 212 and is painted next.
    p.drawPolygon(polygon({{190, 128}, {244, 80}, {236, 128}, {244, 176}}));
    p.drawEllipse(QPointF(116, 128), 96, 66);
    outlined(p, QColor(0x7F, 0xC8, 0xF8), 4);
    p.drawPolygon(polygon({{100, 70}, {140, 34}, {156, 76}}));
    p.drawPolygon(polygon({{110, 150}, {150, 140}, {140, 176}}));
    eye(p, {62, 114}, 16);
    smile(p, {26, 130, 36, 26});
}

void drawBird(QPainter& p)
{
    outlined(p, QColor(0xF4, 0xB4, 0x00));
    p.drawPolygon(polygon({{196, 118}, {244, 132}, {196, 146}}));
    outlined(p, QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(QPointF(128, 136), 84, 84);
    outlined(p, QColor(0xB7, 0x1C, 0x1C));
    p.drawChord(QRectF(56, 110, 110, 90), 180 * 16, 180 * 16);
    outlined(p, QColor(0xFF, 0xCD, 0xD2), 4);
    p.drawEllipse(QPointF(138, 176), 40, 30);
    eye(p, {164, 108}, 17);
    p.setPen(QPen(Outline, 6, Qt::SolidLine, Qt::RoundCap));
    // The legs start at y 218, where the round body's edge lies at these x values.
    p.drawLine(QPointF(110, 218), QPointF(104, 244));
    p.drawLine(QPointF(146, 218), QPointF(152, 244));
}

void drawTurtle(QPainter& p)
{
    outlined(p, QColor(0x9C, 0xCC, 0x65));
    p.drawEllipse(QPointF(212, 150), 32, 28);
    for (const qreal x : {66.0, 176.0}) {
        p.drawRoundedRect(QRectF(x - 18, 166, 36, 50), 14, 14);
    }
    p.drawPolygon(polygon({{30, 160}, {10, 176}, {40, 178}}));
    outlined(p, QColor(0x2E, 0x7D, 0x32));
    // Half a turn from 0 degrees keeps the upper half of the ellipse, a dome with its flat edge at
    // y 62 + 98 = 160. It is painted after the head so that it overlaps the neck side.
    p.drawChord(QRectF(26, 62, 180, 196), 0, 180 * 16);
    outlined(p, QColor(0x66, 0xBB, 0x6A), 4);
    p.drawPolygon(polygon({{96, 104}, {136, 104}, {152, 132}, {136, 160}, {96, 160}, {80, 132}}));
    p.drawEllipse(QRectF(44, 120, 28, 30));
    p.drawEllipse(QRectF(160, 120, 28, 30));
    eye(p, {222, 142}, 10);
}

void drawSun(QPainter& p)
{
    outlined(p, QColor(0xFF, 0x98, 0x00), 5);
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays 30 degrees apart fill the circle. Each starts from the saved transform;
        // without the restore, the shifts and turns would add up from ray to ray.
        p.save();
        p.translate(128, 128);
        p.rotate(ray * 30.0);
        p.drawPolygon(polygon({{-14, -76}, {0, -122}, {14, -76}}));
        p.restore();
    }
    outlined(p, QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(128, 128), 74, 74);
    eye(p, {102, 114}, 13);
    eye(p, {154, 114}, 13);
    smile(p, {90, 108, 76, 64});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x8A, 0x80));
    p.drawEllipse(QPointF(82, 146), 12, 8);
    p.drawEllipse(QPointF(174, 146), 12, 8);
}

void drawBalloon(QPainter& p)
{
    p.setPen(QPen(Outline, 4, Qt::SolidLine, Qt::RoundCap));
    // Filling an open path closes it implicitly, so a brush left on would colour the bends of the
    // string.
    p.setBrush(Qt::NoBrush);
    QPainterPath string(QPointF(128, 190));
    string.cubicTo(QPointF(100, 210), QPointF(156, 226), QPointF(124, 250));
    p.drawPath(string);
    outlined(p, QColor(0xD3, 0x2F, 0x2F));
    p.drawPolygon(polygon({{128, 180}, {114, 196}, {142, 196}}));
    p.drawEllipse(QPointF(128, 100), 76, 88);
    p.setPen(Qt::NoPen);
    // Alpha 170 of 255 lets a third of the red show through the highlight.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(80, 42, 30, 48));
}

void drawRocket(QPainter& p)
{
    outlined(p, QColor(0xFF, 0xA7, 0x26), 4);
    p.drawPolygon(polygon({{104, 196}, {128, 252}, {152, 196}}));
    outlined(p, QColor(0xFF, 0xEB, 0x3B), 3);
    p.drawPolygon(polygon({{116, 196}, {128, 232}, {140, 196}}));
    outlined(p, QColor(0xE5, 0x39, 0x35));
    p.drawPolygon(polygon({{92, 150}, {56, 204}, {96, 196}}));
    p.drawPolygon(polygon({{164, 150}, {200, 204}, {160, 196}}));
    outlined(p, QColor(0xEC, 0xEF, 0xF1));
    QPainterPath body(QPointF(128, 8));
    body.cubicTo(QPointF(186, 50), QPointF(176, 150), QPointF(162, 200));
    body.lineTo(94, 200);
    // The last curve returns to the tip at (128, 8); otherwise the outline would stay open on that
    // side, as drawPath strokes only what the path holds.
    body.cubicTo(QPointF(80, 150), QPointF(70, 50), QPointF(128, 8));
    p.drawPath(body);
    outlined(p, QColor(0xE5, 0x39, 0x35));
    QPainterPath nose(QPointF(128, 8));
    nose.cubicTo(QPointF(150, 24), QPointF(162, 40), QPointF(168, 58));
    nose.lineTo(88, 58);
    nose.cubicTo(QPointF(94, 40), QPointF(106, 24), QPointF(128, 8));
    p.drawPath(nose);
    outlined(p, QColor(0x4F, 0xC3, 0xF7));
    p.drawEllipse(QPointF(128, 110), 24, 24);
}

void drawHouse(QPainter& p)
{
    outlined(p, QColor(0x79, 0x55, 0x48));
    p.drawRect(QRectF(164, 36, 26, 60));
    outlined(p, QColor(0xFF, 0xE0, 0xB2));
    p.drawRect(QRectF(50, 116, 156, 118));
    outlined(p, QColor(0xD8, 0x43, 0x15));
    // Painted after chimney and wall, the roof hides the chimney's foot at y 96 and the wall's top
    // edge at 116.
    p.drawPolygon(polygon({{28, 124}, {128, 30}, {228, 124}}));
    outlined(p, QColor(0x1E, 0x88, 0xE5));
    p.drawRoundedRect(QRectF(108, 160, 40, 74), 8, 8);
    outlined(p, QColor(0x81, 0xD4, 0xFA), 5);
    p.drawRect(QRectF(66, 140, 32, 32));
    p.drawRect(QRectF(158, 140, 32, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(138, 200), 5, 5);
}

void drawTree(QPainter& p)
{
    outlined(p, QColor(0x8D, 0x5A, 0x3B));
    p.drawPolygon(polygon({{108, 244}, {114, 150}, {142, 150}, {148, 244}}));
    outlined(p, QColor(0x43, 0xA0, 0x47));
    p.drawEllipse(QPointF(80, 124), 54, 50);
    p.drawEllipse(QPointF(176, 124), 54, 50);
    p.drawEllipse(QPointF(128, 80), 70, 64);
    // The green brush is still set. This ellipse without a pen paints over the contours where the
    // three crowns meet, and over the top of the trunk, so the foliage reads as one mass.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(128, 128), 70, 40);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    for (const QPointF apple :
         {QPointF(92, 110), QPointF(150, 70), QPointF(176, 130), QPointF(118, 140)}) {
        outlined(p, QColor(0xE5, 0x39, 0x35), 3);
        p.drawEllipse(apple, 11, 11);
    }
}

void drawFlower(QPainter& p)
{
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(128, 130), QPointF(128, 246));
    outlined(p, QColor(0x66, 0xBB, 0x6A), 4);
    QPainterPath leaf(QPointF(128, 212));
    leaf.cubicTo(QPointF(150, 170), QPointF(190, 170), QPointF(206, 180));
    leaf.cubicTo(QPointF(190, 206), QPointF(150, 216), QPointF(128, 212));
    p.drawPath(leaf);
    outlined(p, QColor(0xEC, 0x40, 0x7A), 5);
    for (int petal = 0; petal < 6; ++petal) {
        p.save();
        p.translate(128, 98);
        p.rotate(petal * 60.0);
        // Before turning, a petal spans 20 to 86 units above the flower's centre. The heart, of
        // radius 32, is painted last and covers the inner ends.
        p.drawEllipse(QRectF(-24, -86, 48, 66));
        p.restore();
    }
    outlined(p, QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(128, 98), 32, 32);
}

// The keys must equal the ids from profilePictures() exactly. A key without a matching id is
// simply not drawn, while an id without a key stops the run. The transparent std::less<> lets find
// compare an id without first building a std::string.
const std::map<std::string, std::function<void(QPainter&)>, std::less<>> Drawings{
    {"chat", drawCat},     {"chien", drawDog},     {"lapin", drawRabbit}, {"poisson", drawFish},
    {"oiseau", drawBird},  {"tortue", drawTurtle}, {"soleil", drawSun},   {"ballon", drawBalloon},
    {"fusee", drawRocket}, {"maison", drawHouse},  {"arbre", drawTree},   {"fleur", drawFlower},
};

} // namespace

// On a transparent ground: the chooser's tile and the teacher's list give the colour behind.
void writeProfilePictures(const std::filesystem::path& folder)
{
    for (const ProfilePicture& picture : profilePictures()) {
        const auto drawing = Drawings.find(picture.id);
        if (drawing == Drawings.end()) {
            std::fprintf(stderr, "lexibloc_assetgen: no drawing for the picture \"%s\"\n",
                         std::string(picture.id).c_str());
            std::exit(1);
        }
        QImage image(ProfilePictureSize, ProfilePictureSize, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so without this the ground around the drawing could
        // hold anything.
        image.fill(Qt::transparent);
        // A new painter for each picture keeps the pen and brush left by one drawing from reaching
        // the next.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Unit, Unit);
        drawing->second(painter);
        // Painting must be finished before the image is saved.
        painter.end();
        savePicture(image, folder / (std::string(picture.id) + ".png"), "PNG");
    }
}

} // namespace assetgen
