// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of each reward effect over a 900 x 300 area, the size of a long dictation sentence,
// as the reward sequences call them. Goal: every effect under 2 ms on one thread.
#include "effects/effectimage.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>

namespace
{

constexpr int areaWidth = 900;
constexpr int areaHeight = 300;

// A busy capture: bands of colour under a few shapes, so that no effect meets a flat picture.
EffectImage capturedArea()
{
    QImage capture(areaWidth, areaHeight, QImage::Format_RGB32);
    QPainter painter(&capture);
    for (int band = 0; band < 9; ++band) {
        painter.fillRect(band * 100, 0, 100, areaHeight,
                         QColor::fromHsv(band * 40, 120, 200 + band * 5));
    }
    painter.setBrush(Qt::darkBlue);
    painter.drawEllipse(100, 50, 300, 200);
    painter.setBrush(Qt::yellow);
    painter.drawRect(550, 80, 200, 120);
    painter.end();
    EffectImage image;
    image.loadFromBitmap(capture);
    return image;
}

void fireFrame(benchmark::State& run)
{
    EffectImage image = capturedArea();
    image.initFire();
    for (auto _ : run) {
        image.stepFire(true, 10, 128);
    }
}
BENCHMARK(fireFrame)->Unit(benchmark::kMillisecond);

void waterFrame(benchmark::State& run)
{
    EffectImage image = capturedArea();
    image.initWater();
    image.dropStone(areaWidth / 2, areaHeight / 2, 20, 500);
    for (auto _ : run) {
        image.stepWater(5);
    }
}
BENCHMARK(waterFrame)->Unit(benchmark::kMillisecond);

void mistFrame(benchmark::State& run)
{
    EffectImage image = capturedArea();
    image.setMistThreads(static_cast<int>(run.range(0)));
    image.initMist();
    for (auto _ : run) {
        image.stepMist(1, 1, 1);
    }
}
// 0: one thread per core.
BENCHMARK(mistFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Done once per mist sequence, before its first frame.
void mistPreparation(benchmark::State& run)
{
    EffectImage image = capturedArea();
    for (auto _ : run) {
        image.initMist();
    }
}
BENCHMARK(mistPreparation)->Unit(benchmark::kMillisecond);

void embossFrame(benchmark::State& run)
{
    EffectImage image = capturedArea();
    for (auto _ : run) {
        image.emboss();
    }
}
BENCHMARK(embossFrame)->Unit(benchmark::kMillisecond);

// The sequence starts each trembling frame again from the capture.
void diffuseFrame(benchmark::State& run)
{
    const EffectImage capture = capturedArea();
    EffectImage image;
    for (auto _ : run) {
        image.copyFrom(capture);
        image.diffuse(8, 8);
    }
}
BENCHMARK(diffuseFrame)->Unit(benchmark::kMillisecond);

void invertFrame(benchmark::State& run)
{
    EffectImage image = capturedArea();
    for (auto _ : run) {
        image.invertColours();
    }
}
BENCHMARK(invertFrame)->Unit(benchmark::kMillisecond);

// What the sequences add to each frame: the pixels back into a picture for the window.
void drawFrame(benchmark::State& run)
{
    const EffectImage image = capturedArea();
    QImage window(areaWidth + 100, areaHeight + 100, QImage::Format_RGB32);
    for (auto _ : run) {
        QPainter painter(&window);
        image.drawAt(painter, QPoint(50, 50));
    }
}
BENCHMARK(drawFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
