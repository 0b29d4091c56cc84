// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "support/capturingaudiosink.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

namespace
{

using enum CommandIcon;

// The program with the real voices behind a recording engine, started as the program starts,
// on a saved board.
struct SpeakingProgram {
    TempFolder folder;
    // Borrowed pointer, set before the engine is handed to the program; it is valid only while
    // `test` is alive.
    RecordingSpeechEngine* engine = nullptr; // owned by the program's speech worker
    CapturingAudioSink* sink = nullptr;
    std::unique_ptr<TestProgram> test;

    // The order matters: the board file must be on disk before the program starts, and both raw
    // pointers must be taken before their owners are moved away. Ownership nests: the recording
    // engine wraps the eSpeak engine, which takes the sink.
    SpeakingProgram()
    {
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle r");
        auto capturing = std::make_unique<CapturingAudioSink>();
        sink = capturing.get();
        auto recording =
            std::make_unique<RecordingSpeechEngine>(EspeakEngine::create(std::move(capturing)));
        engine = recording.get();
        test = std::make_unique<TestProgram>(folder.path(), std::move(recording));
        program().start();
        // The voices are filled in by the deferred start-up, so a test that looked at them before
        // this tick would find nothing chosen.
        test->timers->advance(600); // the deferred start-up
    }

    Program& program() { return *test->program; }

    // A click on the icon, as the window hands it over.
    void press(CommandIcon icon)
    {
        // The rectangles are indexed by the enum's numeric value and read from the live state at
        // each press, so the click follows the current layout.
        const QPoint centre =
            program().state().commandBar.iconRects[static_cast<size_t>(icon)].center();
        program().press(centre, Qt::LeftButton);
        program().release(centre);
    }
};

TEST(ProgramSpeech, StartupChoosesTheFrenchVoiceSlowerAndQuieter)
{
    SpeakingProgram speaking;
    const VoiceTable& voices = speaking.program().state().voices;
    EXPECT_EQ(voices.frenchVoiceFound, 1);
    EXPECT_EQ(speaking.engine->voice, "roa/fr");
    EXPECT_EQ(speaking.engine->rate, -4);
    EXPECT_EQ(speaking.engine->volume, 60);
    const std::string trace = speaking.folder.read("debug.txt");
    EXPECT_NE(trace.find("Init populate voice\nstart populate voice\n"), std::string::npos);
    EXPECT_NE(trace.find("END List desc3\nEnd populate voice\n"), std::string::npos);
    // What the speed scripts wait for: the start-up's last line, once the choices are applied.
    EXPECT_TRUE(trace.ends_with("End deferred start-up\n")) << trace;
}

TEST(ProgramSpeech, ReadAloudSpeaksTheBoardAndTheSoundSwitchSilencesIt)
{
    SpeakingProgram speaking;
    speaking.press(ReadAloud);
    const auto texts = speaking.engine->waitForTexts(1);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].rfind("le r", 0), 0U);
    // Sound must really have reached the sink before the switch is pressed; otherwise the equal
    // sizes below would prove nothing.
    ASSERT_TRUE(speaking.sink->waitUntilHeard(2000));

    speaking.press(Sound);
    // The count is taken after the switch, then the speech queue is drained: any sample delivered
    // late would make the second count larger.
    const std::size_t heardAtSwitch = speaking.sink->heard().size();
    speaking.program().speech().WaitUntilSpoken();
    EXPECT_EQ(speaking.sink->heard().size(), heardAtSwitch);

    speaking.press(ReadAloud); // sound off: not a word
    speaking.program().speech().SpeakText("fin");
    // Had the second click queued the board, that text would have come second, ahead of this one.
    // Finding "fin" as the last of two texts shows the click added nothing, while a direct
    // SpeakText still reaches the engine.
    EXPECT_EQ(speaking.engine->waitForTexts(2).back(), "fin");
}

} // namespace
