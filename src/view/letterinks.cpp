// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/letterinks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The keys are drawn with their letter well inside a flat face whose raised edges and rounded
// corners lie within a tenth of the key's side: only the middle is searched and recoloured.
QRect letterArea(const QSize& size)
{
    const int marginX = size.width() / 10;
    const int marginY = size.height() / 10;
    return QRect(marginX, marginY, size.width() - 2 * marginX, size.height() - 2 * marginY);
}

using Channels = std::array<double, 3>;

Channels channelsOf(QRgb pixel)
{
    return {static_cast<double>(qRed(pixel)), static_cast<double>(qGreen(pixel)),
            static_cast<double>(qBlue(pixel))};
}

double distanceSquared(const Channels& a, const Channels& b)
{
    double sum = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    }
    return sum;
}

// Below this distance from the face no letter is told apart from noise.
constexpr double LeastInkDistance = 60.0;
// A pixel further than this from the line between face and ink is no blend of the two: it is
// left alone.
constexpr double MostBlendOffset = 40.0;

} // namespace

std::optional<QColor> letterInk(LetterColours colours, const LetterReading& reading)
{
    if (colours == LetterColours::None) {
        return std::nullopt;
    }
    if (reading.silent) {
        return letterink::Silent;
    }
    switch (colours) {
    case LetterColours::WrittenSyllables:
        return reading.writtenSyllable % 2 == 0 ? letterink::FirstSyllable
                                                : letterink::SecondSyllable;
    case LetterColours::OralSyllables:
        return reading.oralSyllable % 2 == 0 ? letterink::FirstSyllable : letterink::SecondSyllable;
    default:
        return std::nullopt;
    }
}

QImage inkedLetter(const QImage& key, const QColor& ink)
{
    if (key.isNull()) {
        return key;
    }
    QImage image = key.convertToFormat(QImage::Format_RGB32);
    const QRect area = letterArea(image.size());
    if (area.isEmpty()) {
        return image;
    }
    // The middle's corners are face (no letter reaches them; most agree where one does); the
    // letter's ink is the pixel furthest from the face.
    const std::array<QRgb, 4> corners = {image.pixel(area.topLeft()), image.pixel(area.topRight()),
                                         image.pixel(area.bottomLeft()),
                                         image.pixel(area.bottomRight())};
    QRgb facePixel = corners[0];
    for (const QRgb corner : corners) {
        if (std::count(corners.begin(), corners.end(), corner) >
            std::count(corners.begin(), corners.end(), facePixel)) {
            facePixel = corner;
        }
    }
    const Channels face = channelsOf(facePixel);
    Channels darkest = face;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const Channels channels = channelsOf(row[x]);
            if (distanceSquared(channels, face) > distanceSquared(darkest, face)) {
                darkest = channels;
            }
        }
    }
    const double inkDistance = distanceSquared(darkest, face);
    if (inkDistance < LeastInkDistance * LeastInkDistance) {
        return image;
    }
    const Channels axis = {darkest[0] - face[0], darkest[1] - face[1], darkest[2] - face[2]};
    const Channels target = {static_cast<double>(ink.red()), static_cast<double>(ink.green()),
                             static_cast<double>(ink.blue())};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const Channels pixel = channelsOf(row[x]);
            const Channels offset = {pixel[0] - face[0], pixel[1] - face[1], pixel[2] - face[2]};
            const double share =
                (offset[0] * axis[0] + offset[1] * axis[1] + offset[2] * axis[2]) / inkDistance;
            if (share <= 0.0) {
                continue;
            }
            const double t = std::min(share, 1.0);
            const Channels onLine = {face[0] + t * axis[0], face[1] + t * axis[1],
                                     face[2] + t * axis[2]};
            if (distanceSquared(pixel, onLine) > MostBlendOffset * MostBlendOffset) {
                continue;
            }
            auto channel = [&](std::size_t k) {
                return static_cast<int>(std::lround(face[k] + t * (target[k] - face[k])));
            };
            row[x] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    return image;
}
