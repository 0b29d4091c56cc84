// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tracefile.h"
#include "speech/espeakengine.h"
#include "speech/speechworker.h"
#include "speech/voiceselection.h"
#include "state/programstate.h"
#include "support/capturingaudiosink.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// Checks how a voice is picked at start-up and what is then passed on to the speech engine.
// Hand-made lists become a VoiceTable through tableOf, chooseStartupVoice returns an index into
// it, and ApplyVoice uses that index to set the boost flag and give the worker its voice, rate and
// volume. Order is kept by tableOf, so a position in a test's list is also the index in the table.
// The last two tests run PopulateVoices from start to end, once with espeak and once without an
// engine, and read back the trace it writes.
VoiceTable tableOf(const std::vector<VoiceInfo>& voices)
{
    VoiceTable table;
    for (const VoiceInfo& voice : voices) {
        // The three lists are parallel: index i has to mean the same voice in each, so they grow
        // together, once per voice.
        table.voiceNames.push_back(voice.name);
        table.voiceTokenPaths.push_back(voice.identifier);
        table.voiceLanguages.push_back(voice.language);
    }
    return table;
}

const VoiceInfo anna{"Microsoft Anna", "TTS_MS_EN-US_ANNA", "en-us"};
const VoiceInfo hortense{"ScanSoft Hortense", "TTS_MS_FR-FR_Hortense_11.0", "fr-fr"};
const VoiceInfo virginie{"ScanSoft Virginie_Dri40_16kHz", "ScanSoftVirginie", "fr-fr"};
const VoiceInfo harmonie{"Microsoft Harmonie", "TTS_MS_FR-CA_Harmonie_11.0", "fr-ca"};
// Differs from hortense in letter case, and the tests expect that to matter: it is still chosen as
// a French voice but gets no boost.
const VoiceInfo hortenseInCapitals{"HORTENSE", "TTS_MS_FR-FR_HORTENSE_11.0", "fr-fr"};
const VoiceInfo afrikaans{"Afrikaans", "gmw/af", "af"};
const VoiceInfo belgium{"French (Belgium)", "roa/fr-BE", "fr-be"};
const VoiceInfo switzerland{"French (Switzerland)", "roa/fr-CH", "fr-ch"};
const VoiceInfo france{"French (France)", "roa/fr", "fr-fr"};
const VoiceInfo english{"English (Great Britain)", "gmw/en", "en"};

struct ChoiceCase {
    const char* what;
    std::vector<VoiceInfo> voices;
    // Zero-based position in the voices of the row.
    int chosen;
    // Separate from the choice itself: "Virgin Voice" is chosen for its name, yet its language is
    // "en", so the flag stays 0.
    int frenchVoiceFound;
    // Read from the table after ApplyVoice has run, not from the result of chooseStartupVoice.
    int rateBoostVoice;
};

// The rows pin down priorities as well as matches. With hortense at 1 and virginie at 3 the answer
// is 3; with hortense at 0 and 2 it is 2, so a later match replaces an earlier one; and France at
// 2 wins over Belgium at 0 and Switzerland at 1.
const ChoiceCase choiceCases[] = {
    {"irgin beats an earlier ortense", {anna, hortense, english, virginie}, 3, 1, 0},
    {"irgin beats a later ortense", {virginie, anna, hortense}, 0, 1, 0},
    {"irgin alone", {anna, {"Virgin Voice", "virgin", "en"}}, 1, 0, 0},
    {"the last ortense", {hortense, anna, hortense}, 2, 1, 1},
    {"harmonie is French and boosted", {anna, harmonie}, 1, 1, 1},
    {"capitals: chosen, not boosted", {anna, hortenseInCapitals}, 1, 1, 0},
    {"espeak-ng: French (France)", {belgium, switzerland, france, afrikaans}, 2, 1, 0},
    {"any French voice", {afrikaans, belgium}, 1, 1, 0},
    {"no French voice: the first", {afrikaans, english}, 0, 0, 0},
};

TEST(VoiceSelection, StartupChoiceOnVoiceLists)
{
    for (const ChoiceCase& row : choiceCases) {
        // A new state for each row keeps the boost flag of one row from leaking into the next.
        ProgramState state;
        state.display.traceEnabled = 0;
        state.voices = tableOf(row.voices);
        const StartupVoiceChoice choice = chooseStartupVoice(state.voices);
        EXPECT_EQ(choice.index, row.chosen) << row.what;
        EXPECT_EQ(choice.frenchVoiceFound, row.frenchVoiceFound) << row.what;
        SpeechWorker silent(nullptr);
        ApplyVoice(state, silent, choice.index, true);
        // A fresh table starts with this flag at 1, so the rows that expect 0 are the ones that
        // prove ApplyVoice wrote it, even though the worker has no engine.
        EXPECT_EQ(state.voices.rateBoostVoice, row.rateBoostVoice) << row.what;
    }
}

TEST(VoiceSelection, TableKeepsFrenchVoicesFirstWithinTheCap)
{
    // The French voices stand at 120 and 121, behind all the English ones, so a table filled in
    // list order could reach its cap before getting to them.
    std::vector<VoiceInfo> voices(120, english);
    voices.push_back(belgium);
    voices.push_back(france);
    const VoiceTable table = buildVoiceTable(voices);
    ASSERT_EQ(table.voiceCount(), MaxVoices);
    // French voices keep their order among themselves: Belgium was added before France and stays
    // before it.
    EXPECT_EQ(table.voiceTokenPaths[0], "roa/fr-BE");
    EXPECT_EQ(table.voiceTokenPaths[1], "roa/fr");
    EXPECT_EQ(table.voiceTokenPaths[2], "gmw/en");
}

TEST(VoiceSelection, ApplyVoiceOutsideTheTableDoesNothing)
{
    ProgramState state;
    state.display.traceEnabled = 0;
    state.voices = tableOf({anna});
    SpeechWorker silent(nullptr);
    // With one voice, 1 is the first index past the end; -1 is the value that stands for no
    // selection.
    ApplyVoice(state, silent, 1, false);
    ApplyVoice(state, silent, -1, false);
    EXPECT_EQ(state.voices.rateBoostVoice, 1); // untouched start-up value
}

TEST(VoiceSelection, ApplyVoiceGivesTheStartupOrPanelRateWithTheBoost)
{
    const struct {
        VoiceInfo voice;
        bool startup;
        // The base is -4 at start-up and panelRate otherwise, and a boosted voice gets 2 more:
        // hortense gives -4 + 2 = -2, harmonie 3 + 2 = 5. The volume has no such addition.
        int expectedRate;
        int expectedVolume;
    } cases[] = {
        {france, true, -4, 60},   {hortense, true, -2, 60},           {france, false, 3, 80},
        {harmonie, false, 5, 80}, {hortenseInCapitals, false, 3, 80},
    };
    for (const auto& row : cases) {
        ProgramState state;
        state.display.traceEnabled = 0;
        state.voices = tableOf({anna, row.voice});
        state.speech.panelRate = 3;
        state.speech.panelVolume = 80;
        auto recorder = std::make_unique<RecordingSpeechEngine>();
        // Taken before the move, since the unique_ptr is empty afterwards. The pointer is good
        // only as long as the worker that now owns the engine.
        RecordingSpeechEngine* told = recorder.get();
        SpeechWorker worker(std::move(recorder));
        ApplyVoice(state, worker, 1, row.startup);
        EXPECT_EQ(told->voice, row.voice.identifier);
        EXPECT_EQ(told->rate, row.expectedRate) << row.voice.name;
        EXPECT_EQ(told->volume, row.expectedVolume) << row.voice.name;
    }
}

struct TracedState {
    TempFolder folder;
    ProgramState state;

    TracedState()
    {
        // Both paths are the same temporary folder, which is where the tests later read debug.txt.
        state.paths = makePaths({folder.path(), folder.path()});
        platform::beginTraceFile(state.paths.traceFilePath, "Start test \n");
    }
};

TEST(VoiceSelection, PopulateVoicesFromEspeakChoosesFrenchOfFrance)
{
    TracedState traced;
    SpeechWorker worker(EspeakEngine::create(std::make_unique<CapturingAudioSink>()));
    PopulateVoices(traced.state, worker);

    const VoiceTable& voices = traced.state.voices;
    ASSERT_GT(voices.voiceCount(), 3);
    EXPECT_EQ(voices.frenchVoiceFound, 1);
    // Guards the indexing on the next line, because the index is -1 when nothing was selected.
    ASSERT_GE(voices.selectedVoiceIndex, 0);
    EXPECT_EQ(voices.voiceNames[voices.selectedVoiceIndex], "French (France)");
    EXPECT_EQ(voices.rateBoostVoice, 0);
    const std::string trace = traced.folder.read("debug.txt");
    EXPECT_NE(trace.find("start populate voice\nszSubKeyName2 : NA: 0 NI :0 French"),
              std::string::npos);
    EXPECT_NE(
        trace.find("combo voice 2 Win " + std::to_string(voices.selectedVoiceIndex) + " roa/fr\n"),
        std::string::npos);
    EXPECT_NE(trace.find("combo voice10 roa/fr\nEND List desc3\n"), std::string::npos);
}

TEST(VoiceSelection, PopulateVoicesWithoutAVoiceLeavesTheTableEmpty)
{
    TracedState traced;
    SpeechWorker worker(nullptr);
    PopulateVoices(traced.state, worker);
    EXPECT_EQ(traced.state.voices.voiceCount(), 0);
    EXPECT_EQ(traced.state.voices.frenchVoiceFound, 0);
    EXPECT_EQ(traced.state.voices.selectedVoiceIndex, -1);
    // The whole file is compared, so an extra or missing trace line fails. It begins with the line
    // TracedState wrote, which PopulateVoices must leave in place.
    EXPECT_EQ(traced.folder.read("debug.txt"), "Start test \nstart populate voice\nEnd Registry \n"
                                               "END List desc\nEND List desc3\n");
}

} // namespace
