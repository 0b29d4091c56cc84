// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs in its event loop: a press on a key from the press to its repaint done,
// in a maximised window (the layout keeps its size in the top middle, so most of a large screen
// never changes); and the voice reaching a word, from the report to the word's outline painted.
#include "board/boardoperations.h"
#include "silentservices.h"
#include "gui/clexiblocview.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <mutex>

namespace
{

ViewSetup silentViewSetup(const QTemporaryDir& dataFolder, std::unique_ptr<SpeechEngine> speech)
{
    ViewSetup setup;
    setup.programFolder = LEXIBLOC_APP_DIR;
    setup.dataFolder = dataFolder.path().toStdString();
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

// The report comes as the audio's thread gives it; the time runs until the event loop has
// painted the word's outline (its colour found at the outline's corner in the painted scene).
void heardWordToItsOutlinePainted(benchmark::State& run)
{
    const QTemporaryDir dataFolder;
    std::ofstream(dataFolder.filePath(QStringLiteral("defautabc")).toStdString())
        << "$1\r\n$X10\r\n$Y5\r\n#0\r\nbonjour maman\r\n";
    auto followed = std::make_unique<FollowedSpeech>();
    FollowedSpeech* speech = followed.get();
    CLexiBlocView view(silentViewSetup(dataFolder, std::move(followed)));
    view.resize(1200, 850);
    view.show();
    view.OnCreate();
    QApplication::processEvents();
    const QPoint readAloud =
        view.state().commandBar.iconRects[static_cast<size_t>(CommandIcon::ReadAloud)].center();
    view.OnLButtonDown(readAloud);
    view.OnLButtonUp(readAloud);
    SpeechEngine::WordHeard onWord;
    while (!onWord) {
        QApplication::processEvents(); // the speech worker hands the text over on its thread
        onWord = speech->reporter();
    }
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
    const QTemporaryDir dataFolder;
    std::ofstream(dataFolder.filePath(QStringLiteral("defautabc")).toStdString())
        << "$1\r\n$X10\r\n$Y5\r\n#0\r\nchat\r\n";
    auto followed = std::make_unique<FollowedSpeech>();
    FollowedSpeech* speech = followed.get();
    CLexiBlocView view(silentViewSetup(dataFolder, std::move(followed)));
    view.resize(1200, 850);
    view.show();
    view.OnCreate();
    QApplication::processEvents();
    const QPoint readAloud =
        view.state().commandBar.iconRects[static_cast<size_t>(CommandIcon::ReadAloud)].center();
    view.OnLButtonDown(readAloud);
    view.OnLButtonUp(readAloud);
    SpeechEngine::WordHeard onWord;
    SpeechEngine::PhonemeHeard onPhoneme;
    while (!onWord || !onPhoneme) {
        QApplication::processEvents();
        onWord = speech->reporter();
        onPhoneme = speech->phonemeReporter();
    }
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
