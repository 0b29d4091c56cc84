// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs in its event loop: a press on a key from the press to its repaint done,
// in a maximised window (the picture enlarged to fill it); a tile dragged and a reward's frame
// on a 3840 x 2160 screen, each from its event to its repaint done; and the voice reaching a
// word, from the report to the word's outline painted.
#include "board/boardoperations.h"
#include "gui/clexiblocview.h"
#include "silentservices.h"
#include "state/timerid.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <mutex>
#include <QApplication>
#include <QTemporaryDir>
#include <set>

namespace
{

ViewSetup silentViewSetup(const QTemporaryDir& dataFolder, std::unique_ptr<SpeechEngine> speech)
{
    ViewSetup setup;
    setup.folders = {LEXIBLOC_APP_DIR, dataFolder.path().toStdString()};
    setup.timers = std::make_unique<IdleTimers>();
    setup.messages = std::make_unique<SilentMessages>();
    setup.sounds = std::make_unique<SilentSounds>();
    setup.speechEngine = std::move(speech);
    return setup;
}

void pressAKeyAndRepaint(benchmark::State& run)
{
    const QSize screen(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    const QTemporaryDir dataFolder;
    CLexiBlocView view(silentViewSetup(dataFolder, std::make_unique<SilentSpeech>()));
    view.resize(screen);
    view.show();
    view.OnCreate();
    QApplication::processEvents(); // the first paint draws the whole back buffer
    const Tile& key = view.state().tileSet.tiles[0];
    const QPoint onKey(key.x + key.width / 2, key.y + key.height / 2);
    for (auto _ : run) {
        // The press asks for its repaint; the event loop paints what it asked for.
        view.OnLButtonDown(onKey);
        QApplication::processEvents();
        run.PauseTiming();
        view.OnLButtonUp(onKey); // the new tile is thrown away over the keyboard
        QApplication::processEvents();
        run.ResumeTiming();
    }
}
BENCHMARK(pressAKeyAndRepaint)
    ->Args({1200, 850})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// A tile held under the pointer and moved to and fro over the board: each move repaints where it
// was and where it is, the tile drawn at the size the screen shows it.
void dragATileAndRepaint(benchmark::State& run)
{
    const QTemporaryDir dataFolder;
    CLexiBlocView view(silentViewSetup(dataFolder, std::make_unique<SilentSpeech>()));
    view.resize(3840, 2160);
    view.show();
    view.OnCreate();
    QApplication::processEvents();
    const ProgramState& state = view.state();
    const Tile& key = state.tileSet.tiles[0];
    const QPoint onKey(key.x + key.width / 2, key.y + key.height / 2);
    const QRect cell = cellRect(state.board, 6, 2);
    const QPoint overBoard[] = {cell.center(), cell.center() + QPoint(cell.width() * 3, 7)};
    view.OnLButtonDown(onKey);
    view.OnMouseMove(overBoard[0]);
    QApplication::processEvents();
    int turn = 0;
    for (auto _ : run) {
        turn = 1 - turn;
        view.OnMouseMove(overBoard[turn]);
        QApplication::processEvents();
    }
    // The key's face beside its letter, where the tile was last moved to.
    const Tile& held = state.tileSet.tiles[static_cast<size_t>(state.tileSet.grabbedTile)];
    const QPoint face =
        view.pictureFit().windowPosition(QPoint(held.x + 6, held.y + 6)) * view.devicePixelRatio();
    if (view.paintedScene().pixel(face) != qRgb(0xFB, 0xFA, 0xF4)) {
        run.SkipWithError("the dragged tile is not painted where it is");
    }
    view.OnLButtonUp(overBoard[turn]);
}
BENCHMARK(dragATileAndRepaint)->Unit(benchmark::kMillisecond);

// Timers that tick only when told to: the reward's frames come one by one, as fast as the
// benchmark asks for them.
class TickedTimers final : public platform::TimerHost
{
public:
    void setTickHandler(TickHandler handler) override { onTick = std::move(handler); }
    void start(int id, int) override { running.insert(id); }
    void kill(int id) override { running.erase(id); }
    bool isRunning(int id) const override { return running.count(id) != 0; }
    void tick(int id) { onTick(id); }

private:
    TickHandler onTick;
    std::set<int> running;
};

// An exercise's reward on a 3840 x 2160 screen (a stone dropped in water or a short fire, the
// program's choice): each iteration is one frame, from its timer's tick to its repaint done.
void rewardFrameAndRepaint(benchmark::State& run)
{
    const QTemporaryDir dataFolder;
    ViewSetup setup = silentViewSetup(dataFolder, std::make_unique<SilentSpeech>());
    auto ticked = std::make_unique<TickedTimers>();
    TickedTimers& timers = *ticked;
    setup.timers = std::move(ticked);
    CLexiBlocView view(std::move(setup));
    view.resize(3840, 2160);
    view.show();
    view.OnCreate();
    timers.tick(DeferredStartupTimer);
    QApplication::processEvents();
    for (auto _ : run) {
        if (!timers.isRunning(EffectFrameTimer)) {
            run.PauseTiming();
            timers.tick(FixedExerciseEffectTimer); // the exercise is solved again
            QApplication::processEvents();
            run.ResumeTiming();
            if (!timers.isRunning(EffectFrameTimer)) {
                run.SkipWithError("no reward played");
                return;
            }
        }
        timers.tick(EffectFrameTimer);
        QApplication::processEvents();
    }
}
BENCHMARK(rewardFrameAndRepaint)->Unit(benchmark::kMillisecond);

// Speaks nothing, and keeps where it is told to report the words and phonemes heard.
class FollowedSpeech final : public SilentSpeech
{
public:
    void speakFollowed(std::string_view, WordHeard heard, PhonemeHeard phonemeHeard) override
    {
        std::lock_guard guard(lock);
        onWord = std::move(heard);
        onPhoneme = std::move(phonemeHeard);
    }

    WordHeard reporter()
    {
        std::lock_guard guard(lock);
        return onWord;
    }

    PhonemeHeard phonemeReporter()
    {
        std::lock_guard guard(lock);
        return onPhoneme;
    }

private:
    std::mutex lock;
    WordHeard onWord;
    PhonemeHeard onPhoneme;
};

// A board holding `text` (one line), shown and read aloud by a voice that only tells where it
// is; `reporters` returns once the voice has handed over what it reports with, on the worker's
// thread (the phonemes' reporter only when asked for).
class BoardReadAloud
{
public:
    explicit BoardReadAloud(const char* text)
    {
        std::ofstream(dataFolder.filePath(QStringLiteral("defautabc")).toStdString())
            << "$1\r\n$X10\r\n$Y5\r\n#0\r\n"
            << text << "\r\n";
        auto followed = std::make_unique<FollowedSpeech>();
        speech = followed.get();
        view = std::make_unique<CLexiBlocView>(silentViewSetup(dataFolder, std::move(followed)));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
        QApplication::processEvents();
        const QPoint readAloud =
            view->state()
                .commandBar.iconRects[static_cast<size_t>(CommandIcon::ReadAloud)]
                .center();
        view->OnLButtonDown(readAloud);
        view->OnLButtonUp(readAloud);
    }

    std::pair<SpeechEngine::WordHeard, SpeechEngine::PhonemeHeard> reporters(bool phonemes) const
    {
        SpeechEngine::WordHeard onWord;
        SpeechEngine::PhonemeHeard onPhoneme;
        while (!onWord || (phonemes && !onPhoneme)) {
            QApplication::processEvents();
            onWord = speech->reporter();
            onPhoneme = speech->phonemeReporter();
        }
        return {onWord, onPhoneme};
    }

    const QTemporaryDir dataFolder;
    FollowedSpeech* speech = nullptr;
    std::unique_ptr<CLexiBlocView> view;
};

// The report comes as the audio's thread gives it; the time runs until the event loop has
// painted the word's outline (its colour found at the outline's corner in the painted scene).
void heardWordToItsOutlinePainted(benchmark::State& run)
{
    const BoardReadAloud reading("bonjour maman");
    const CLexiBlocView& view = *reading.view;
    const SpeechEngine::WordHeard onWord = reading.reporters(false).first;
    const BoardGeometry& board = view.state().board;
    const QPoint corners[] = {cellRect(board, 0, 0).topLeft() - QPoint(2, 2),
                              cellRect(board, 8, 0).topLeft() - QPoint(2, 2)};
    const int characters[] = {0, 8}; // "bonjour", then "maman"
    const QRgb outline = qRgb(250, 190, 20);
    int word = 0;
    for (auto _ : run) {
        onWord(characters[word]);
        while (view.paintedScene().pixel(corners[word]) != outline) {
            QApplication::processEvents();
        }
        word = 1 - word;
    }
}
BENCHMARK(heardWordToItsOutlinePainted)->Unit(benchmark::kMicrosecond);

// The same for a letter group: the phoneme's report, as the audio's thread gives it, until the
// group's frame is painted on its tiles ("ch", then "a" of "chat", read over and over).
void heardGroupToItsOutlinePainted(benchmark::State& run)
{
    const BoardReadAloud reading("chat");
    const CLexiBlocView& view = *reading.view;
    const auto [onWord, onPhoneme] = reading.reporters(true);
    const BoardGeometry& board = view.state().board;
    // Inside each group's first cell, on its frame.
    const QPoint frames[] = {cellRect(board, 0, 0).topLeft() + QPoint(3, 3),
                             cellRect(board, 2, 0).topLeft() + QPoint(3, 3)};
    const std::string_view sounds[] = {"ʃ", "a"};
    const QRgb frame = qRgb(0, 150, 60);
    int group = 0;
    for (auto _ : run) {
        if (group == 0) {
            run.PauseTiming();
            onWord(0); // the word heard again: its alignment starts over
            QApplication::processEvents();
            run.ResumeTiming();
        }
        onPhoneme(0, sounds[group]);
        while (view.paintedScene().pixel(frames[group]) != frame) {
            QApplication::processEvents();
        }
        group = 1 - group;
    }
}
BENCHMARK(heardGroupToItsOutlinePainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
