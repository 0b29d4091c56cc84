// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

namespace
{

// The teacher's file is read at start and again from the panel; its bad lines make one message.
TEST(TeacherPronunciations, ReadAtStartReloadedFromThePanelAndBadLinesReportedOnce)
{
    TempFolder folder;
    folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nmon chat\r\n");
    folder.write("prononciations", "chat = chatte\nmauvaise ligne\n# note\nchien chien\n");
    auto recording = std::make_unique<RecordingSpeechEngine>();
    // Taken before the move below, which hands the engine over to the program. It may be used only
    // while `test` lives.
    RecordingSpeechEngine* engine = recording.get();
    TestProgram test(folder.path(), std::move(recording));
    test.program->start();
    test.timers->advance(600);
    ASSERT_TRUE(test.program->deferredStartupDone());
    ASSERT_EQ(test.messages->shown->size(), 1);
    EXPECT_TRUE(test.messages->shown->front().endsWith(QStringLiteral(u"\u00a0: 2, 4.")))
        << test.messages->shown->front().toStdString();

    test.program->command(CommandIcon::ReadAloud);
    EXPECT_TRUE(engine->waitForTexts(1).back().starts_with("mon chatte "));

    // Both lines read badly before are gone, so the reload adds no message.
    folder.write("prononciations", "chat = cha\n");
    test.program->settingsChoices().reloadPronunciations();
    test.program->command(CommandIcon::ReadAloud);
    // Texts are counted from the start of the test, so the second reading is number 2.
    EXPECT_TRUE(engine->waitForTexts(2).back().starts_with("mon cha "));
    EXPECT_EQ(test.messages->shown->size(), 1);
}

} // namespace
