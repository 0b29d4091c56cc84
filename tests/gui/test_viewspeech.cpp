// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/espeakengine.h"
#include "support/capturingaudiosink.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "support/testviewsetup.h"

#include <gtest/gtest.h>
#include <QTest>

namespace
{

// The view with the real voices behind a recording engine, started as the program starts.
struct SpeakingView {
    TempFolder data;
    FakeTimerHost* timers = nullptr;         // owned by the view
    RecordingSpeechEngine* engine = nullptr; // owned by the view's speech worker
    CapturingAudioSink* sink = nullptr;
    std::unique_ptr<CLexiBlocView> view;

    SpeakingView()
    {
        // Written before the view exists, since the view loads this board as it starts; the
        // read-aloud test expects its text.
        data.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle r");
        auto fake = std::make_unique<FakeTimerHost>();
        timers = fake.get();
        ViewSetup setup = testViewSetup(data.path(), std::move(fake));
        setup.programFolder = LEXIBLOC_APP_DIR;
        // Text passes from the view to the recording engine, on to eSpeak and from there as audio
        // to the sink. Each raw pointer is taken before its owner is moved away, and none may be
        // used after the view is gone.
        auto capturing = std::make_unique<CapturingAudioSink>();
        sink = capturing.get();
        auto recording =
            std::make_unique<RecordingSpeechEngine>(EspeakEngine::create(std::move(capturing)));
        engine = recording.get();
        setup.speechEngine = std::move(recording);
        view = std::make_unique<CLexiBlocView>(std::move(setup));
        view->resize(1200, 850);
        view->show();
        view->OnCreate();
        // Reaches the deferred start-up, which looks up the voices; without it the tests would
        // find none chosen.
        timers->advance(600);
    }

    void press(CommandIcon icon)
    {
        const QRect rect = view->state().commandBar.iconRects[static_cast<size_t>(icon)];
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, rect.center());
    }
};

TEST(ViewSpeech, StartupChoosesTheFrenchVoiceSlowerAndQuieter)
{
    SpeakingView speaking;
    const VoiceTable& voices = speaking.view->state().voices;
    EXPECT_EQ(voices.frenchVoiceFound, 1);
    EXPECT_EQ(speaking.engine->voice, "roa/fr");
    EXPECT_EQ(speaking.engine->rate, -4);
    EXPECT_EQ(speaking.engine->volume, 60);
    const std::string trace = speaking.data.read("debug.txt");
    // Each search spans consecutive lines, so a line written in between would fail it.
    EXPECT_NE(trace.find("Init populate voice\nstart populate voice\n"), std::string::npos);
    EXPECT_NE(trace.find("END List desc3\nEnd populate voice\n"), std::string::npos);
}

TEST(ViewSpeech, ReadAloudSpeaksTheBoardAndTheSoundSwitchSilencesIt)
{
    SpeakingView speaking;
    speaking.press(CommandIcon::ReadAloud);
    const auto texts = speaking.engine->waitForTexts(1);
    ASSERT_EQ(texts.size(), 1U);
    // Only the beginning is compared; the text may go on after the board's letters.
    EXPECT_EQ(texts[0].rfind("le r", 0), 0U);
    // Sound must have reached the sink before the switch, or the silence checked below would prove
    // nothing.
    ASSERT_TRUE(speaking.sink->waitUntilHeard(2000));

    speaking.press(CommandIcon::Sound);
    // The amount is noted after the switch and compared once the worker has finished, so any audio
    // delivered in between shows.
    const std::size_t heardAtSwitch = speaking.sink->heard().size();
    speaking.view->speech().WaitUntilSpoken();
    EXPECT_EQ(speaking.sink->heard().size(), heardAtSwitch);

    speaking.press(CommandIcon::ReadAloud); // sound off: not a word
    // A marker spoken directly: as the second text recorded, it follows the first reading, which
    // spares a fixed wait to see that nothing came.
    speaking.view->speech().SpeakText("fin");
    EXPECT_EQ(speaking.engine->waitForTexts(2).back(), "fin");
}

} // namespace
