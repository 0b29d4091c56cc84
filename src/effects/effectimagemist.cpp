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

// Stored by depth, then first axis, the second axis running fastest: a row reads runs along the
// second axis at two depths, and a run is then one stretch of memory instead of a cache line per
// value.
constexpr std::size_t noiseIndex(int x, int y, int z)
{
    return (static_cast<std::size_t>(z) * noiseX + static_cast<std::size_t>(x)) * noiseY +
           static_cast<std::size_t>(y);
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

// Per octave, the columns' weights and the weights of their cells before, one array each so
// that a row's loops read them in step. The columns share cells in runs: the first `firstRun`
// columns lie in the row's first cell, each further `size` in the next.
struct ColumnCells {
    int size = 1;
    int firstRun = 1;
    std::vector<float> weight;
    std::vector<float> beforeWeight;
};

// Columns go in blocks of a fixed count: at -O2 the compiler vectorises only loops whose trip
// count it knows.
constexpr int blockLanes = 8;

// The noise at one first-axis cell, blended along the third axis, for the run of second-axis
// cells of its octave. Consecutive rows mostly share their cells, and a table lookup is a cache
// miss: the two lines a row needs are kept and the next row computes only the one it lacks.
struct DepthLine {
    int cell = -1;
    std::vector<float> values;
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
    // Per octave but the finest; the finest octave's cell index is the column.
    std::array<ColumnCells, blendedOctaves> columns;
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
    // Drawn in the order of the axes, the depth fastest, whatever the storage order: the same
    // seed gives the same mist.
    for (int x = 0; x < noiseX; ++x) {
        for (int y = 0; y < noiseY; ++y) {
            for (int z = 0; z < noiseZ; ++z) {
                noise[noiseIndex(x, y, z)] =
                    static_cast<float>(sources.random() % 32768) / 32768.0f;
            }
        }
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
        ColumnCells& columns = frame.columns[k];
        columns.size = size;
        columns.firstRun = size - oy % size;
        columns.weight.resize(static_cast<std::size_t>(imageWidth));
        columns.beforeWeight.resize(static_cast<std::size_t>(imageWidth));
        for (int j = 0; j < imageWidth; ++j) {
            const Cell column = cellOf(j + oy, size, noiseY);
            const auto at = static_cast<std::size_t>(j);
            columns.weight[at] = column.weight;
            columns.beforeWeight[at] = 1.0f - column.weight;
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
    std::array<std::array<DepthLine, 2>, octaveCount> lines;
    for (int k = 0; k < octaveCount; ++k) {
        cells[k].resize(static_cast<std::size_t>(frame.cellCount[k]));
        const std::size_t distinct = std::min<std::size_t>(cells[k].size(), noiseY);
        for (DepthLine& line : lines[k]) {
            line.values.resize(distinct);
        }
    }
    // The veil's brightness before clamping, summed octave by octave in each pixel's own order.
    std::vector<float> sums(w);
    // For octaves whose runs are shorter than a block: each column's two cells, spelled out.
    std::vector<float> columnBefore(w);
    std::vector<float> columnAfter(w);
    for (int i = firstRow; i < endRow; ++i) {
        for (int k = 0; k < octaveCount; ++k) {
            const Cell row = cellOf(i + frame.rowOffset, largestOctave >> k, noiseX);
            const Cell& depth = frame.depth[k];
            const int firstCell = frame.firstCell[k];
            const auto lineAt = [&](int x, const DepthLine* keep) -> const DepthLine& {
                for (const DepthLine& line : lines[k]) {
                    if (line.cell == x) {
                        return line;
                    }
                }
                DepthLine& line = keep == &lines[k][0] ? lines[k][1] : lines[k][0];
                line.cell = x;
                const float* inFront = &noise[noiseIndex(x, 0, depth.before)];
                const float* behind = &noise[noiseIndex(x, 0, depth.at)];
                float* value = line.values.data();
                const auto blend = [&](int from, int to) {
                    for (int y = from; y < to; ++y, ++value) {
                        *value = depth.beforeWeight * inFront[y] + depth.weight * behind[y];
                    }
                };
                // The run starts at `firstCell` and wraps around the table's end.
                const int count = static_cast<int>(line.values.size());
                const int end = std::min(noiseY, firstCell + count);
                blend(firstCell, end);
                blend(0, count - (end - firstCell));
                return line;
            };
            const DepthLine& before = lineAt(row.before, nullptr);
            const DepthLine& at = lineAt(row.at, &before);
            float* run = cells[k].data();
            const float* beforeValues = before.values.data();
            const float* atValues = at.values.data();
            const std::size_t distinct = before.values.size();
            for (std::size_t n = 0; n < distinct; ++n) {
                run[n] = row.beforeWeight * beforeValues[n] + row.weight * atValues[n];
            }
            for (std::size_t n = distinct; n < cells[k].size(); ++n) {
                run[n] = run[n - noiseY];
            }
        }

        // Through plain pointers: checked indexing in these loops would cost more than the
        // arithmetic.
        float* sum = sums.data();
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int k = 0; k < blendedOctaves; ++k) {
            const float* cell = cells[k].data();
            const ColumnCells& columns = frame.columns[k];
            const float* weight = columns.weight.data();
            const float* beforeWeight = columns.beforeWeight.data();
            const float octaveWeight = octaveWeights[k];
            std::size_t j = 0;
            std::size_t runEnd = std::min(w, static_cast<std::size_t>(columns.firstRun));
            if (columns.size < blockLanes) {
                float* before = columnBefore.data();
                float* after = columnAfter.data();
                for (; j < w; ++cell, runEnd = std::min(w, runEnd + columns.size)) {
                    for (; j < runEnd; ++j) {
                        before[j] = cell[0];
                        after[j] = cell[1];
                    }
                }
                for (j = 0; j + blockLanes <= w; j += blockLanes) {
                    std::array<float, blockLanes> terms{};
                    for (int lane = 0; lane < blockLanes; ++lane) {
                        terms[lane] = octaveWeight * (beforeWeight[j + lane] * before[j + lane] +
                                                      weight[j + lane] * after[j + lane]);
                    }
                    for (int lane = 0; lane < blockLanes; ++lane) {
                        sum[j + lane] += terms[lane];
                    }
                }
                for (; j < w; ++j) {
                    sum[j] += octaveWeight * (beforeWeight[j] * before[j] + weight[j] * after[j]);
                }
                continue;
            }
            for (; j < w; ++cell, runEnd = std::min(w, runEnd + columns.size)) {
                const float before = cell[0];
                const float after = cell[1];
                // Through a block of its own: the compiler cannot tell that `sum` overlaps
                // neither weight array, and would not vectorise the loop otherwise.
                for (; j + blockLanes <= runEnd; j += blockLanes) {
                    std::array<float, blockLanes> terms{};
                    for (int lane = 0; lane < blockLanes; ++lane) {
                        terms[lane] = octaveWeight *
                                      (beforeWeight[j + lane] * before + weight[j + lane] * after);
                    }
                    for (int lane = 0; lane < blockLanes; ++lane) {
                        sum[j + lane] += terms[lane];
                    }
                }
                for (; j < runEnd; ++j) {
                    sum[j] += octaveWeight * (beforeWeight[j] * before + weight[j] * after);
                }
            }
        }
        const float* finest = cells[blendedOctaves].data();

        std::uint32_t* out = &pixels[static_cast<std::size_t>(i) * w];
        const std::uint32_t* under = &background[static_cast<std::size_t>(i) * w];
        // 8 fractional bits: m is the veil's brightness, 0 … 65280; alpha = m × 256 / 65280.
        // The channel's share (256 − alpha) × 256 × c >> 8 is (256 − alpha) × c exactly. The
        // noise is never negative, but the clamp costs nothing once it is vectorised.
        const auto veiled = [](float brightness, std::uint32_t pixel) {
            const int m = std::min(std::max(static_cast<int>(brightness * 256.0f), 0), 65280);
            const int alpha = m / 255;
            const int keep = 256 - alpha;
            const int lift = (alpha * m) >> 8;
            const auto veil = [keep, lift](int channel) { return (keep * channel + lift) >> 8; };
            return pixelchannels::rgbWord(veil(pixelchannels::red(pixel)),
                                          veil(pixelchannels::green(pixel)),
                                          veil(pixelchannels::blue(pixel)));
        };
        std::size_t j = 0;
        for (; j + blockLanes <= w; j += blockLanes) {
            std::array<std::uint32_t, blockLanes> block{};
            for (int lane = 0; lane < blockLanes; ++lane) {
                block[lane] = veiled(sum[j + lane] + finest[j + lane], under[j + lane]);
            }
            std::copy(block.begin(), block.end(), out + j);
        }
        for (; j < w; ++j) {
            out[j] = veiled(sum[j] + finest[j], under[j]);
        }
    }
}
