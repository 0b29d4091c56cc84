// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/dictation.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// The list screen without a window, the board resized to the panel's choice.
class Dictation : public testing::Test
{
protected:
    // Declared first because members are initialised in this order: the state needs the folder's
    // path, and the reference below needs the state.
    TempFolder folder;
    std::unique_ptr<ProgramState> owned = makeBoardState(folder.path());
    ProgramState& state = *owned;

    Dictation() { state.module = Module::List; }

    void resizeBoard(int cellsPerLine, int lineCount)
    {
        state.board.cellsPerLine = cellsPerLine;
        state.board.lineCount = lineCount;
        // The layout is computed from the counts just set, so they must be written first.
        applyLayout(state, computeLayout(state), false);
    }

    // Gives the message to show when the item does not fit, or nothing when it was laid out.
    // Clearing first means that no target of an earlier item can be mistaken for one of this item.
    std::optional<QString> layOut(std::string_view item)
    {
        clearForNextItem(state);
        return layOutItem(state, item);
    }

    // The letters a line's target cells expect, a space for the other cells in play.
    std::string targets(int line) const
    {
        // The result has one character per cell in play, so a test can compare a whole line and
        // see the item's position as well as its letters.
        std::string letters;
        for (int col = 0; col < state.board.cellsPerLine; ++col) {
            const bool target = state.cells.targetCell[line][col] != 0;
            letters += target ? state.cells.solutionText[line][col] : ' ';
        }
        return letters;
    }

    int targetCount() const
    {
        int count = 0;
        // Goes through the whole array and not only the cells in play, so a target left behind
        // anywhere is counted.
        for (const auto& row : state.cells.targetCell) {
            count += static_cast<int>(std::count(row.begin(), row.end(), 1));
        }
        return count;
    }

    void place(char ch, int col, int line)
    {
        // A negative index means that no tile was made. In a helper, ASSERT_GE ends only the
        // helper; the test itself goes on, marked as failed.
        ASSERT_GE(addTileForCharacter(state, ch, col, line), 0);
    }
};

} // namespace

TEST_F(Dictation, ItemsAreLaidOutAsTargetCellsOrSaidNotToFit)
{
    struct Case {
        int cellsPerLine;
        int lineCount;
        const char* item;
        std::vector<std::string> lines; // from line 0; empty when a message is expected
        const char* message = "";
    };
    const std::vector<Case> cases = {
        {20, 6, "chat", {std::string(20, ' '), "        chat        "}},
        {20, 6, "le chat", {std::string(20, ' '), "       le chat      "}},
        {20, 1, "chat", {"        chat        "}}, // one line: the item stays in sight
        {10, 6, "le petit chat boit", {"le petit  ", "chat boit "}},
        {20, 6, "anticonstitutionnel", {}, "Le mot anticonstitutionnel est trop long."},
        {10, 6, "le magnifiquement beau", {}, "Le mot magnifiquement est trop long."},
        {10, 1, "le petit chat boit", {}, "Le nombre de lignes est insuffisant pour la phrase."},
    };
    for (const Case& c : cases) {
        resizeBoard(c.cellsPerLine, c.lineCount);
        const std::optional<QString> message = layOut(c.item);
        if (c.lines.empty()) {
            ASSERT_TRUE(message) << c.item;
            // Only the beginning is compared, since advice on the settings may follow the
            // sentence.
            EXPECT_TRUE(message->startsWith(QString::fromUtf8(c.message))) << c.item;
            // An item that does not fit must leave no target behind, not even for the words that
            // would have fitted.
            EXPECT_EQ(targetCount(), 0) << c.item;
            continue;
        }
        ASSERT_FALSE(message) << c.item;
        for (size_t line = 0; line < c.lines.size(); ++line) {
            EXPECT_EQ(targets(static_cast<int>(line)), c.lines[line]) << c.item;
        }
        // The expected letters are held apart from the cells, so the line where the item lies
        // still reads as blank.
        EXPECT_EQ(boardLine(state, c.lineCount > 1 ? 1 : 0), std::string(c.cellsPerLine, ' '))
            << "the cells show no letter: " << c.item;
    }
}

// A message box lays out its whole text: a word of megabytes would hold the window for minutes.
TEST_F(Dictation, AVeryLongWordIsQuotedShortened)
{
    resizeBoard(20, 6);
    const std::string word = std::string(40, 'a') + std::string(3'000'000, 'b') + "\xE9t\xE9";
    const std::optional<QString> message = layOut(word);
    ASSERT_TRUE(message);
    // The first 40 and the last 30 characters are kept around the ellipsis; the last 30 are 27 "b"
    // and the three letters of "été".
    EXPECT_EQ(*message, QStringLiteral("Le mot %1…%2été est trop long.\nAugmentez le nombre de "
                                       "caractères/ligne dans le panneau de configuration.")
                            .arg(QString(40, QLatin1Char('a')), QString(27, QLatin1Char('b'))));
}

TEST_F(Dictation, TheNextItemReplacesTheLastOneAndItsTiles)
{
    resizeBoard(20, 6);
    ASSERT_FALSE(layOut("chat"));
    place('c', 8, 1);
    ASSERT_FALSE(layOut("rat"));
    EXPECT_EQ(state.tileSet.tileCount, state.tileSet.keyCount);
    // "rat" starts at 10 - 3 / 2 = 9. "chat" began at 8, so a blank there and a count of 3 show
    // that its targets are gone.
    EXPECT_EQ(targets(1), "         rat        ");
    EXPECT_EQ(targetCount(), 3);
    EXPECT_EQ(state.board.cursorPending, 1);
}

TEST_F(Dictation, CompleteWhenEveryTargetHoldsItsLetterWhateverItsCase)
{
    resizeBoard(20, 6);
    EXPECT_FALSE(dictationComplete(state.board, state.cells)) << "no item: nothing to complete";
    ASSERT_FALSE(layOut("Ami"));
    place('a', 9, 1);
    place('m', 10, 1);
    EXPECT_FALSE(dictationComplete(state.board, state.cells));
    // All three cells are now filled, but "x" is not the letter expected: full is not enough.
    place('x', 11, 1);
    EXPECT_FALSE(dictationComplete(state.board, state.cells));
    clearForNextItem(state);
    ASSERT_FALSE(layOutItem(state, "Ami"));
    // The item is "Ami" and the tiles spell "aMi": each letter differs from its target at most in
    // case.
    place('a', 9, 1);
    place('M', 10, 1);
    place('i', 11, 1);
    EXPECT_TRUE(dictationComplete(state.board, state.cells));
}

TEST_F(Dictation, HelpTakesAWrongLetterToWhereItBelongs)
{
    resizeBoard(20, 6);
    ASSERT_FALSE(layOut("papa")); // cells 8 to 11
    place('p', 8, 1);
    place('p', 9, 1); // wrong: an "a" goes there
    // One call does two things: it takes away the "p" standing on an "a" and lays a "p" on the
    // first cell still missing one. Column 8 already has its own, so that is column 10.
    ASSERT_TRUE(giveHelp(state));
    // The wrong "p" is gone, and shown on the second "p" rather than doubled on the first.
    EXPECT_EQ(boardLine(state, 1).substr(8, 4), "p p ");
    EXPECT_EQ(state.tileSet.tileCount, state.tileSet.keyCount + 2);
    expectBoardInvariants(state);

    // With no wrong letter left, each call fills the leftmost gap: the "a" at 9, then the one at
    // 11. Once the item is complete, the call returns false and changes nothing.
    ASSERT_TRUE(giveHelp(state)); // nothing wrong: the first missing letter
    EXPECT_EQ(boardLine(state, 1).substr(8, 4), "pap ");
    ASSERT_TRUE(giveHelp(state));
    EXPECT_TRUE(dictationComplete(state.board, state.cells));
    EXPECT_FALSE(giveHelp(state)) << "nothing left to give";
    expectBoardInvariants(state);
}

TEST_F(Dictation, TheSolutionPutsEveryLetterInPlaceOfTheChildsOnes)
{
    resizeBoard(20, 6);
    ASSERT_FALSE(layOut("le chat"));
    place('z', 7, 1);
    showSolution(state);
    EXPECT_EQ(boardLine(state, 1).substr(7, 7), "le chat");
    // Six tiles for seven characters, because the space needs none. The count also shows that the
    // "z" was replaced and not covered.
    EXPECT_EQ(state.tileSet.tileCount, state.tileSet.keyCount + 6);
    EXPECT_TRUE(dictationComplete(state.board, state.cells));
    expectBoardInvariants(state);
}

// "œ" is a key of the second page: help and the solution lay its tile as any other letter's, in
// the case of the item, and the item can be finished.
TEST_F(Dictation, WordsWithOeAreFinishedByHelpAndByTheSolution)
{
    resizeBoard(20, 6);
    for (const std::string word : {"s\x9Cur", "c\x9Cur", "\x8Cuf"}) {
        SCOPED_TRACE(word);
        // The same centring as for other items: four letters start at 10 - 2 = 8, three at 10 - 1
        // = 9.
        const int first = 10 - static_cast<int>(word.size()) / 2;
        ASSERT_FALSE(layOut(word));
        // Each call lays one letter, so an empty item is finished in as many calls as it has
        // letters.
        for (size_t letter = 0; letter < word.size(); ++letter) {
            ASSERT_TRUE(giveHelp(state)) << "letter " << letter;
        }
        EXPECT_EQ(boardLine(state, 1).substr(first, word.size()), word);
        EXPECT_TRUE(dictationComplete(state.board, state.cells));
        expectBoardInvariants(state);

        // Laying the item out again clears the finished tiles, so the solution starts from a board
        // with one wrong letter only.
        ASSERT_FALSE(layOut(word));
        place('x', first, 1);
        showSolution(state);
        EXPECT_EQ(boardLine(state, 1).substr(first, word.size()), word);
        EXPECT_EQ(state.tileSet.tileCount, state.tileSet.keyCount + std::ssize(word));
        EXPECT_TRUE(dictationComplete(state.board, state.cells));
        expectBoardInvariants(state);
    }

    // Whatever its case, the ligature is the item's letter.
    ASSERT_FALSE(layOut("\x8Cuf"));
    place('\x9C', 9, 1);
    place('u', 10, 1);
    place('f', 11, 1);
    EXPECT_TRUE(dictationComplete(state.board, state.cells));

    // An "œ" laid where the "s" goes is taken to its own cell.
    ASSERT_FALSE(layOut("s\x9Cur"));
    // Column 8 expects the "s" and the ligature belongs in column 9, so help leaves column 8 empty
    // rather than filling it in the same call.
    place('\x9C', 8, 1);
    ASSERT_TRUE(giveHelp(state));
    EXPECT_EQ(boardLine(state, 1).substr(8, 4), " \x9C  ");
}

TEST_F(Dictation, ClearingTheBoardKeepsTheItemToWrite)
{
    resizeBoard(20, 6);
    ASSERT_FALSE(layOut("chat"));
    place('c', 8, 1);
    // Unlike clearForNextItem, this takes the tiles away and keeps the target cells, so the child
    // can start the same item afresh.
    clearBoard(state);
    EXPECT_EQ(targets(1), "        chat        ");
    EXPECT_EQ(boardLine(state, 1), std::string(20, ' '));
}

TEST_F(Dictation, TheListRunsOnAfterItsLastItemAndSkipsAnIndexPastItsEnd)
{
    std::mt19937 generator(1);
    state.words.fileOrderItems = {"chat", "rat"};
    state.words.items = state.words.fileOrderItems;
    // Before the first advance no item is current, although the list has two.
    EXPECT_EQ(currentItem(state), nullptr);
    EXPECT_EQ(*advanceToNextItem(state, generator), "chat");
    EXPECT_EQ(*advanceToNextItem(state, generator), "rat");
    EXPECT_EQ(*advanceToNextItem(state, generator), "chat");

    // Index 7 is past the end of a list of two. There is then no current item, and advancing
    // begins again at the first instead of reading beyond the list.
    state.celebration.currentWordIndex = 7; // the teacher shortened the list meanwhile
    EXPECT_EQ(currentItem(state), nullptr);
    EXPECT_EQ(*advanceToNextItem(state, generator), "chat");

    state.words = {};
    // An empty list gives a null pointer, so callers must test the result before using it. The
    // index goes back to -1, which means no item.
    EXPECT_EQ(advanceToNextItem(state, generator), nullptr);
    EXPECT_EQ(state.celebration.currentWordIndex, -1);
}

TEST_F(Dictation, EachItemIsCelebratedOnceEachTimeItComes)
{
    std::mt19937 generator(1);
    state.words.fileOrderItems = {"chat"};
    state.words.items = state.words.fileOrderItems;
    advanceToNextItem(state, generator);
    EXPECT_TRUE(firstCelebration(state.celebration, state.words));
    EXPECT_FALSE(firstCelebration(state.celebration, state.words));
    // The list has one item, so its index is the same in both passes and could not by itself tell
    // a new turn from a repeated call.
    advanceToNextItem(state, generator); // the same word at the same place, in the next pass
    EXPECT_TRUE(firstCelebration(state.celebration, state.words));
}

TEST(DictationTexts, SentencesAreItemsOfMoreThanOneWord)
{
    // A mark standing alone, as in "chat !", is not a word, nor do outer spaces count. An
    // apostrophe or a comma between letters does separate two words.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"chat", false},   {"chat !", false}, {"le chat", true},
        {"l'arbre", true}, {"oui,non", true}, {"  chat  ", false},
    };
    for (const auto& [item, sentence] : cases) {
        EXPECT_EQ(isSentence(item), sentence) << item;
    }
    // The "$" signs are marks in the item and are removed before it is spoken.
    EXPECT_EQ(spokenItem("$le$ chat"), "le chat");
}
