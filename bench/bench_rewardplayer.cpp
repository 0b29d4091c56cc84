// SPDX-License-Identifier: GPL-3.0-or-later
// Whole reward sequences on the real player and the real timers, over a 900 x 300 area of a
// 1200 x 850 scene: how long they actually last against their nominal length (fire 2.5 s,
// mist 0.8 s). Each iteration's time is the sequence's length on the wall clock.
#include "effects/rewardplayer.h"
#include "platform/qttimerhost.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>

namespace
{

class SilentSounds final : public platform::SoundPlayer
{
public:
    void play(const std::filesystem::path&) override {}
};

void playWholeSequence(benchmark::State& run, RewardSequence sequence)
{
    QImage scene(1200, 850, QImage::Format_RGB32);
    scene.fill(QColor(77, 228, 223));
    platform::QtTimerHost timers;
    SilentSounds sounds;
    RewardPlayer player({timers, sounds, [&scene] { return scene; }, [](const QRect&) {}, {}});
    timers.setTickHandler([&player](int) { player.tick(); });
    for (auto _ : run) {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        player.play({sequence, QRect(150, 400, 900, 300), 1, {}, [&loop] { loop.quit(); }, {}});
        loop.exec();
        run.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

void fireSequence(benchmark::State& run)
{
    playWholeSequence(run, RewardSequence::Fire);
}
BENCHMARK(fireSequence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void mistSequence(benchmark::State& run)
{
    playWholeSequence(run, RewardSequence::Mist);
}
BENCHMARK(mistSequence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
