// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "speech/espeakengine.h"
#include "support/boardfixture.h"
#include "support/capturingaudiosink.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "view/scenerenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using Cells = std::vector<QPoint>;

Cells word(int line, int firstCol, int lastCol)
{
    Cells cells;
    for (int col = firstCol; col <= lastCol; ++col) {
        cells.emplace_back(col, line);
    }
    return cells;
}

// The board of a saved file read aloud by the real voice into a sound card in memory, fast.
struct ReadingBoard {
    TempFolder folder;
    CapturingAudioSink* sink = nullptr; // owned by the engine
    std::unique_ptr<TestProgram> test;

    explicit ReadingBoard(const std::string& board)
    {
        folder.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\n" + board);
        auto capturing = std::make_unique<CapturingAudioSink>();
        sink = capturing.get();
        auto engine = EspeakEngine::create(std::move(capturing));
        engine->selectVoice("roa/fr");
        engine->setRate(8);
        test = std::make_unique<TestProgram>(folder.path(), std::move(engine));
    }
    Program& program() { return *test->program; }

    // The outlined cells each time they change, until the voice has been silent for a while
    // after the last word (ten seconds at most).
    std::vector<Cells> follow()
    {
        std::vector<Cells> seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            sink->heard(); // the sound card plays on, reaching the words' marks
            program().showHeardWord();
            const Cells& now = program().state().heardWord.cells;
            if (seen.empty() ? !now.empty() : now != seen.back()) {
                seen.push_back(now);
            }
            if (!seen.empty() && now.empty()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return seen;
    }

    // The word and group outlined each time either changes, as follow() watches the word.
    std::vector<HeardWord> followGroups()
    {
        std::vector<HeardWord> seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            sink->heard();
            program().showHeardWord();
            const HeardWord& now = program().state().heardWord;
            if (seen.empty() ? !now.cells.empty() : now != seen.back()) {
                seen.push_back(now);
            }
            if (!seen.empty() && now.cells.empty()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }
};

HeardWord heard(Cells word, Cells group = {})
{
    return {std::move(word), std::move(group)};
}

// The outline follows the voice word by word, through lines, hidden letters, linked letters,
// accents and elisions, and is gone once the board has been read.
TEST(HeardWord, TheOutlineFollowsTheVoiceWordByWordAndEndsWithIt)
{
    const struct {
        const char* board;
        std::vector<Cells> outlined;
    } cases[] = {
        {"le chat dort", {word(0, 0, 1), word(0, 3, 6), word(0, 8, 11), {}}},
        {"le chat\r\nboit du lait",
         {word(0, 0, 1), word(0, 3, 6), word(1, 0, 3), word(1, 5, 6), word(1, 8, 11), {}}},
        {"le [chat] dort", {word(0, 0, 1), word(0, 3, 6), word(0, 8, 11), {}}},
        {"un (ch)at noir", {word(0, 0, 1), word(0, 3, 6), word(0, 8, 11), {}}},
        {"\xE9t\xE9 \xE0 la mer", {word(0, 0, 2), word(0, 4, 4), word(0, 6, 7), word(0, 9, 11), {}}},
        {"l'arbre vert", {word(0, 0, 6), word(0, 8, 11), {}}},
        // Corrected words, one read as phonemes and one respelled, outline the word as written.
        {"le dos a lu", {word(0, 0, 1), word(0, 3, 5), word(0, 7, 7), word(0, 9, 10), {}}},
        {"mon fils a lu", {word(0, 0, 2), word(0, 4, 7), word(0, 9, 9), word(0, 11, 12), {}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.board);
        ReadingBoard reading(row.board);
        reading.program().command(CommandIcon::ReadAloud);
        EXPECT_EQ(reading.follow(), row.outlined);
    }
}

// Inside the word's outline, each letter group is outlined as its sound is heard; a word the
// analysis cannot read, or whose sounds stray from its letters, keeps its outline alone.
TEST(HeardWord, TheLetterGroupHeardIsOutlinedInsideItsWord)
{
    const Cells chapeau = word(0, 0, 6);
    ReadingBoard reading("chapeau xkcd");
    reading.program().command(CommandIcon::ReadAloud);
    EXPECT_EQ(
        reading.followGroups(),
        (std::vector<HeardWord>{heard(chapeau), heard(chapeau, word(0, 0, 1)),
                                heard(chapeau, word(0, 2, 2)), heard(chapeau, word(0, 3, 3)),
                                heard(chapeau, word(0, 4, 6)), heard(word(0, 8, 11)), heard({})}));
}

// With the reading aid on, the word built is said one oral syllable at a time, each outlined
// as a word with its groups inside it.
TEST(HeardWord, ADroppedWordIsReadSyllableBySyllable)
{
    ReadingBoard reading("chapea");
    Program& program = reading.program();
    program.settingsChoices().chooseSyllableReading(true);
    ProgramState& state = program.state();
    const QPoint key = keyCentre(state, 'u');
    const QPoint cell = cellRect(state.board, 6, 0).center();
    program.press(key, Qt::LeftButton);
    program.move(cell, Qt::LeftButton);
    program.release(cell);
    const Cells cha = word(0, 0, 2);
    const Cells peau = word(0, 3, 6);
    EXPECT_EQ(reading.followGroups(),
              (std::vector<HeardWord>{
                  heard(cha), heard(cha, word(0, 0, 1)), heard(cha, word(0, 2, 2)), heard(peau),
                  heard(peau, word(0, 3, 3)), heard(peau, word(0, 4, 6)), heard({})}));
}

TEST(HeardWord, StoppingTheVoiceSwitchingTheSoundOffOrLeavingTheBoardEndsTheOutlineAtOnce)
{
    for (const CommandIcon stop :
         {CommandIcon::StopReading, CommandIcon::Sound, CommandIcon::ModuleMath}) {
        ReadingBoard reading("le petit chat boit du lait dans la cuisine");
        reading.program().command(CommandIcon::ReadAloud);
        for (int wait = 0; wait < 5000 && reading.program().state().heardWord.cells.empty();
             ++wait) {
            reading.sink->heard();
            reading.program().showHeardWord();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(reading.program().state().heardWord.cells, word(0, 0, 1));
        const QRegion repainted = reading.program().command(stop);
        EXPECT_TRUE(reading.program().state().heardWord.cells.empty());
        EXPECT_TRUE(repainted.contains(QPoint(
            cellRect(reading.program().state().board, 0, 0).center())));
        for (int wait = 0; wait < 100; ++wait) {
            reading.sink->heard();
            reading.program().showHeardWord();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(reading.program().state().heardWord.cells.empty());
    }
}

// A reward's frames are made from the board and stand over part of it: the word heard is no
// longer outlined once a reward starts, neither in its frames nor around them, while the voice
// reads on.
TEST(HeardWord, TheOutlineEndsWhenARewardStarts)
{
    ReadingBoard reading("le petit chat boit du lait dans la cuisine");
    Program& program = reading.program();
    program.command(CommandIcon::ReadAloud);
    for (int wait = 0; wait < 5000 && program.state().heardWord.cells.empty(); ++wait) {
        reading.sink->heard();
        program.showHeardWord();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(program.state().heardWord.cells.empty());
    const QRect outline = heardWordOutline(program.state());

    program.rewards().fixedExerciseSolved();
    ASSERT_TRUE(program.rewardPlayer().playing());
    EXPECT_TRUE(program.state().heardWord.cells.empty());
    EXPECT_TRUE(program.state().damage.contains(outline)) << "the outline is painted away";
    for (int wait = 0; wait < 200; ++wait) {
        reading.sink->heard(); // the voice reaches the next words meanwhile
        program.showHeardWord();
        ASSERT_TRUE(program.state().heardWord.cells.empty()) << "at " << wait;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace
