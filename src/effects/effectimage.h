// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// Chance and time enter the effects from outside, so that a test can replay any frame.
struct EffectSources {
    std::function<int()> random;                // 0 … 32767
    std::function<std::int64_t()> milliseconds; // a millisecond tick count
    std::function<void(unsigned)> seed;         // restarts the sequence of `random`
};

// The product's sources: a generator of their own (shared by copies of the sources) and the
// steady clock.
EffectSources defaultEffectSources();

// A picture as 32-bit pixels, with the state of the animated effects drawn over it (fire, water,
// mist). A picture of 8 bits per pixel or fewer, or none, is not loaded: every operation on an
// image without pixels does nothing.
//
// Loading or copying a picture ends any effect in progress: stepFire, dropStone, stepWater and
// stepMist do nothing until their initialisation runs again on the new picture.
class EffectImage
{
public:
    EffectImage();
    // Sources left empty are taken from defaultEffectSources().
    explicit EffectImage(EffectSources sources);

    // Any picture of more than 8 bits per pixel, as 0x00RRGGBB. A null picture or one of 8 bits
    // or fewer (indexed, grey, monochrome) loads nothing and leaves the image as it was.
    void loadFromBitmap(const QImage& picture);
    // Size and pixels only; the effect state of `other` stays with it. An empty `other` copies
    // nothing.
    void copyFrom(const EffectImage& other);

    // Format_RGB32, top row first; null for an image without pixels.
    QImage toImage() const;
    // One to one, the top-left corner at `topLeft` in the painter's coordinates.
    void drawAt(QPainter& painter, QPoint topLeft) const;

    bool isNull() const { return pixels.empty(); }
    int width() const { return imageWidth; }
    int height() const { return imageHeight; }

    void invertColours();
    // Grey relief lit from the lower left; a flat area becomes grey 127. Repeated calls emboss
    // the relief again.
    void emboss();
    // Every pixel trades places with one at most spread / 2 away; a spread is limited to half
    // the picture's size minus one and raised to at least 1 (no movement).
    void diffuse(int spreadX, int spreadY);

    void initFire();
    // Flames rise from the bottom edge; `decay` (4 … 128, clamped) sets how high they reach.
    void stepFire(bool smooth, int iterations, int decay);

    void initWater();
    // Raises the water by `strength` over a disc; x and y in pixels from the top-left corner,
    // moved off the outer border, which never moves.
    void dropStone(int x, int y, int radius, int strength);
    void stepWater(int iterations);

    void initMist();
    // The mist drifts with the clock; larger divisors slow the drift along that axis (0 is
    // taken as 1).
    void stepMist(int divisorX, int divisorY, int divisorZ);
    // Rows of the mist are spread over this many threads (0: one per core); the frame is the
    // same whatever the count.
    void setMistThreads(int count) { mistThreads = count; }

    // 0x00RRGGBB of a colour given as hue (degrees), saturation and intensity (percent).
    static std::uint32_t ihsToRgb(float hueDegrees, float saturationPercent,
                                  float intensityPercent);
    // 0x00RRGGBB per heat value: black, red, orange, yellow, white from 128 on.
    static std::array<std::uint32_t, 256> makeFirePalette();

private:
    struct MistFrame;

    void dropEffectState();
    bool hasBackground() const { return !pixels.empty() && background.size() == pixels.size(); }
    void composeFire();
    void composeWater();
    void mistRows(int firstRow, int endRow, const MistFrame& frame);

    EffectSources sources;

    int imageWidth = 0;
    int imageHeight = 0;
    int stride = 0; // bytes per row, always imageWidth × 4
    // 0x00RRGGBB, rows bottom-up: row 0 is the bottom row of the picture.
    std::vector<std::uint32_t> pixels;
    // Untouched copy of `pixels` made by each effect's initialisation, blended under the effect.
    std::vector<std::uint32_t> background;

    // Fire intensities, top row first.
    std::vector<std::uint8_t> heat;
    std::array<std::uint32_t, 256> firePalette{};

    // Two height fields of the water, top row first; `waterPage` says which is current.
    std::vector<std::int32_t> waterA;
    std::vector<std::int32_t> waterB;
    bool waterPage = false;
    static constexpr int damping = 5;    // heights lose 1/32 per step
    static constexpr int refraction = 3; // slope to displacement shift

    // 192 × 192 × 64 values in [0, 1), the last coordinate fastest.
    std::vector<float> noise;
    int mistThreads = 0;
};
