// SPDX-License-Identifier: GPL-3.0-or-later
// The picture itself and the three effects without state: inversion, emboss, diffuse.
#include "effects/effectimage.h"
#include "effects/pixelchannels.h"
#include "effects/vectorstate.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <utility>

EffectSources defaultEffectSources()
{
    // A congruential generator modulo 2^32, whose 15 bits under the top one are the draw: each
    // draw waits on the one before, and this one takes a multiplication and an addition, which
    // matters at two draws per pixel of a trembling frame.
    using Generator = std::linear_congruential_engine<std::uint32_t, 214013U, 2531011U, 0U>;
    auto generator = std::make_shared<Generator>();
    return {
        [generator] { return static_cast<int>(((*generator)() >> 16) & 0x7FFFU); },
        [] {
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count());
        },
        [generator](unsigned seed) { generator->seed(seed); },
    };
}

EffectImage::EffectImage() : EffectImage(defaultEffectSources())
{
}

EffectImage::EffectImage(EffectSources givenSources) : sources(std::move(givenSources))
{
    if (!sources.random || !sources.milliseconds || !sources.seed) {
        EffectSources defaults = defaultEffectSources();
        // A generator without its seed (or the reverse) would not replay: replace both.
        if (!sources.random || !sources.seed) {
            sources.random = std::move(defaults.random);
            sources.seed = std::move(defaults.seed);
        }
        if (!sources.milliseconds) {
            sources.milliseconds = std::move(defaults.milliseconds);
        }
    }
}

void EffectImage::dropEffectState()
{
    background.clear();
    heat.clear();
    waterA.clear();
    waterB.clear();
    noise.clear();
}

void EffectImage::loadFromBitmap(const QImage& picture)
{
    if (picture.isNull() || picture.depth() <= 8) {
        return;
    }
    // Qt's conversion scales 5- and 6-bit channels to full 8-bit range, so a 16-bit picture keeps
    // its brightness.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    imageWidth = rgb.width();
    imageHeight = rgb.height();
    stride = imageWidth * 4;
    pixels.resize(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight));
    for (int y = 0; y < imageHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint32_t* row = &pixels[static_cast<std::size_t>(imageHeight - 1 - y) *
                                     static_cast<std::size_t>(imageWidth)];
        for (int x = 0; x < imageWidth; ++x) {
            row[x] = line[x] & 0x00FFFFFFU;
        }
    }
    dropEffectState();
}

void EffectImage::copyFrom(const EffectImage& other)
{
    if (other.isNull() || &other == this) {
        return;
    }
    imageWidth = other.imageWidth;
    imageHeight = other.imageHeight;
    stride = other.stride;
    pixels = other.pixels;
    dropEffectState();
}

QImage EffectImage::toImage() const
{
    if (isNull()) {
        return {};
    }
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    for (int y = 0; y < imageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint32_t* row = &pixels[static_cast<std::size_t>(imageHeight - 1 - y) *
                                           static_cast<std::size_t>(imageWidth)];
        for (int x = 0; x < imageWidth; ++x) {
            line[x] = 0xFF000000U | row[x];
        }
    }
    return image;
}

void EffectImage::drawAt(QPainter& painter, QPoint topLeft) const
{
    if (isNull()) {
        return;
    }
    painter.drawImage(topLeft, toImage());
}

void EffectImage::invertColours()
{
    clearUpperVectorState();
    for (std::uint32_t& pixel : pixels) {
        pixel ^= 0x00FFFFFFU;
    }
}

namespace
{

// 8 fractional bits: 32768 is the flat level, 65280 full light. (std::min and std::max on values
// rather than std::clamp on references keep the block loops vectorisable.)
inline int reliefLevel(int weightedSum)
{
    return std::min(std::max(256 * weightedSum + 32768, 0), 65280);
}

// The weighted sum of one channel (bits shift … shift + 7) over the six neighbours that count,
// in screen directions; the centre, below-right and above-left weigh nothing.
template <int shift>
inline int reliefChannel(std::uint32_t belowLeft, std::uint32_t below, std::uint32_t left,
                         std::uint32_t right, std::uint32_t above, std::uint32_t aboveRight)
{
    const auto c = [](std::uint32_t pixel) { return static_cast<int>((pixel >> shift) & 0xFFU); };
    return reliefLevel(c(belowLeft) + c(below) + c(left) - c(right) - c(above) - c(aboveRight));
}

inline std::uint32_t reliefPixel(std::uint32_t belowLeft, std::uint32_t below, std::uint32_t left,
                                 std::uint32_t right, std::uint32_t above, std::uint32_t aboveRight)
{
    const int grey =
        (((76 * reliefChannel<16>(belowLeft, below, left, right, above, aboveRight)) >> 8) +
         ((150 * reliefChannel<8>(belowLeft, below, left, right, above, aboveRight)) >> 8) +
         ((29 * reliefChannel<0>(belowLeft, below, left, right, above, aboveRight)) >> 8)) >>
        8;
    return pixelchannels::rgbWord(grey, grey, grey);
}

} // namespace

void EffectImage::emboss()
{
    clearUpperVectorState();
    if (isNull()) {
        return;
    }
    const int w = imageWidth;
    const int h = imageHeight;
    const auto sw = static_cast<std::size_t>(w);
    std::vector<std::uint32_t> relief(pixels.size());
    // Along the edges a neighbour outside the picture is replaced by the pixel itself.
    const auto edgePixel = [&](int row, int col) {
        const auto at = [&](int r, int c) {
            if (r < 0 || r >= h || c < 0 || c >= w) {
                r = row;
                c = col;
            }
            return pixels[static_cast<std::size_t>(r) * sw + static_cast<std::size_t>(c)];
        };
        // Rows are stored bottom-up: the row below is row - 1.
        relief[static_cast<std::size_t>(row) * sw + static_cast<std::size_t>(col)] =
            reliefPixel(at(row - 1, col - 1), at(row - 1, col), at(row, col - 1), at(row, col + 1),
                        at(row + 1, col), at(row + 1, col + 1));
    };
    for (int row = 0; row < h; ++row) {
        if (row == 0 || row == h - 1 || w < 3) {
            for (int col = 0; col < w; ++col) {
                edgePixel(row, col);
            }
            continue;
        }
        edgePixel(row, 0);
        const std::uint32_t* down = &pixels[static_cast<std::size_t>(row - 1) * sw];
        const std::uint32_t* here = down + sw;
        const std::uint32_t* up = here + sw;
        std::uint32_t* out = &relief[static_cast<std::size_t>(row) * sw];
        const auto inner = [&](int c) {
            return reliefPixel(down[c - 1], down[c], here[c - 1], here[c + 1], up[c], up[c + 1]);
        };
        // Blocks of a fixed count, which the compiler vectorises at -O2.
        constexpr int blockLanes = 8;
        std::array<std::uint32_t, blockLanes> block{};
        int col = 1;
        for (; col + blockLanes <= w - 1; col += blockLanes) {
            for (int k = 0; k < blockLanes; ++k) {
                block[k] = inner(col + k);
            }
            for (int k = 0; k < blockLanes; ++k) {
                out[col + k] = block[k];
            }
        }
        for (; col < w - 1; ++col) {
            out[col] = inner(col);
        }
        edgePixel(row, w - 1);
    }
    pixels.swap(relief);
}

namespace
{

// x mod d for the draws of the random source, by a multiplication, which costs a fraction of the
// division it replaces (two per pixel). With m = ceil(2^47 / d), the error of m (below d) times
// x stays under 2^47 for 0 <= x < 2^15, so the quotient (x × m) >> 47 is exact.
class DrawModulo
{
public:
    explicit DrawModulo(int divisor)
        : d(divisor), m(((std::uint64_t{1} << 47) + static_cast<std::uint64_t>(divisor) - 1) /
                        static_cast<std::uint64_t>(divisor))
    {
    }

    int of(int x) const
    {
        if (x < 0 || x > 32767) {
            return x % d; // a source that breaks its range still gets the exact remainder
        }
        return x - static_cast<int>((static_cast<std::uint64_t>(x) * m) >> 47) * d;
    }

private:
    int d;
    std::uint64_t m;
};

} // namespace

void EffectImage::diffuse(int spreadX, int spreadY)
{
    clearUpperVectorState();
    if (isNull()) {
        return;
    }
    const int w = imageWidth;
    const int h = imageHeight;
    const int sy = std::max(std::min(spreadY, h / 2 - 1), 1);
    const int sx = std::max(std::min(spreadX, w / 2 - 1), 1);
    const DrawModulo rowDraw(sy);
    const DrawModulo colDraw(sx);
    const auto index = [w](int row, int col) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(col);
    };
    std::vector<std::uint32_t> trembled(pixels.size());
    // Storage order (bottom row first) and the vertical draw first: the random sequence is
    // consumed in this order, which fixes the frame for a given seed.
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const int row2 = std::clamp(row + rowDraw.of(sources.random()) - sy / 2, 0, h - 1);
            const int col2 = std::clamp(col + colDraw.of(sources.random()) - sx / 2, 0, w - 1);
            trembled[index(row2, col2)] = pixels[index(row, col)];
            trembled[index(row, col)] = pixels[index(row2, col2)];
        }
    }
    pixels.swap(trembled);
}
