// SPDX-License-Identifier: GPL-3.0-or-later
// The progress record: one event added as the dictation adds it on the GUI thread (dated, given
// its session and appended), and the "Progrès" window's summary of a whole class read from its
// files: 30 children of 2,000 lines each, and 500 of them.
#include "app/progresslog.h"
#include "progress/progressline.h"
#include "progress/progresssummary.h"
#include "state/paths.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <random>

namespace
{

// Also the point where the recording benchmark's index wraps: 40 sessions of 50 items make 2,000.
constexpr int LinesPerChild = 2000;

class NoReports final : public SaveReports
{
public:
    void reportFailedSave(const platform::WriteResult&) override {}
};

// The index alone fixes the session and its date; the rest is drawn from `random`, so a fixed seed
// and the same order of calls give the same events.
ProgressEvent dictationItem(int index, std::mt19937& random)
{
    // The draws below take remainders of 15 and 3, the lengths of these two arrays: shortening an
    // array without its remainder would read past its end.
    static const char* const words[] = {"chat",         "chien",      "éléphant",       "maison",
                                        "le chat dort", "pomme",      "oiseau",         "école",
                                        "fenêtre",      "grenouille", "arbre",          "bateau",
                                        "château",      "cheval",     "une belle fleur"};
    static const char* const lists[] = {"animaux", "maison", "phrases du lundi"};
    ProgressEvent event;
    // 40 sessions of 50 items, over some months.
    const int session = index / 50;
    // Index 1050 is session 21, so month 1 + 21 / 20 = 2 and day 1 + 21 % 20 = 2:
    // "2027-02-02T09:30:00". Days stay within 1 to 20, valid in any month; the month would pass 12
    // from index 12,000.
    event.session = QStringLiteral("2027-%1-%2T09:30:00")
                        .arg(1 + session / 20, 2, 10, QLatin1Char('0'))
                        .arg(1 + session % 20, 2, 10, QLatin1Char('0'));
    event.date = event.session;
    event.list = QString::fromUtf8(lists[random() % 3]);
    event.item = QString::fromUtf8(words[random() % 15]);
    // About two items in three are right first time. The others draw twice more, 0 to 3 wrong
    // letters and 0 or 1 help, so both can still be 0.
    event.rightFirstTime = random() % 3 != 0;
    event.wrongLetters = event.rightFirstTime ? 0 : static_cast<int>(random() % 4);
    event.helps = event.rightFirstTime ? 0 : static_cast<int>(random() % 2);
    event.seconds = static_cast<int>(5 + random() % 60);
    return event;
}

std::vector<ProgressSource> writeClass(const QTemporaryDir& folder, int children)
{
    // One generator runs on through all the children: their files differ from each other but are
    // the same at every run.
    std::mt19937 random(7);
    std::vector<ProgressSource> sources;
    for (int child = 0; child < children; ++child) {
        const std::filesystem::path file =
            folder.path().toStdString() + "/eleve-" + std::to_string(child) + ".tsv";
        // Closed at the end of each child's turn, so its lines are flushed before anything reads
        // the file.
        std::ofstream out(file, std::ios::binary);
        out << progressHeader();
        for (int i = 0; i < LinesPerChild; ++i) {
            out << progressLine(dictationItem(i, random));
        }
        sources.push_back({QStringLiteral("Élève %1").arg(child), file});
    }
    return sources;
}

void summariseAClass(benchmark::State& run)
{
    // Must outlive the timed loop: its destructor deletes the class's files.
    const QTemporaryDir folder;
    const std::vector<ProgressSource> sources = writeClass(folder, static_cast<int>(run.range(0)));
    for (auto _ : run) {
        const ProgressSummary summary = summariseProgress(sources);
        // Without this check, files that could not be read would pass for a very fast summary.
        if (summary.bySession.empty() || !summary.problems.isEmpty()) {
            run.SkipWithError("the class was not read");
            return;
        }
        benchmark::DoNotOptimize(summary);
    }
    run.counters["lines"] = static_cast<double>(sources.size()) * LinesPerChild;
}
BENCHMARK(summariseAClass)->Arg(30)->Arg(500)->Unit(benchmark::kMillisecond);

void recordADictationItem(benchmark::State& run)
{
    const QTemporaryDir folder;
    const Paths paths = makePaths({folder.path().toStdString(), folder.path().toStdString()});
    NoReports reports;
    ProgressLog log(paths, reports, {});
    std::mt19937 random(7);
    int index = 0;
    for (auto _ : run) {
        // Building the event is timed along with recording it. After index 1999 the dates start
        // again from the first session.
        log.record(dictationItem(index++ % LinesPerChild, random));
    }
}
BENCHMARK(recordADictationItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
