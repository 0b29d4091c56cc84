// SPDX-License-Identifier: GPL-3.0-or-later
// Mist: eight octaves of a periodic 3-D noise, sliced along the clock, veil the picture in
// grey-white.
#include "effects/effectimage.h"
#include "effects/pixelchannels.h"
#include "effects/vectorstate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <thread>

namespace
{

constexpr int noiseX = 192;
constexpr int noiseY = 192;
constexpr int noiseZ = 64;
constexpr int octaveCount = 8; // sizes 128, 64, … 1
constexpr int largestOctave = 128;
// Each octave counts as much as its size.
constexpr std::array<float, octaveCount> octaveWeights{128.0f, 64.0f, 32.0f, 16.0f,
                                                       8.0f,   4.0f,  2.0f,  1.0f};

constexpr std::size_t noiseIndex(int x, int y, int z)
{
    return (static_cast<std::size_t>(x) * noiseY + static_cast<std::size_t>(y)) * noiseZ +
           static_cast<std::size_t>(z);
}

// The noise repeats every 192 × 128 along the first two axes and 64 × 128 along the third at
// every octave, so an offset taken modulo that period gives the same mist; it also keeps the
// coordinates below 2^24, where single precision still counts every pixel (a clock of
// milliseconds since start-up passes that after four and a half hours).
std::int64_t wrapOffset(std::int64_t offset, std::int64_t period)
{
    const std::int64_t r = offset % period;
    return r < 0 ? r + period : r;
}

// A coordinate at one octave: the cell, the cell before it (both wrapped into the table) and the
// weight of the cell.
struct Cell {
    int at = 0;
    int before = 0;
    float weight = 0.0f;
    float beforeWeight = 0.0f;
};

Cell cellOf(int coordinate, int octaveSize, int tableSize)
{
    const float f = static_cast<float>(coordinate) / static_cast<float>(octaveSize);
    const float whole = std::trunc(f);
    Cell cell;
    cell.at = static_cast<int>(whole) % tableSize;
    cell.before = (cell.at + tableSize - 1) % tableSize;
    cell.weight = f - whole;
    cell.beforeWeight = 1.0f - cell.weight;
    return cell;
}

// The finest octave (size 1) falls on whole cells, so its weights are 0 and 1 and its value is
// the cell before; the per-pixel loop takes that value directly.
constexpr int blendedOctaves = octaveCount - 1;

// A column at one octave: where its cell before lies among the row's cells, and its weight.
struct ColumnCell {
    int before = 0;
    float weight = 0.0f;
};

} // namespace

// What a frame shares between its rows (and threads).
struct EffectImage::MistFrame {
    int rowOffset = 0; // added to the storage row: first noise axis
    std::array<Cell, octaveCount> depth;
    // Per octave, the run of second-axis cells the columns use, in column order and without
    // wrapping: from table cell `firstCell`, `cellCount` of them (a wide picture repeats cells).
    std::array<int, octaveCount> firstCell{};
    std::array<int, octaveCount> cellCount{};
    // Per column, per octave but the finest; the finest octave's cell index is the column.
    std::vector<std::array<ColumnCell, blendedOctaves>> columns;
};

void EffectImage::initMist()
{
    clearUpperVectorState();
    if (isNull()) {
        return;
    }
    background = pixels;
    sources.seed(static_cast<unsigned>(sources.milliseconds()));
    noise.resize(static_cast<std::size_t>(noiseX) * noiseY * noiseZ);
    for (float& value : noise) {
        value = static_cast<float>(sources.random() % 32768) / 32768.0f;
    }
}

void EffectImage::stepMist(int divisorX, int divisorY, int divisorZ)
{
    clearUpperVectorState();
    if (!hasBackground() || noise.empty()) {
        return;
    }
    // A zero divisor would stop the program; it drifts as fast as 1 instead.
    const auto divisor = [](int d) { return static_cast<std::int64_t>(d == 0 ? 1 : d); };
    const std::int64_t t = sources.milliseconds();
    // The first noise axis follows the rows and takes the second divisor, and the reverse.
    const std::int64_t rowPeriod = std::int64_t{noiseX} * largestOctave;
    const std::int64_t columnPeriod = std::int64_t{noiseY} * largestOctave;
    const std::int64_t depthPeriod = std::int64_t{noiseZ} * largestOctave;
    const auto ox = static_cast<int>(wrapOffset(t / divisor(divisorY), rowPeriod));
    const auto oy = static_cast<int>(wrapOffset(t / divisor(divisorX), columnPeriod));
    const auto oz = static_cast<int>(wrapOffset(t / divisor(divisorZ), depthPeriod));

    MistFrame frame;
    frame.rowOffset = ox;
    frame.columns.resize(static_cast<std::size_t>(imageWidth));
    for (int k = 0; k < octaveCount; ++k) {
        const int size = largestOctave >> k;
        frame.depth[k] = cellOf(oz, size, noiseZ);
        const int firstWhole = oy / size;
        const int lastWhole = (imageWidth - 1 + oy) / size;
        frame.firstCell[k] = (firstWhole + noiseY - 1) % noiseY;
        frame.cellCount[k] = lastWhole - firstWhole + 2;
        if (k == blendedOctaves) {
            continue;
        }
        for (int j = 0; j < imageWidth; ++j) {
            const Cell column = cellOf(j + oy, size, noiseY);
            frame.columns[static_cast<std::size_t>(j)][k] = {(j + oy) / size - firstWhole,
                                                             column.weight};
        }
    }

    int threads =
        mistThreads > 0 ? mistThreads : static_cast<int>(std::thread::hardware_concurrency());
    // Starting a thread costs about what a few rows do.
    constexpr int fewestRowsPerThread = 16;
    threads = std::clamp(threads, 1, std::max(1, imageHeight / fewestRowsPerThread));
    if (threads == 1) {
        mistRows(0, imageHeight, frame);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads - 1));
    for (int n = 1; n < threads; ++n) {
        const int first = imageHeight * n / threads;
        const int end = imageHeight * (n + 1) / threads;
        try {
            workers.emplace_back([this, first, end, &frame] { mistRows(first, end, frame); });
        } catch (const std::system_error&) {
            mistRows(first, end, frame); // no thread to spare: this one does the rows
        }
    }
    mistRows(0, imageHeight / threads, frame);
}

void EffectImage::mistRows(int firstRow, int endRow, const MistFrame& frame)
{
    const auto w = static_cast<std::size_t>(imageWidth);
    // Per octave, the row's cells along the second axis: the noise blended along the third axis,
    // then along the first; the columns then blend along the second.
    std::array<std::vector<float>, octaveCount> cells;
    for (int k = 0; k < octaveCount; ++k) {
        cells[k].resize(static_cast<std::size_t>(frame.cellCount[k]));
    }
    for (int i = firstRow; i < endRow; ++i) {
        for (int k = 0; k < octaveCount; ++k) {
            const Cell row = cellOf(i + frame.rowOffset, largestOctave >> k, noiseX);
            const Cell& depth = frame.depth[k];
            const auto alongDepth = [&](int x, int y) {
                return depth.beforeWeight * noise[noiseIndex(x, y, depth.before)] +
                       depth.weight * noise[noiseIndex(x, y, depth.at)];
            };
            std::vector<float>& run = cells[k];
            const std::size_t distinct = std::min<std::size_t>(run.size(), noiseY);
            int y = frame.firstCell[k];
            for (std::size_t n = 0; n < distinct; ++n) {
                run[n] = row.beforeWeight * alongDepth(row.before, y) +
                         row.weight * alongDepth(row.at, y);
                y = y + 1 == noiseY ? 0 : y + 1;
            }
            for (std::size_t n = distinct; n < run.size(); ++n) {
                run[n] = run[n - noiseY];
            }
        }

        std::uint32_t* out = &pixels[static_cast<std::size_t>(i) * w];
        const std::uint32_t* under = &background[static_cast<std::size_t>(i) * w];
        std::array<const float*, octaveCount> rowCells{};
        for (int k = 0; k < octaveCount; ++k) {
            rowCells[k] = cells[k].data();
        }
        for (std::size_t j = 0; j < w; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < blendedOctaves; ++k) {
                const ColumnCell& column = frame.columns[j][k];
                const float* at = rowCells[k] + column.before;
                const float n = (1.0f - column.weight) * at[0] + column.weight * at[1];
                sum += octaveWeights[k] * n;
            }
            sum += rowCells[blendedOctaves][j];

            // 8 fractional bits: m is the veil's brightness, 0 … 65280.
            const int m = std::clamp(static_cast<int>(sum * 256.0f), 0, 65280);
            const int alpha = m * 256 / 65280;
            const auto veil = [alpha, m](int channel) {
                return ((((256 - alpha) * 256 * channel) >> 8) + ((alpha * m) >> 8)) >> 8;
            };
            out[j] = pixelchannels::rgbWord(veil(pixelchannels::red(under[j])),
                                            veil(pixelchannels::green(under[j])),
                                            veil(pixelchannels::blue(under[j])));
        }
    }
}
