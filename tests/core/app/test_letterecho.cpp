// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "support/boardfixture.h"
#include "state/timerid.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

namespace
{

using enum LetterEcho;

// What the worker handed to the engine for the drop: everything before a closing text queued
// behind it.
std::vector<std::string> spokenForTheDrop(Program& program, RecordingSpeechEngine::Log& log)
{
    // Queued last, so once the engine has received it, everything spoken for the drop is already
    // in the log.
    program.speech().SpeakText("%s", "fin");
    // The worker writes to the log from its own thread. The wait gives the lock up while it sleeps
    // and holds it again on return, so the copy below is made under it.
    std::unique_lock guard(log.lock);
    log.changed.wait_for(guard, std::chrono::seconds(10), [&] {
        return !log.handed.empty() && log.handed.back() == "fin";
    });
    std::vector<std::string> texts = log.handed;
    // After a timeout the closing text may be missing; the last entry is then a real one and must
    // stay in the result.
    if (!texts.empty() && texts.back() == "fin") {
        texts.pop_back();
    }
    return texts;
}

// "a" lands beside "ch", dragged or placed automatically at the cursor: the echo says the
// letter's name before the word, or instead of it; with the sound off nothing is said.
TEST(LetterEcho, TheLandedLettersNameComesBeforeTheWordOrAlone)
{
    // Each echo is tried with a drag and with automatic placement. The last two rows switch the
    // sound off and expect silence even though an echo is chosen.
    const struct {
        LetterEcho echo;
        bool automaticPlacement;
        bool soundOn;
        std::vector<std::string> spoken;
    } cases[] = {
        {None, false, true, {"cha"}},
        {NameThenWord, false, true, {"a", "cha"}},
        {NameOnly, false, true, {"a"}},
        {None, true, true, {"cha"}},
        {NameThenWord, true, true, {"a", "cha"}},
        {NameOnly, true, true, {"a"}},
        {NameThenWord, false, false, {}},
        {NameOnly, true, false, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.echo) << " automatic "
                                        << row.automaticPlacement << " sound " << row.soundOn);
        TempFolder folder;
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nch");
        auto engine = std::make_unique<RecordingSpeechEngine>();
        // A shared pointer to the log, taken before the engine is moved away, so the test can read
        // it without reaching into the program.
        const std::shared_ptr<RecordingSpeechEngine::Log> log = engine->log;
        TestProgram test(folder.path(), std::move(engine));
        Program& program = *test.program;
        program.start();
        test.timers->advance(600); // the deferred start-up
        program.settingsChoices().chooseLetterEcho(row.echo);
        ProgramState& state = program.state();
        // Set once the deferred start-up is over, so nothing done there can replace the row's
        // choice.
        state.display.soundOn = row.soundOn ? 1 : 0;
        const QPoint key = keyCentre(state, 'a');
        if (row.automaticPlacement) {
            program.settingsChoices().setAutoPlacement(true);
            // The cursor is put on the free cell right after "ch", the same cell the dragged
            // letter is dropped on in the other branch.
            state.board.cursorCol = 2;
            state.board.cursorLine = 0;
            program.press(key, Qt::LeftButton);
            program.release(key);
            // At most 100 ticks of 50 ms, five seconds on the fake clock. The limit turns a letter
            // that never lands into a failure below instead of an endless loop.
            for (int tick = 0; tick < 100 && test.timers->isRunning(AnimationTimer); ++tick) {
                test.timers->advance(50);
            }
        } else {
            const QPoint cell = cellRect(state.board, 2, 0).center();
            program.press(key, Qt::LeftButton);
            program.move(cell, Qt::LeftButton);
            program.release(cell);
        }
        // Checked first, because what was spoken says nothing about the echo unless the letter has
        // really landed.
        ASSERT_EQ(state.exercise.editorText.substr(0, 3), "cha");
        EXPECT_EQ(spokenForTheDrop(program, *log), row.spoken);
    }
}

} // namespace
