// SPDX-License-Identifier: GPL-3.0-or-later
// Water: two height fields leapfrog each other (each step writes the older one), and the slope
// of the surface bends the picture underneath.
#include "effects/effectimage.h"
#include "effects/pixelchannels.h"
#include "effects/vectorstate.h"

#include <algorithm>
#include <array>
#include <cstdlib>

void EffectImage::initWater()
{
    if (isNull()) {
        return;
    }
    waterA.assign(pixels.size(), 0);
    waterB.assign(pixels.size(), 0);
    background = pixels;
}

void EffectImage::dropStone(int x, int y, int radius, int strength)
{
    if (!hasBackground() || waterA.size() != pixels.size()) {
        return;
    }
    const int w = imageWidth;
    const int h = imageHeight;
    if (w < 3 || h < 3) {
        return; // no cell off the outer border
    }
    x = std::clamp(x, 1, w - 2);
    y = std::clamp(y, 1, h - 2);
    std::vector<std::int32_t>& field = waterPage ? waterB : waterA;
    // Only the part of the disc inside the border is visited, so a huge radius costs no more
    // than the picture.
    const long long r = std::llabs(static_cast<long long>(radius));
    const long long radiusSquared = r * r;
    const int top = static_cast<int>(std::max<long long>(1, y - r));
    const int bottom = static_cast<int>(std::min<long long>(h - 2, y + r));
    const int left = static_cast<int>(std::max<long long>(1, x - r));
    const int right = static_cast<int>(std::min<long long>(w - 2, x + r));
    for (int cy = top; cy <= bottom; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            const long long i = cy - y;
            const long long j = cx - x;
            if (i * i + j * j < radiusSquared) {
                field[static_cast<std::size_t>(cy) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(cx)] += strength;
            }
        }
    }
}

void EffectImage::stepWater(int iterations)
{
    clearUpperVectorState();
    if (!hasBackground() || waterA.size() != pixels.size()) {
        return;
    }
    const int w = imageWidth;
    const int h = imageHeight;
    const auto sw = static_cast<std::size_t>(w);

    // One row of one pass: the new height from the current field's eight neighbours, written
    // over the older field.
    const auto passRow = [&](const std::vector<std::int32_t>& current,
                             std::vector<std::int32_t>& previous, int y) {
        const std::int32_t* above = &current[static_cast<std::size_t>(y - 1) * sw];
        const std::int32_t* here = above + sw;
        const std::int32_t* below = here + sw;
        std::int32_t* out = &previous[static_cast<std::size_t>(y) * sw];
        const auto next = [&](int x) {
            const std::int32_t neighbours = above[x - 1] + above[x] + above[x + 1] + here[x - 1] +
                                            here[x + 1] + below[x - 1] + below[x] + below[x + 1];
            return (neighbours >> 2) - out[x];
        };
        // Blocks of a fixed count, which the compiler vectorises at -O2.
        constexpr int blockLanes = 8;
        std::array<std::int32_t, blockLanes> heights{};
        int x = 1;
        for (; x + blockLanes <= w - 1; x += blockLanes) {
            for (int k = 0; k < blockLanes; ++k) {
                heights[k] = next(x + k);
            }
            for (int k = 0; k < blockLanes; ++k) {
                out[x + k] = heights[k] - (heights[k] >> damping);
            }
        }
        for (; x < w - 1; ++x) {
            const std::int32_t v = next(x);
            out[x] = v - (v >> damping);
        }
    };

    // Pass p reads what pass p - 1 wrote and overwrites what pass p - 1 read, so its row y may
    // run once pass p - 1 is past row y + 1. Running the passes together, each two rows behind
    // the one before, gives the same heights as pass after pass while the rows they share are
    // still in the cache: the two fields of a wide picture are larger than the cache, and pass
    // after pass the water was held up by memory.
    const int lastRow = h - 2;
    const int passes = std::max(iterations, 0);
    for (int front = 1; front <= lastRow + 2 * (passes - 1); ++front) {
        for (int p = 0; p < passes; ++p) {
            const int y = front - 2 * p;
            if (y < 1 || y > lastRow) {
                continue;
            }
            // The page toggles after every pass.
            const bool page = waterPage != (p % 2 == 1);
            if (page) {
                passRow(waterA, waterB, y);
            } else {
                passRow(waterB, waterA, y);
            }
        }
    }
    if (passes % 2 == 1) {
        waterPage = !waterPage;
    }
    composeWater();
}

void EffectImage::composeWater()
{
    using pixelchannels::blue;
    using pixelchannels::green;
    using pixelchannels::red;
    const int w = imageWidth;
    const int h = imageHeight;
    const auto sw = static_cast<std::size_t>(w);
    const auto pixelCount = static_cast<long long>(pixels.size());
    for (int y = 1; y < h - 1; ++y) {
        const std::int32_t* here = &waterA[static_cast<std::size_t>(y) * sw];
        const std::int32_t* below = here + sw;
        // y counts from the top, pixel rows from the bottom.
        const long long pixelRow = h - 1 - y;
        std::uint32_t* out = &pixels[static_cast<std::size_t>(pixelRow) * sw];
        for (int x = 1; x < w - 1; ++x) {
            const int dy = (here[x] - below[x]) >> refraction;
            const int dx = here[x] - here[x + 1];
            // Row-major, so a shift past the edge carries on along the neighbouring row; only a
            // source outside the whole picture leaves the pixel as it was.
            const long long source = (pixelRow + dy) * w + x + (dx >> refraction);
            if (source < 0 || source >= pixelCount) {
                continue;
            }
            const std::uint32_t from = background[static_cast<std::size_t>(source)];
            if (dx == 0) {
                out[x] = from;
                continue;
            }
            const auto lit = [dx](int channel) { return std::clamp(channel - dx, 0, 255); };
            out[x] = pixelchannels::rgbWord(lit(red(from)), lit(green(from)), lit(blue(from)));
        }
    }
}
