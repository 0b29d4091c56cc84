// SPDX-License-Identifier: GPL-3.0-or-later
// The fireworks shown when a puzzle is complete: eleven frames of a night sky over hills where
// three bursts open, grow and fade, sized for the 1200 x 850 window.
#include "assetgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <random>
#include <string>

namespace assetgen {

namespace {

// Renders a fixed series of night scenes in which several bursts open at staggered frames, and
// writes them as numbered bitmaps. Each picture is built from its index alone, with nothing
// carried over from the one before: frame paints the sky, gives each entry of Bursts its own age,
// then lays the hills over the result. The random generators are seeded afresh with constants for
// every picture, which keeps stars and rays in place while the bursts move.
constexpr int Width = 1200;
constexpr int Height = 850;
constexpr int FrameCount = 11;

// Uniform in [0, 1) from the raw generator output, identical on every standard library.
double unit(std::mt19937& random)
{
    // The divisor is 2^32, one more than the generator's largest output, so the quotient cannot
    // reach 1. A double holds both numbers exactly.
    return static_cast<double>(random()) / 4294967296.0;
}

struct Burst {
    QPointF centre;
    QColor colour;
    QColor sparkle;
    int firstFrame; // the frame where it opens
    double reach;   // radius at full size, pixels
    int rays;
};

// With the last index 10, the bursts reach ages 10, 8 and 6. Since a burst is gone at age 9, the
// first has vanished by then while the other two are still fading.
const Burst Bursts[] = {
    {{600, 330}, QColor(0xFF, 0x4D, 0x6D), QColor(0xFF, 0xE0, 0x66), 0, 300, 48},
    {{300, 250}, QColor(0x5C, 0xC8, 0xFF), QColor(0xFF, 0xFF, 0xFF), 2, 210, 36},
    {{910, 240}, QColor(0x7D, 0xFF, 0x8A), QColor(0xFF, 0xC1, 0x4D), 4, 230, 40},
};

void drawSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(0x0B, 0x10, 0x2E));
    sky.setColorAt(0.7, QColor(0x25, 0x1D, 0x5A));
    sky.setColorAt(1.0, QColor(0x3B, 0x2A, 0x6E));
    painter.fillRect(0, 0, Width, Height, sky);
    // The constant seed restarts the same sequence on each call; a seed that varied would make the
    // stars jump between frames.
    std::mt19937 random(7);
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 140; ++star) {
        const QPointF at(unit(random) * Width, unit(random) * Height * 0.75);
        const double size = 0.8 + unit(random) * 1.6;
        // The opacity runs from 90 to 229, so no star is either invisible or fully solid.
        painter.setBrush(QColor(255, 255, 235, 90 + static_cast<int>(unit(random) * 140)));
        painter.drawEllipse(at, size, size);
    }
}

void drawHills(QPainter& painter)
{
    QPainterPath far;
    far.moveTo(0, Height);
    far.lineTo(0, 720);
    far.cubicTo(250, 640, 420, 700, 620, 690);
    far.cubicTo(820, 680, 1000, 630, Width, 700);
    far.lineTo(Width, Height);
    far.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x2B, 0x45));
    painter.drawPath(far);
    QPainterPath near;
    near.moveTo(0, Height);
    near.lineTo(0, 780);
    near.cubicTo(300, 730, 700, 800, Width, 750);
    near.lineTo(Width, Height);
    near.closeSubpath();
    painter.setBrush(QColor(0x12, 0x1C, 0x2E));
    painter.drawPath(near);
    // A few lit windows of a small house on the hill.
    painter.setBrush(QColor(0x12, 0x1C, 0x2E));
    painter.drawRect(QRectF(180, 700, 90, 60));
    QPainterPath roof;
    roof.moveTo(170, 702);
    roof.lineTo(225, 660);
    roof.lineTo(280, 702);
    roof.closeSubpath();
    painter.drawPath(roof);
    painter.setBrush(QColor(0xFF, 0xD2, 0x6E));
    painter.drawRect(QRectF(195, 715, 20, 18));
    painter.drawRect(QRectF(235, 715, 20, 18));
}

// Burst at `age` frames after it opened: sparks rush out, slow down, then drift and fade.
void drawBurst(QPainter& painter, const Burst& burst, int age)
{
    if (age < 0) {
        return;
    }
    const double progress = std::min(1.0, age / 6.0);
    // Growth is fast at first, then eases off: about 37% of the reach at age 1, 82% at age 3 and
    // all of it from age 6. For a reach of 300 that is 110, 247 and 300 pixels.
    const double radius = burst.reach * (1.0 - std::pow(1.0 - progress, 2.5));
    // Full strength up to age 4, then a fifth less per frame: 0.8 at age 5, 0.2 at age 8, nothing
    // at 9.
    const double fade = age <= 4 ? 1.0 : std::max(0.0, 1.0 - (age - 4) / 5.0);
    // The drop grows with the square of the time, as under gravity: 4 pixels at age 4, 16 at age
    // 5, 36 at age 6.
    const double fall = age > 3 ? (age - 3) * (age - 3) * 4.0 : 0.0;
    if (fade <= 0.0) {
        return;
    }
    if (age <= 1) {
        QRadialGradient flash(burst.centre, burst.reach * 0.5);
        flash.setColorAt(0, QColor(255, 255, 255, 200));
        flash.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(flash);
        painter.drawEllipse(burst.centre, burst.reach * 0.5, burst.reach * 0.5);
    }
    // The seed depends on the burst but not on its age, so each ray keeps its angle and relative
    // length from frame to frame. Every ray takes two numbers in a fixed order; an extra draw
    // would change all the rays after it.
    std::mt19937 random(static_cast<unsigned>(burst.rays * 31 + burst.firstFrame));
    for (int ray = 0; ray < burst.rays; ++ray) {
        const double angle = 2 * M_PI * ray / burst.rays + unit(random) * 0.08;
        const double length = radius * (0.85 + unit(random) * 0.15);
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF head = burst.centre + direction * length + QPointF(0, fall);
        // The tail moves outward from age 3, shortening the trail, and falls less than the head,
        // so the trail tilts downward.
        const QPointF tail =
            burst.centre + direction * length * (age < 3 ? 0.35 : 0.75) + QPointF(0, fall * 0.6);
        QLinearGradient trail(tail, head);
        QColor clear = burst.colour;
        clear.setAlphaF(0.0);
        QColor strong = burst.colour;
        strong.setAlphaF(fade);
        trail.setColorAt(0, clear);
        trail.setColorAt(1, strong);
        painter.setPen(QPen(QBrush(trail), 4.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tail, head);
        QColor spark = ray % 3 == 0 ? burst.sparkle : burst.colour.lighter(140);
        spark.setAlphaF(fade);
        painter.setPen(Qt::NoPen);
        painter.setBrush(spark);
        const double size = 4.5 + 2.0 * (1.0 - progress);
        painter.drawEllipse(head, size, size);
    }
}

QImage frame(int index)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sky has to come first: the new image is uninitialised, and this fills every pixel. The
    // hills come last so that falling sparks pass behind them.
    drawSky(painter);
    for (const Burst& burst : Bursts) {
        drawBurst(painter, burst, index - burst.firstFrame);
    }
    drawHills(painter);
    return picture;
}

} // namespace

// BMP is named outright because a suffix such as "bmp10" does not identify an image format.
void writeFireworkFrames(const std::filesystem::path& resb)
{
    for (int index = 0; index < FrameCount; ++index) {
        // The frame number follows the extension: "feu-artifice.bmp0" ... "feu-artifice.bmp10".
        savePicture(frame(index), resb / ("feu-artifice.bmp" + std::to_string(index)), "BMP");
    }
}

} // namespace assetgen
