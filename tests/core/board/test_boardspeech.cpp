// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/effectarea.h"
#include "board/boardspeech.h"
#include "speech/speechworker.h"
#include "state/programstate.h"
#include "support/recordingspeechengine.h"

#include <gtest/gtest.h>

namespace
{

// A board of 6 cells by 2 lines; the worker's texts stop at a recording engine.
struct SpokenBoard {
    ProgramState state;
    // Taken with get() before the engine is moved into the worker, so it is valid only while the
    // worker lives.
    RecordingSpeechEngine* engine = nullptr; // owned by the worker
    std::unique_ptr<SpeechWorker> worker;

    SpokenBoard()
    {
        // The tests count on these sizes: 6 x 2 gives the 12 characters of a whole board read
        // aloud, and the 40 x 50 cells starting at (100, 90) give the pixels expected of the
        // effect area.
        state.board.cellsPerLine = 6;
        state.board.lineCount = 2;
        state.board.cellSize = QSize(40, 50);
        state.board.boardOrigin = QPoint(100, 90);
        auto recording = std::make_unique<RecordingSpeechEngine>();
        engine = recording.get();
        worker = std::make_unique<SpeechWorker>(std::move(recording));
    }

    // Board text of one line; letters in brackets are hidden.
    void write(int line, const std::string& text)
    {
        int col = 0;
        bool hidden = false;
        for (const char letter : text) {
            if (letter == '[' || letter == ']') {
                // A bracket only switches the hidden mark and takes no cell, because the loop goes
                // on without advancing col. "s[o]l" thus fills columns 0 to 2 with visibility 1,
                // 0, 1.
                hidden = letter == '[';
                continue;
            }
            state.cells.cellText[line][col] = letter;
            state.cells.cellVisible[line][col] = hidden ? 0 : 1;
            ++col;
        }
    }

    // The exercise as the board stands, then the child's tiles on the cells listed.
    void fixAndFill(int line, std::initializer_list<int> filledColumns)
    {
        // The exercise is copied before any tile is laid, since laying one makes its cell visible
        // and a later copy would no longer record it as hidden.
        for (int col = 0; col < BoardColumns; ++col) {
            state.cells.exerciseText[line][col] = state.cells.cellText[line][col];
            state.cells.exerciseHidden[line][col] = state.cells.cellVisible[line][col] ? 0 : 1;
        }
        state.exercise.fixedExercise = 1;
        for (const int col : filledColumns) {
            state.cells.cellOccupied[line][col] = 1;
            state.cells.cellTileChar[line][col] = state.cells.cellText[line][col];
            state.cells.cellVisible[line][col] = 1;
        }
    }

    // What was spoken since the last call; a closing text shows that nothing else is on its way.
    std::vector<std::string> spoken()
    {
        worker->SpeakText("fin");
        std::vector<std::string> texts;
        std::size_t count = heardBefore;
        // The engine's list keeps growing over the board's life, so each round asks for one text
        // more until the newest is "fin". With nothing spoken, the first call gets {"fin"} and
        // returns an empty list.
        do {
            texts = engine->waitForTexts(++count);
        } while (texts.size() >= count && texts[count - 1] != "fin");
        // Drops the texts returned by earlier calls at the front and the closing "fin" at the
        // back.
        const std::vector<std::string> since(texts.begin() + heardBefore, texts.end() - 1);
        heardBefore = count;
        return since;
    }

    // Counts the closing "fin" texts as well, so that it can serve as an index into the engine's
    // full list.
    std::size_t heardBefore = 0;
};

using Texts = std::vector<std::string>;

TEST(BoardSpeech, WordAtACellIsSpokenWithoutItsHiddenLetters)
{
    // A blank cell just before a word still speaks it: " lit" at 0 gives "lit", whereas two blanks
    // before it give nothing. A lone "r" is spelled "aire" but "R" is sent as it is, and "chatte"
    // fills all 6 cells, so its end is the end of the line.
    const struct {
        const char* line;
        int col;
        Texts spoken;
    } cases[] = {
        {"s[o]l", 1, {"sl"}},     {" lit", 0, {"lit"}},      {"  lit", 0, {}},
        {"ni r", 3, {"aire"}},    {"ni R", 3, {"R"}},        {"3.5 ", 0, {"3 point5"}},
        {"a %", 2, {"pourcent"}}, {"chatte", 5, {"chatte"}}, // the word ends with the cells in play
    };
    for (const auto& row : cases) {
        SpokenBoard board;
        board.write(0, row.line);
        // The result is dereferenced on the "  lit" row too: with the sound on, a value comes back
        // even when there is no word to speak.
        EXPECT_FALSE(SpeakWordAt(board.state, *board.worker, row.col, 0)->hiddenWordFound);
        EXPECT_EQ(board.spoken(), row.spoken) << row.line << " at " << row.col;
    }
}

TEST(BoardSpeech, MinusIsReadOnlyInTheMathematicsModule)
{
    SpokenBoard board;
    board.write(0, "6-2");
    SpeakWordAt(board.state, *board.worker, 0, 0);
    board.state.module = Module::Mathematics;
    SpeakWordAt(board.state, *board.worker, 0, 0);
    SpeakBoard(board.state, *board.worker);
    // The whole board is sent as 12 cells: "6-2" takes three, with the minus widened to " moins",
    // and nine blanks follow.
    EXPECT_EQ(board.spoken(), (Texts{"6-2", "6 moins2", "6 moins2         "}));
}

TEST(BoardSpeech, FixedExerciseSpeaksOnlyFinishedWords)
{
    SpokenBoard board;
    board.write(0, "m[u]r");
    board.write(1, "[a]");
    board.fixAndFill(1, {});
    // Columns 0 and 2 were visible already; the hidden "u" in column 1 gets no tile, so the word
    // stays unfinished and silent.
    board.fixAndFill(0, {0, 2});
    EXPECT_FALSE(SpeakWordAt(board.state, *board.worker, 0, 0)->hiddenWordFound); // "u" missing
    EXPECT_EQ(board.spoken(), Texts{});

    board.fixAndFill(0, {0, 1, 2});
    const std::optional<SpokenWord> found = SpeakWordAt(board.state, *board.worker, 2, 0);
    EXPECT_TRUE(found->hiddenWordFound); // "a" still hidden
    EXPECT_EQ(board.spoken(), Texts{"mur"});
    EXPECT_EQ(found->columns, (std::vector<int>{0, 1, 2}));
    // Three columns of 40 pixels from x = 100 and one line of 50 from y = 90: the area covers just
    // the cells of the word found.
    const EffectArea area = effectAreaAround(board.state.board, found->columns, found->line);
    EXPECT_EQ(area.left, 100);
    EXPECT_EQ(area.right, 100 + 3 * 40);
    EXPECT_EQ(area.top, 90);
    EXPECT_EQ(area.bottom, 90 + 50);

    board.fixAndFill(1, {0}); // the whole exercise is done: its own reward follows elsewhere
    EXPECT_FALSE(SpeakWordAt(board.state, *board.worker, 1, 0)->hiddenWordFound);
    EXPECT_EQ(board.spoken(), Texts{"mur"});
}

TEST(BoardSpeech, NothingIsSpokenWhileTheSoundIsOff)
{
    SpokenBoard board;
    board.write(0, "m[u]r");
    board.fixAndFill(0, {0, 1, 2});
    board.state.display.soundOn = 0;
    // The tile is grabbed beforehand to show that it is let go of, back to -1, even when nothing
    // may be spoken.
    board.state.tileSet.grabbedTile = 44;
    EXPECT_FALSE(SpeakWordAt(board.state, *board.worker, 0, 0));
    SpeakBoard(board.state, *board.worker);
    EXPECT_EQ(board.spoken(), Texts{});
    EXPECT_EQ(board.state.tileSet.grabbedTile, -1);
}

TEST(BoardSpeech, BoardIsReadAsWrittenLineAfterLine)
{
    // Unlike a single word, the board is read with its hidden letters and padded to 6 cells per
    // line, so "c[h]at" gives "chat  ". "%" stays a sign here, and a board holding nothing but "r"
    // becomes "aire" without padding.
    const struct {
        const char* first;
        const char* second;
        const char* spoken;
    } cases[] = {
        {"le", "c[h]at", "le    chat  "},
        {"", "  r", "aire"},
        {"%", "", "%           "},
        {"a&b", "", "a Etb         "},
    };
    for (const auto& row : cases) {
        SpokenBoard board;
        board.write(0, row.first);
        board.write(1, row.second);
        SpeakBoard(board.state, *board.worker);
        EXPECT_EQ(board.spoken(), Texts{row.spoken}) << row.first << "|" << row.second;
    }
}

} // namespace
