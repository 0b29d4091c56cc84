// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "progress/progressfile.h"
#include "progress/progressline.h"
#include "state/timerid.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>

#include <filesystem>

using enum CommandIcon;

namespace
{

// The button flags handed to press(); 1 is the value of Qt::LeftButton.
constexpr int Left = 1;

// The progress record as the modes write it, through the program core: a word list of a word
// and a sentence, a clock the test moves.
class ProgressRecordScenario : public testing::Test
{
protected:
    // Declared before test, so it is destroyed after it: the program is gone before the folder it
    // writes its files in.
    TempFolder folder;
    // Shared with the program's clock callback, which reads the date through the pointer at each
    // call. Replacing the date in place is therefore seen by the running program.
    std::shared_ptr<QDateTime> clock =
        std::make_shared<QDateTime>(QDate(2027, 1, 4), QTime(9, 30, 0));
    std::unique_ptr<TestProgram> test;

    // The word list file must exist before it is opened, and the deferred start-up, due at 600 ms,
    // runs before the list is chosen. Each test then begins in the list module with no item
    // dictated yet.
    ProgressRecordScenario()
    {
        folder.write("animaux.txt", "chat\r\nle chat\r\n");
        test = std::make_unique<TestProgram>(
            folder.path(), nullptr, std::nullopt,
            [this](ProgramSetup& setup) { setup.clock = [clock = clock] { return *clock; }; });
        program().start();
        test->timers->advance(600);
        program().wordListEditing().openWordList(folder.path() / "animaux.txt");
        program().command(ModuleList);
    }

    Program& program() { return *test->program; }
    const ProgramState& state() { return program().state(); }
    // Moves the date the record sees and leaves the timers alone: those move by
    // test->timers->advance(). That is why the 50 ms steps in the tests add nothing to the seconds
    // expected.
    void wait(int seconds) { *clock = clock->addSecs(seconds); }

    // The cells of the item, in reading order.
    std::vector<QPoint> targetCells() { return dictationCells(state()); }

    // A letter dragged from its key onto a cell.
    void write(char ch, QPoint cell) { dragKeyToCell(program(), ch, cell); }

    // Stops at the shorter of the word and the cells. The space of "le chat" has no cell, so that
    // item is written as "lechat" on six cells.
    void writeWord(const std::string& word)
    {
        const std::vector<QPoint> cells = targetCells();
        for (size_t i = 0; i < word.size() && i < cells.size(); ++i) {
            write(word[i], cells[i]);
        }
    }

    // An unreadable file, a skipped line or a cut last line fails the test here. An empty list is
    // then returned in place of a missing one, so the caller's own comparison fails too without
    // reading an empty optional.
    std::vector<ProgressEvent> recorded()
    {
        const ProgressRead read = readProgressFile(state().paths.progressFilePath);
        EXPECT_TRUE(read.events) << read.error.toStdString();
        EXPECT_EQ(read.skippedLines, 0);
        EXPECT_FALSE(read.lastLineCut);
        return read.events.value_or(std::vector<ProgressEvent>{});
    }

    // The session is the moment the clock starts at, and the list is the file's name without its
    // extension. Both are the same for each item of these tests.
    static ProgressEvent dictated(const char* item, int wrong, int helps, bool solution,
                                  int seconds, bool right, const char* date)
    {
        ProgressEvent event;
        event.date = QString::fromUtf8(date);
        event.session = QStringLiteral("2027-01-04T09:30:00");
        event.list = QStringLiteral("animaux");
        event.item = QString::fromUtf8(item);
        event.wrongLetters = wrong;
        event.helps = helps;
        event.solutionShown = solution;
        event.seconds = seconds;
        event.rightFirstTime = right;
        return event;
    }
};

} // namespace

TEST_F(ProgressRecordScenario, EachDictationItemEndsAsOneLine)
{
    EXPECT_EQ(state().paths.progressFilePath, folder.path() / "progres.tsv");
    // Written right at once, in seven seconds.
    program().command(NextWord);
    wait(7);
    writeWord("chat");
    test->timers->advance(50);

    // A wrong letter, then help, then written: not right first time.
    program().command(NextWord);
    // The cells are taken once, since the item stays the same until the next NextWord. The 'x'
    // counts one wrong letter, its repeat none and the 'a' a second one, which gives the 2
    // expected below; writeWord then covers the first cell with the right 'l'.
    const std::vector<QPoint> cells = targetCells();
    wait(20);
    write('x', cells[0]);
    write('x', cells[0]); // the same wrong letter put back on its cell again is no new mistake
    write('a', cells[0]);
    program().command(ListHelp);
    writeWord("lechat");
    test->timers->advance(50);

    // The solution ends an item; an item left half written ends it too; one left untouched
    // says nothing.
    program().command(NextWord);
    wait(3);
    program().command(ListSolution);
    // This item is "le chat", left untouched by the next line and so absent from the record. The
    // list has started again by then, so the half written item after it is "chat".
    program().command(NextWord);
    program().command(NextWord);
    write('c', targetCells()[0]);
    wait(4);
    program().command(NextWord);

    // Each date is the moment the item ended: 09:30:00 plus 7, then 20, 3 and 4 seconds, which
    // gives :07, :27, :30 and :34.
    EXPECT_EQ(recorded(), (std::vector<ProgressEvent>{
                              dictated("chat", 0, 0, false, 7, true, "2027-01-04T09:30:07"),
                              dictated("le chat", 2, 1, false, 20, false, "2027-01-04T09:30:27"),
                              dictated("chat", 0, 0, true, 3, false, "2027-01-04T09:30:30"),
                              dictated("chat", 0, 0, false, 4, false, "2027-01-04T09:30:34"),
                          }));
}

TEST_F(ProgressRecordScenario, AWordCelebratedOnceIsRecordedOnce)
{
    program().command(NextWord);
    writeWord("chat");
    test->timers->advance(50);
    // The same letters moved again on the completed word start no second celebration.
    const std::vector<QPoint> cells = targetCells();
    // Puts back the 't' that the fourth cell already holds, so the word is complete before and
    // after the move.
    write('t', cells[3]);
    test->timers->advance(3000);
    EXPECT_EQ(recorded().size(), 1U);
}

TEST_F(ProgressRecordScenario, AFailedWriteIsSaidOnceAndTheChildGoesOn)
{
    // A folder standing at the record's path cannot be opened as a file for writing, whatever the
    // user's rights.
    std::filesystem::create_directory(state().paths.progressFilePath);
    // Both rounds complete an item and so both have a line to write, yet a single notice is
    // expected over the two.
    for (int round = 0; round < 2; ++round) {
        program().command(NextWord);
        writeWord(round == 0 ? "chat" : "lechat");
        test->timers->advance(50);
    }
    ASSERT_EQ(test->messages->notices->size(), 1);
    EXPECT_TRUE(test->messages->notices->front().contains(
        QStringLiteral("Les progrès de l'élève ne sont pas enregistrés.")));
    EXPECT_EQ(targetCells().size(), 6U) << "the second item was dictated all the same";
}

TEST_F(ProgressRecordScenario, AFixedExerciseSolvedIsRecordedByItsInstruction)
{
    program().command(ModuleFrench);
    // The quoted part is the instruction, the name the exercise is recorded under; the bracketed
    // letter is the gap to fill.
    program().exerciseEditing().editExerciseText("\"Compl\xE8te\" l[i]t"); // Windows-1252
    program().exerciseEditing().fixExerciseFromEditor(true);
    const std::string line = boardLine(state(), 0);
    const size_t l = line.find('l');
    ASSERT_NE(l, std::string::npos) << line;
    // In "l[i]t" the gap is the cell just right of the 'l', hence the column found plus one.
    write('i', QPoint(static_cast<int>(l) + 1, 0));
    ASSERT_TRUE(test->timers->isRunning(FixedExerciseEffectTimer)) << boardLine(state(), 0);
    test->timers->advance(1500);
    const std::vector<ProgressEvent> events = recorded();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, ProgressKind::ExerciseSolved);
    EXPECT_EQ(events[0].item, QStringLiteral("Complète"));
}

TEST_F(ProgressRecordScenario, ATypedLetterThatLandsWrongIsCounted)
{
    program().settingsChoices().setAutoPlacement(true);
    program().command(NextWord);
    // The key is looked up by its letter, so the test does not depend on the keyboard's layout.
    // Were there no 'x', nothing would be placed, and the count of one event below would fail.
    for (int k = 0; k < state().tileSet.keyCount; ++k) {
        const Tile& key = state().tileSet.tiles[static_cast<size_t>(k)];
        if (key.ch == 'x') {
            const QPoint centre(key.x + key.width / 2, key.y + key.height / 2);
            program().press(centre, Left);
            program().release(centre);
        }
    }
    test->timers->advance(2000); // the flight, then the landing on the first cell
    // Leaving the item is what ends it and writes its line; the word itself is unfinished, with an
    // 'x' where "chat" wants a 'c'.
    program().command(NextWord);
    const std::vector<ProgressEvent> events = recorded();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].wrongLetters, 1);
    EXPECT_FALSE(events[0].rightFirstTime);
}
