// SPDX-License-Identifier: GPL-3.0-or-later
// Fire: heat rises from a random bottom row, cooling as it goes, and is shown through a palette
// that runs from black through red and yellow to white.
#include "effects/effectimage.h"
#include "effects/pixelchannels.h"
#include "effects/vectorstate.h"

#include <algorithm>
#include <cmath>

std::uint32_t EffectImage::ihsToRgb(float hueDegrees, float saturationPercent,
                                    float intensityPercent)
{
    // Single precision throughout but for the trigonometry and the square roots: the palette's
    // colours depend on it to the last unit (heat 64 has blue 1, not 0).
    const float h = (hueDegrees - 150.0f) * 3.1415925f / 180.0f;
    const float i = intensityPercent * 2.55f;
    const float m =
        static_cast<float>(std::tan(std::atan(std::sqrt(6.0)) * saturationPercent / 100.0)) * i;
    const float a = static_cast<float>(std::cos(h)) * m / static_cast<float>(std::sqrt(2.0));
    const float b = static_cast<float>(std::sin(h)) * m / static_cast<float>(std::sqrt(6.0));
    float r = i - a - b;
    float g = i + a - b;
    float bl = i + 2.0f * b;

    // Back into range along the line from grey i (t = 0) to the colour (t = 1).
    const auto along = [&](float t) {
        r = i - (a + b) * t;
        g = i + (a - b) * t;
        bl = i + 2.0f * b * t;
    };
    if (r < 0.0f) {
        along(i / (a + b));
        r = 0.0f;
    } else if (g < 0.0f) {
        along(-i / (a - b));
        g = 0.0f;
    } else if (bl < 0.0f) {
        along(-i / (2.0f * b));
        bl = 0.0f;
    }
    if (r > 255.0f) {
        along((i - 255.0f) / (a + b));
        r = 255.0f;
    }
    if (g > 255.0f) {
        along((255.0f - i) / (a - b));
        g = 255.0f;
    }
    if (bl > 255.0f) {
        along((255.0f - i) / (2.0f * b));
        bl = 255.0f;
    }

    const auto lowByte = [](float v) -> std::uint32_t {
        // A degenerate colour (division by zero above) has no integer value: black.
        if (!(v > -2147483648.0f && v < 2147483648.0f)) {
            return 0;
        }
        return static_cast<std::uint32_t>(static_cast<int>(v)) & 0xFFU;
    };
    return (lowByte(r) << 16) | (lowByte(g) << 8) | lowByte(bl);
}

std::array<std::uint32_t, 256> EffectImage::makeFirePalette()
{
    std::array<std::uint32_t, 256> palette{};
    for (int i = 0; i < 256; ++i) {
        const float hue = static_cast<float>(i / 3) / 255.0f * 360.0f;
        const float intensity = static_cast<float>(std::min(2 * i, 255)) / 255.0f * 100.0f;
        palette[static_cast<std::size_t>(i)] = ihsToRgb(hue, 100.0f, intensity);
    }
    return palette;
}

namespace
{

using pixelchannels::blue;
using pixelchannels::green;
using pixelchannels::red;

// d × sum / (4d + 1), for sums of at most four heat bytes, as multiplications and shifts, which
// vectorise where a division does not (and the fire runs ten passes of every pixel per frame).
// With m = ceil(d × 2^20 / (4d + 1)), (sum × m) >> 20 is exact: the error of m (below 4d + 1
// <= 513) times the sum (<= 1020) stays under 2^20, so no quotient reaches the next integer.
// m < 2^18 is then split into high × 2^16 + low, and (sum × m) >> 20 = (sum × high +
// (sum × low) >> 16) >> 4: the bits dropped early are worth less than 1/16, while what is kept
// counts in sixteenths, so they cannot change the result. Every value then fits 16-bit lanes.
struct Cooling {
    std::uint16_t high;
    std::uint16_t low;
};

constexpr std::uint32_t coolingMultiplier(int d)
{
    const auto divisor = static_cast<std::uint64_t>(4 * d + 1);
    return static_cast<std::uint32_t>(((static_cast<std::uint64_t>(d) << 20) + divisor - 1) /
                                      divisor);
}

constexpr Cooling coolingFor(int d)
{
    const std::uint32_t m = coolingMultiplier(d);
    return {static_cast<std::uint16_t>(m >> 16), static_cast<std::uint16_t>(m & 0xFFFFU)};
}

constexpr std::uint8_t cooled(std::uint16_t sum, Cooling cooling)
{
    const auto high =
        static_cast<std::uint16_t>((static_cast<std::uint32_t>(sum) * cooling.low) >> 16);
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(sum * cooling.high + high) >> 4);
}

constexpr bool coolingIsExact(int firstDecay, int lastDecay)
{
    for (int d = firstDecay; d <= lastDecay; ++d) {
        for (std::uint32_t sum = 0; sum <= 1020; ++sum) {
            const std::uint32_t divided = d * sum / static_cast<std::uint32_t>(4 * d + 1);
            if (((sum * coolingMultiplier(d)) >> 20) != divided ||
                cooled(static_cast<std::uint16_t>(sum), coolingFor(d)) != divided) {
                return false;
            }
        }
    }
    return true;
}
// In slices, within the compilers' default budget for one constant evaluation.
static_assert(coolingIsExact(4, 19) && coolingIsExact(20, 35) && coolingIsExact(36, 51));
static_assert(coolingIsExact(52, 67) && coolingIsExact(68, 83) && coolingIsExact(84, 99));
static_assert(coolingIsExact(100, 115) && coolingIsExact(116, 128));

// Rows go in blocks of a fixed count: at -O2 the compiler vectorises only loops whose trip count
// it knows, and a block of 16 heat bytes fills one SIMD register.
constexpr int blockLanes = 16;

// The heat a cell receives, before cooling: at most 4 × 255.
constexpr std::uint16_t smoothSum(int belowLeft, int twoBelow, int belowRight, int threeBelow)
{
    return static_cast<std::uint16_t>(belowLeft + twoBelow + belowRight + threeBelow);
}

constexpr std::uint16_t straightSum(int below, int twoBelow, int threeBelow)
{
    return static_cast<std::uint16_t>(below + 2 * twoBelow + threeBelow);
}

// One row from the three rows below it (`below1` the nearest), columns wrapping around. The
// rows must be distinct from `out`.
void riseRow(const std::uint8_t* below1, const std::uint8_t* below2, const std::uint8_t* below3,
             std::uint8_t* out, int width, bool smooth, Cooling cooling)
{
    std::array<std::uint16_t, blockLanes> sums{};
    if (!smooth) {
        int x = 0;
        for (; x + blockLanes <= width; x += blockLanes) {
            for (int k = 0; k < blockLanes; ++k) {
                sums[k] = straightSum(below1[x + k], below2[x + k], below3[x + k]);
            }
            for (int k = 0; k < blockLanes; ++k) {
                out[x + k] = cooled(sums[k], cooling);
            }
        }
        for (; x < width; ++x) {
            out[x] = cooled(straightSum(below1[x], below2[x], below3[x]), cooling);
        }
        return;
    }
    const int last = width - 1;
    const auto at = [&](int x, int left, int right) {
        return cooled(smoothSum(below1[left], below2[x], below1[right], below3[x]), cooling);
    };
    if (width == 1) {
        out[0] = at(0, 0, 0);
        return;
    }
    out[0] = at(0, last, 1);
    int x = 1;
    for (; x + blockLanes <= last; x += blockLanes) {
        for (int k = 0; k < blockLanes; ++k) {
            sums[k] = smoothSum(below1[x + k - 1], below2[x + k], below1[x + k + 1], below3[x + k]);
        }
        for (int k = 0; k < blockLanes; ++k) {
            out[x + k] = cooled(sums[k], cooling);
        }
    }
    for (; x < last; ++x) {
        out[x] = at(x, x - 1, x + 1);
    }
    out[last] = at(last, last - 1, 0);
}

} // namespace

void EffectImage::initFire()
{
    if (isNull()) {
        return;
    }
    heat.assign(pixels.size(), 0);
    background = pixels;
    firePalette = makeFirePalette();
}

void EffectImage::stepFire(bool smooth, int iterations, int decay)
{
    clearUpperVectorState();
    if (!hasBackground() || heat.size() != pixels.size()) {
        return;
    }
    const int d = std::clamp(decay, 4, 128);
    const Cooling cooling = coolingFor(d);
    const int w = imageWidth;
    const int h = imageHeight;
    const auto row = [this, w](int y) {
        return &heat[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
    };
    sources.seed(static_cast<unsigned>(sources.milliseconds()));
    for (int pass = 0; pass < iterations; ++pass) {
        std::uint8_t* bottom = row(h - 1);
        for (int x = 0; x < w; ++x) {
            bottom[x] = static_cast<std::uint8_t>(sources.random() % 256);
        }
        // In place, from the top: rows below still hold the previous pass, except that the last
        // three rows wrap around to rows already updated.
        if (h >= 4) {
            for (int y = 0; y < h; ++y) {
                riseRow(row((y + 1) % h), row((y + 2) % h), row((y + 3) % h), row(y), w, smooth,
                        cooling);
            }
            continue;
        }
        // So low a picture reads its own row: cell by cell, so that a cell sees its left
        // neighbour's new value as the wrap-around implies.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto cell = [&](int dy, int dx) -> int {
                    return row((y + dy) % h)[(x + dx + w) % w];
                };
                const std::uint16_t sum =
                    smooth ? smoothSum(cell(1, -1), cell(2, 0), cell(1, 1), cell(3, 0))
                           : straightSum(cell(1, 0), cell(2, 0), cell(3, 0));
                row(y)[x] = cooled(sum, cooling);
            }
        }
    }
    composeFire();
}

void EffectImage::composeFire()
{
    // Per heat value, the blend ((256 - alpha) × under + alpha × flame) >> 8 prepared for two
    // channels at once: red and blue share a word (each product stays under 2^16, so neither
    // spills into the other), green goes alone.
    struct Flame {
        std::uint32_t keep;    // 256 - alpha
        std::uint32_t redBlue; // alpha × flame, red and blue lanes
        std::uint32_t green;   // alpha × flame, green lane
    };
    std::array<Flame, 256> flames{};
    for (std::size_t i = 0; i < flames.size(); ++i) {
        const std::uint32_t colour = firePalette[i];
        // The flame's opacity is its brightness, 0 … 256.
        const int luma = ((76 * 256 * red(colour)) >> 8) + ((150 * 256 * green(colour)) >> 8) +
                         ((29 * 256 * blue(colour)) >> 8);
        const auto alpha = static_cast<std::uint32_t>(luma * 256 / 65280);
        flames[i] = {256 - alpha, alpha * (colour & 0x00FF00FFU), alpha * (colour & 0x0000FF00U)};
    }
    const int w = imageWidth;
    const int h = imageHeight;
    for (int y = 0; y < h; ++y) {
        // Heat is stored top row first, pixels bottom-up.
        const std::uint8_t* heatRow =
            &heat[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        const std::size_t pixelRow =
            static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w);
        const std::uint32_t* under = &background[pixelRow];
        std::uint32_t* out = &pixels[pixelRow];
        for (int x = 0; x < w; ++x) {
            const Flame& flame = flames[heatRow[x]];
            const std::uint32_t redBlueLanes =
                (((under[x] & 0x00FF00FFU) * flame.keep + flame.redBlue) >> 8) & 0x00FF00FFU;
            const std::uint32_t greenLane =
                (((under[x] & 0x0000FF00U) * flame.keep + flame.green) >> 8) & 0x0000FF00U;
            out[x] = redBlueLanes | greenLane;
        }
    }
}
