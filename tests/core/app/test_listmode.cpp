// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/recordingspeechengine.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

using enum CommandIcon;

namespace
{

// Plays the dictation of the list module from end to end: a list is opened, items are asked for,
// letters are dragged or typed, and the board, the spoken texts and the timers are checked. Two
// clocks are at work. Program timers move only when a test advances the fake clock, while speech
// reaches the recording engine from a worker thread in real time. Checks on speech therefore wait
// for the text, and checks on timers advance the clock first.
constexpr int Left = 1; // the button flags of a plain left press

// The list module through the program core: a word list of a word and a sentence, speech
// recorded, timers on a fake clock.
class ListModeScenario : public testing::Test
{
protected:
    TempFolder folder;
    // Shared with the engine, which the program owns, so a test can still read what was spoken.
    // The speech worker writes to it, hence the lock around each access.
    std::shared_ptr<RecordingSpeechEngine::Log> spoken;
    std::unique_ptr<TestProgram> test;

    // Leaves the list module open with no item asked for yet. The list file has to exist before it
    // is opened, and the deferred start-up is run off first so that it cannot come due in the
    // middle of a test.
    ListModeScenario()
    {
        folder.write("liste.txt", "chat\r\nle chat\r\n");
        auto engine = std::make_unique<RecordingSpeechEngine>();
        // Taken before the engine is moved into the program, after which `engine` is null.
        spoken = engine->log;
        test = std::make_unique<TestProgram>(folder.path(), std::move(engine));
        program().start();
        test->timers->advance(600); // the deferred start-up
        program().wordListEditing().openWordList(folder.path() / "liste.txt");
        program().command(ModuleList);
    }

    Program& program() { return *test->program; }
    const ProgramState& state() { return program().state(); }

    std::vector<std::string> texts()
    {
        // The copy is made under the lock, so the caller can go through it while the worker goes
        // on adding texts.
        std::lock_guard guard(spoken->lock);
        return spoken->handed;
    }
    // Waits (a few seconds at most) until the speech worker has handed `text` to the engine.
    bool heard(const std::string& text)
    {
        std::unique_lock guard(spoken->lock);
        // The predicate is tested before any waiting, so a text already handed over returns at
        // once. It searches the whole log: a text spoken twice would be found at its first
        // occurrence. The limit is real time, not the fake clock.
        return spoken->changed.wait_for(guard, std::chrono::seconds(10), [&] {
            return std::find(spoken->handed.begin(), spoken->handed.end(), text) !=
                   spoken->handed.end();
        });
    }

    // The cells of the item, in reading order.
    std::vector<QPoint> targetCells() { return dictationCells(state()); }

    // A letter dragged from its key onto a cell.
    void write(char ch, QPoint cell)
    {
        // Every letter written this way also has the board's invariants checked after it.
        dragKeyToCell(program(), ch, cell);
        expectBoardInvariants(state());
    }

    // Ticks go on until the automatic passage is under way: it waits for speech to be heard,
    // which the speech worker reports from its own thread.
    bool autoAdvanceStarts()
    {
        // Each round moves the fake clock by 50 ms and gives the worker 10 ms of real time, so the
        // loop gives up after 25 s of fake time, about 5 s real. The 50 ms step is far below the 3
        // s delay used here, so the timer cannot start and run out between two looks.
        for (int i = 0; i < 500; ++i) {
            test->timers->advance(50);
            if (test->timers->isRunning(AutoAdvanceTimer)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

} // namespace

TEST_F(ListModeScenario, AWordIsDictatedHelpedCompletedRewardedAndTheNextComesByItself)
{
    program().wordListEditing().chooseAutoAdvance(1); // "après 3 s"
    EXPECT_EQ(state().module, Module::List);
    EXPECT_TRUE(state().exercise.editorText.empty());
    EXPECT_TRUE(targetCells().empty()) << "nothing is laid out before the first item";

    program().command(NextWord);
    ASSERT_TRUE(heard("Écris le mot : chat!"));
    const std::vector<QPoint> cells = targetCells();
    // Fatal on purpose: the lines below index the cells up to 3.
    ASSERT_EQ(cells.size(), 4U);

    // The "a" of "chat" belongs in the third cell. Written in the first, it is moved by the help
    // from "a   " to "  a ", which is why only c, h and t are written afterwards and cells[2] is
    // skipped.
    write('a', cells[0]);
    EXPECT_EQ(boardLine(state(), cells[0].y()).substr(cells[0].x(), 4), "a   ");
    program().command(ListHelp); // the "a" goes where it belongs
    EXPECT_EQ(boardLine(state(), cells[0].y()).substr(cells[0].x(), 4), "  a ");
    write('c', cells[0]);
    write('h', cells[1]);
    // Three letters of four are in place, so nothing may start yet; the "t" completes the word and
    // starts the timer.
    EXPECT_FALSE(test->timers->isRunning(DictationEffectTimer));
    write('t', cells[3]);
    EXPECT_TRUE(test->timers->isRunning(DictationEffectTimer));
    EXPECT_EQ(test->timers->intervalOf(DictationEffectTimer), 50);

    test->timers->advance(50 + 2500); // the reward: fire, the first of the cycle
    ASSERT_TRUE(heard("Bravo!!! tu as \xC3\xA9"
                      "cris le mot ::: chat!"));
    // Checked only after the congratulation has been heard, since the passage to the next item
    // waits for the speech to end its turn.
    ASSERT_TRUE(autoAdvanceStarts());
    EXPECT_EQ(test->timers->intervalOf(AutoAdvanceTimer), 3000);
    test->timers->advance(3000);
    ASSERT_TRUE(heard("Écris la phrase : le chat!"));
    // "le chat" has seven characters but six target cells: the space is not a cell to fill.
    EXPECT_EQ(targetCells().size(), 6U);
    EXPECT_FALSE(test->timers->isRunning(AutoAdvanceTimer)) << "the timer is one-shot";
}

TEST_F(ListModeScenario, TheSolutionIsSpokenAndAManualNextStopsTheAutomaticOne)
{
    program().wordListEditing().chooseAutoAdvance(1);
    program().command(NextWord);
    program().command(ListSolution);
    EXPECT_NE(boardLine(state(), 1).find("chat"), std::string::npos);
    test->timers->advance(500);
    ASSERT_TRUE(heard("chat"));
    ASSERT_TRUE(autoAdvanceStarts());

    program().command(NextWord); // the child goes on before the delay
    EXPECT_FALSE(test->timers->isRunning(AutoAdvanceTimer));
    ASSERT_TRUE(heard("Écris la phrase : le chat!"));
    // Counted only after the sentence has been heard; otherwise the worker could still hand it
    // over later and change the count. The 5000 ms then exceed the 3000 ms delay, so a passage
    // still pending would show up as a new text.
    const size_t before = texts().size();
    test->timers->advance(5000);
    EXPECT_EQ(texts().size(), before) << "no item was skipped";
}

TEST_F(ListModeScenario, LeavingTheModuleStopsTheAutomaticPassage)
{
    program().wordListEditing().chooseAutoAdvance(1);
    program().command(NextWord);
    program().command(ListSolution);
    test->timers->advance(500);
    ASSERT_TRUE(autoAdvanceStarts());
    program().command(ModuleFrench);
    EXPECT_FALSE(test->timers->isRunning(AutoAdvanceTimer));
    // The module is entered again before the clock moves, so a passage that had survived the exit
    // would have a board on which to lay its item out.
    program().command(ModuleList);
    test->timers->advance(5000);
    EXPECT_TRUE(targetCells().empty());
}

TEST_F(ListModeScenario, HiddenHelpAndSolutionDoNothing)
{
    program().wordListEditing().setHiddenListIcons(true, true);
    program().command(NextWord);
    program().command(ListHelp);
    program().command(ListSolution);
    // The keys are counted among the tiles, so equal counts mean that neither command put a letter
    // on the board.
    EXPECT_EQ(state().tileSet.tileCount, state().tileSet.keyCount);
}

// The list chosen in the list manager is gone: the dictation asks for another rather than
// falling back on a list the teacher did not choose.
TEST_F(ListModeScenario, WithoutAListTheChildIsToldToOpenOne)
{
    // The cases run in this order on the same fixture. The lambdas capture by reference, so the
    // program the second one puts in `test` is the one used by the checks below.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the teacher emptied the list",
         [&] { program().wordListEditing().editWordList(QString()); }},
        {"the chosen list cannot be read at the next start",
         [&] {
             // The first program is destroyed before its list is removed and a second one starts
             // in the same folder. The new program is not given the recording engine, so `spoken`
             // no longer follows it.
             test.reset();
             std::filesystem::remove(folder.path() / "liste.txt");
             test = std::make_unique<TestProgram>(folder.path());
             program().start();
             test->timers->advance(600);
             program().command(ModuleList);
         }},
    };
    for (const auto& [name, loseTheList] : cases) {
        SCOPED_TRACE(name);
        loseTheList();
        // Drops whatever was shown while the list was being lost, so that the count below covers
        // NextWord alone.
        test->messages->shown->clear();
        program().command(NextWord);
        ASSERT_EQ(test->messages->shown->size(), 1);
        EXPECT_EQ(test->messages->shown->front(),
                  QStringLiteral("Ouvrez un fichier de liste de mots ou phrases avant "
                                 "l'utilisation de cette commande."));
        EXPECT_TRUE(targetCells().empty());
    }
}

// A first run, no settings yet: the first click of the dictation says a word of the shipped
// beginners' list, which the list manager names and the settings do not keep as a choice.
TEST(ListModeFirstRun, TheFirstItemOfTheStartingListIsLaidOutAndSpoken)
{
    // The fixture is not used because it opens a list of its own; here the folder starts with no
    // settings and no list.
    TempFolder folder;
    auto engine = std::make_unique<RecordingSpeechEngine>();
    const std::shared_ptr<RecordingSpeechEngine::Log> spoken = engine->log;
    TestProgram test(folder.path(), std::move(engine));
    test.program->start();
    test.timers->advance(600);
    test.program->command(ModuleList);
    test.program->command(NextWord);

    {
        // The block releases the lock as soon as the text is found, so the worker is not held up
        // during the rest of the test.
        std::unique_lock guard(spoken->lock);
        ASSERT_TRUE(spoken->changed.wait_for(guard, std::chrono::seconds(10), [&] {
            return std::find(spoken->handed.begin(), spoken->handed.end(),
                             "Écris le mot : papa!") != spoken->handed.end();
        }));
    }
    EXPECT_TRUE(test.messages->shown->isEmpty());
    const ProgramState& state = test.program->state();
    std::string laidOut;
    // Gathers the expected letters of board row 1 from left to right, taking target cells only.
    for (int col = 0; col < BoardColumns; ++col) {
        if (state.cells.targetCell[1][col]) {
            laidOut += state.cells.solutionText[1][col];
        }
    }
    EXPECT_EQ(laidOut, "papa");
    const WordListEditing& lists = test.program->wordListEditing();
    EXPECT_TRUE(lists.listInUseLine().contains(QStringLiteral("« mots-simples »")))
        << lists.listInUseLine().toStdString();

    test.program->wordListEditing().setRandomDraw(false); // any choice writes the settings
    EXPECT_TRUE(state.wordList.listPath.empty());
    EXPECT_EQ(folder.read("defaut").find("mots-simples"), std::string::npos);
}

TEST_F(ListModeScenario, TheListAndItsOptionsComeBackInTheNextRun)
{
    program().wordListEditing().setRandomDraw(true);
    program().wordListEditing().chooseAutoAdvance(3);
    program().wordListEditing().setHiddenListIcons(true, false);
    // Ends the first run before another program reads the same folder.
    test.reset();

    TestProgram next(folder.path());
    next.program->start();
    next.timers->advance(600); // the deferred start-up reads the settings
    const ProgramState& restored = next.program->state();
    EXPECT_EQ(restored.wordList.randomDraw, 1);
    // The argument of chooseAutoAdvance is a choice, not a number of seconds: choice 3 is stored
    // as 7, while choice 1 gives the 3000 ms seen in the first test.
    EXPECT_EQ(restored.wordList.autoAdvanceDelay, 7);
    EXPECT_EQ(restored.commandBar.hidden.listHelp, 1);
    EXPECT_EQ(restored.commandBar.hidden.listSolution, 0);
    std::vector<std::string> items = restored.words.items;
    // Random draw is on, so the order of the items is not fixed and only the contents can be
    // compared.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"chat", "le chat"}));
}

TEST_F(ListModeScenario, TypedLettersFlyToTheTargetCellsInTurnAndCompleteTheWord)
{
    program().settingsChoices().setAutoPlacement(true);
    program().command(NextWord);
    const std::vector<QPoint> cells = targetCells();
    ASSERT_EQ(cells.size(), 4U);
    for (const char letter : std::string("chat")) {
        for (int k = 0; k < state().tileSet.keyCount; ++k) {
            const Tile& key = state().tileSet.tiles[static_cast<size_t>(k)];
            if (key.ch == static_cast<unsigned char>(letter)) {
                const QPoint centre(key.x + key.width / 2, key.y + key.height / 2);
                // Pressed and released on the same point, with no drag: the automatic placement
                // has to find the target cell by itself.
                program().press(centre, Left);
                program().release(centre);
            }
        }
        // Each letter is given time to land before the next key is pressed.
        test->timers->advance(2000); // the flight
    }
    test->timers->advance(2500); // the reward's picture
    EXPECT_EQ(boardLine(state(), cells[0].y()).substr(cells[0].x(), 4), "chat");
    ASSERT_TRUE(heard("Bravo!!! tu as \xC3\xA9"
                      "cris le mot ::: chat!"));
}

TEST_F(ListModeScenario, ANextItemDuringTheRewardEndsItWithoutCongratulating)
{
    program().command(NextWord);
    const std::vector<QPoint> cells = targetCells();
    ASSERT_EQ(cells.size(), 4U);
    for (size_t i = 0; i < cells.size(); ++i) {
        write("chat"[i], cells[i]);
    }
    // Enough to start the reward but not to finish it, so NextWord arrives while it is playing.
    test->timers->advance(50);
    ASSERT_TRUE(program().rewardPlayer().playing());
    program().command(NextWord);
    EXPECT_FALSE(program().rewardPlayer().playing());
    ASSERT_TRUE(heard("Écris la phrase : le chat!"));
    // Gives a congratulation left pending the time to come due before the log is searched for it.
    test->timers->advance(5000);
    const std::vector<std::string> spoken = texts();
    EXPECT_TRUE(std::none_of(spoken.begin(), spoken.end(),
                             [](const std::string& text) { return text.starts_with("Bravo"); }));
}

TEST_F(ListModeScenario, AResizeDuringTheRewardEndsThePictureButNotTheCongratulation)
{
    program().command(NextWord);
    const std::vector<QPoint> cells = targetCells();
    ASSERT_EQ(cells.size(), 4U);
    for (size_t i = 0; i < cells.size(); ++i) {
        write("chat"[i], cells[i]);
    }
    test->timers->advance(50);
    ASSERT_TRUE(program().rewardPlayer().playing());
    program().resize(QSize(1300, 900), true);
    EXPECT_FALSE(program().rewardPlayer().playing());
    // The fake clock is not advanced after the resize, so the congratulation must come without
    // waiting for the rest of the picture's time.
    EXPECT_TRUE(heard("Bravo!!! tu as \xC3\xA9"
                      "cris le mot ::: chat!"));
}

// "œ" lies on the second page: the child turns the page, drags it, turns back, and the word is
// finished and congratulated like any other.
TEST_F(ListModeScenario, WordsWithOeAreWrittenByDraggingTheirKey)
{
    folder.write("oe.txt", "s\xC5\x93ur\nc\xC5\x93ur\n"); // UTF-8, as a Linux editor writes
    program().wordListEditing().openWordList(folder.path() / "oe.txt");
    const Tile& pageKey = state().tileSet.tiles[3 * FrenchColumns];
    // Worked out once, before any page is turned; the same point is then pressed both to reach the
    // second page and to come back.
    const QPoint pageKeyCentre(pageKey.x + pageKey.width / 2, pageKey.y + pageKey.height / 2);
    auto turnPage = [&] {
        program().press(pageKeyCentre, Left);
        program().release(pageKeyCentre);
    };
    for (const std::string utf8Word : {"s\xC5\x93ur", "c\xC5\x93ur"}) {
        SCOPED_TRACE(utf8Word);
        program().command(NextWord);
        ASSERT_TRUE(heard("Écris le mot : " + utf8Word + "!"));
        const std::vector<QPoint> cells = targetCells();
        ASSERT_EQ(cells.size(), 4U);
        // The board holds one byte per cell, with "œ" as 0x9C, whereas the file and the spoken
        // text hold it as two UTF-8 bytes. "sœur" is thus five bytes in utf8Word but four here,
        // one for each target cell.
        const std::string word = {utf8Word[0], '\x9C', 'u', 'r'};
        for (size_t i = 0; i < cells.size(); ++i) {
            if (word[i] == '\x9C') {
                turnPage();
                write(word[i], cells[i]);
                turnPage();
            } else {
                write(word[i], cells[i]);
            }
        }
        EXPECT_EQ(boardLine(state(), cells[0].y()).substr(cells[0].x(), 4), word);
        ASSERT_TRUE(test->timers->isRunning(DictationEffectTimer));
        // The reward runs to its end before the next round, because a NextWord during it would
        // cancel the congratulation awaited below.
        test->timers->advance(50 + 2500); // the reward's picture
        ASSERT_TRUE(heard("Bravo!!! tu as \xC3\xA9"
                          "cris le mot ::: " +
                          utf8Word + "!"));
    }
}
