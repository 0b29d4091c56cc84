// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"
#include "board/glyphhandle.h"
#include "board/keyboard.h"
#include "board/moduleswitch.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace
{

// Written text covers the full 40 columns of a line whatever the number of cells in play, and ends
// each line with "\r\n".
std::string blankLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += std::string(40, ' ') + "\r\n";
    }
    return lines;
}

// A first board line as syncText writes it, followed by the seven empty lines.
std::string firstLineText(const std::string& line)
{
    // The line is not padded here: the caller supplies all 40 cells, plus any marks. "(ab)c[de]"
    // followed by 35 spaces is 44 characters for 40 cells, since brackets and parentheses take no
    // cell.
    return line + "\r\n" + blankLines(7);
}

// One text with the board choice it is applied to and what must come out. The two panel values are
// list positions, not counts: cellsPerLineIndex 5 puts 12 cells in play and 10 puts 22, which is
// why firstLine has those lengths.
struct RoundTrip {
    const char* name;
    std::string text;      // applied to the board
    int lineCountIndex;    // "Nombre de lignes"
    int cellsPerLineIndex; // "Nombre de cases/lignes"
    bool mathematics;
    std::string firstLine; // cells in play of line 0 after applyText
    // Spaces and characters without a key make no tile: "le chat" counts 6.
    int tiles;             // placed tiles created
    std::string synced;    // syncText's exact bytes
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// bytes of the struct.
void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.name;
}

class BoardTextRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(BoardTextRoundTrip, AppliesAndWritesBack)
{
    const RoundTrip& trip = GetParam();
    TempFolder folder;
    auto state = makeBoardState(folder.path(), trip.mathematics);
    state->panel.lineCountIndex = trip.lineCountIndex;
    state->panel.cellsPerLineIndex = trip.cellsPerLineIndex;
    // Called after both panel choices are set and before the text is applied, so that the board
    // has its new size when the cells are filled.
    buildActiveKeyboard(*state);
    applyText(*state, trip.text);
    EXPECT_EQ(boardLine(*state, 0), trip.firstLine);
    // The keyboard's keys come first in the tile list and the tiles laid on the board follow, so
    // the difference counts the board's tiles alone.
    EXPECT_EQ(state->tileSet.tileCount - state->tileSet.keyCount, trip.tiles);
    syncText(*state);
    expectBoardInvariants(*state);
    EXPECT_EQ(state->exercise.editorText, trip.synced);
}

// The blanks after five occupied cells: 40 - 5. Marks are not counted, so it suits both
// "(ab)c[de]" and "(ab) (cd)".
const std::string padded35 = std::string(35, ' ');

// A quoted instruction on the first line is kept and written back ahead of the board, while the
// rest of that line is dropped. A quote that is never closed leaves the board empty, "abc" on the
// next line included. The literal is split after "\xC9" because the "c" that follows is a
// hexadecimal digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardTextRoundTrip,
    testing::Values(
        RoundTrip{"HiddenAndLinked", "(ab)c[de]", 5, 10, false, "abcde" + std::string(17, ' '), 5,
                  firstLineText("(ab)c[de]" + padded35)},
        RoundTrip{"Instruction",
                  "\"\xC9"
                  "cris\" ignored\nle chat",
                  5, 10, false, "le chat" + std::string(15, ' '), 6,
                  "\"\xC9"
                  "cris\"\r\n" +
                      firstLineText("le chat" + std::string(33, ' '))},
        RoundTrip{"UnpairedQuote", "\"no end\nabc", 5, 10, false, std::string(22, ' '), 0,
                  blankLines(8)},
        RoundTrip{"CloseWithoutGroupIsACharacter", "a)b", 5, 10, false,
                  "a)b" + std::string(19, ' '), 3, firstLineText("a)b" + std::string(37, ' '))},
        RoundTrip{"ThreeLinesOnAOneLineBoard", "abc\ndef\nghi", 0, 10, false,
                  "abc" + std::string(19, ' '), 3, firstLineText("abc" + std::string(37, ' '))},
        // The board shows "#" but it has no key, so no tile: the text written back from the
        // tiles has a space there.
        RoundTrip{"CharacterOnNoKey", "a#b", 5, 10, false, "a#b" + std::string(19, ' '), 2,
                  firstLineText("a b" + std::string(37, ' '))},
        // É is found on the first page in lower case, so it gives a lower-case tile; Â and A
        // keep their capitals.
        RoundTrip{"Capitals", "A\xC2\xC9", 5, 10, false, "A\xC2\xC9" + std::string(19, ' '), 3,
                  firstLineText("A\xC2\xE9" + std::string(37, ' '))},
        // "œ" and "Œ" are keys of the second page, each in its own case.
        RoundTrip{"OeLigatures", "s\x9Cur \x8Cuf", 5, 10, false,
                  "s\x9Cur \x8Cuf" + std::string(14, ' '), 7,
                  firstLineText("s\x9Cur \x8Cuf" + std::string(32, ' '))},
        RoundTrip{"CellsBeyondTheLineAreDropped", std::string(30, 'a'), 5, 5, false,
                  std::string(12, 'a'), 12,
                  firstLineText(std::string(12, 'a') + std::string(28, ' '))},
        RoundTrip{"TwoGroups", "(ab) (cd)", 5, 10, false, "ab cd" + std::string(17, ' '), 4,
                  firstLineText("(ab) (cd)" + padded35)},
        RoundTrip{"Mathematics", "12+3=15x", 5, 10, true, "12+3=15x" + std::string(14, ' '), 7,
                  firstLineText("12+3=15" + std::string(33, ' '))},
        // The "§" of a position without a key never makes a tile.
        RoundTrip{"NoKeyMark", "a\xA7", 5, 10, false, "a\xA7" + std::string(20, ' '), 1,
                  firstLineText("a" + std::string(39, ' '))}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(BoardText, HiddenAndLinkedCellsCarryTheirMarks)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    applyText(*state, "(ab)c[de]");
    const auto& visible = state->cells.cellVisible[0];
    // Linked cells share a group number, 1 for the first group here, and 0 means no group.
    // Visibility is kept apart from it, so "d" and "e" are hidden without being linked.
    const auto& group = state->cells.cellGroup[0];
    EXPECT_EQ(std::vector<int>(group.begin(), group.begin() + 5),
              (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(visible.begin(), visible.begin() + 5),
              (std::vector<int>{1, 1, 1, 0, 0}));
}

TEST(BoardText, HiddenRunReachingTheLastCellClosesBeforeItAndStaysHidden)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->panel.lineCountIndex = 7;
    state->panel.cellsPerLineIndex = 19;
    buildActiveKeyboard(*state);
    applyText(*state, std::string(7, '\n') + std::string(38, ' ') + "[ab]");
    syncText(*state);
    const std::string synced = state->exercise.editorText;
    // 45 characters are 38 spaces, the five of "[a][b" and the line end. The run is closed before
    // the last cell and opened again for it, with no closing bracket after "b".
    const std::string lastLine = synced.substr(synced.size() - 45);
    EXPECT_EQ(lastLine, std::string(38, ' ') + "[a][b\r\n");

    // Reading the written text back shows that the bracket left open still hides the last cell, so
    // nothing is lost in the round trip.
    applyText(*state, synced);
    EXPECT_EQ(state->cells.cellVisible[7][38], 0);
    EXPECT_EQ(state->cells.cellVisible[7][39], 0);
    EXPECT_EQ(state->cells.cellText[7][39], 'b');
}

TEST(BoardText, TilesAreLaidOnTheirCellsWithTheKeysLooks)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->keys.colourScheme = 2;
    applyText(*state, "\nZ");
    // 41 keys and one tile: the line break takes no tile, and the "Z" comes right after the keys
    // at index 41.
    ASSERT_EQ(state->tileSet.tileCount, 42);
    const Tile& tile = state->tileSet.tiles[41];
    const Tile& key = state->tileSet.tiles[1]; // "z"
    EXPECT_EQ(tile.x, state->board.boardOrigin.x());
    EXPECT_EQ(tile.y, state->board.boardOrigin.y() + 40 + 25);
    EXPECT_EQ(tile.ch, 'Z');
    EXPECT_EQ(tile.kind, UpperFirstPage);
    EXPECT_EQ(tile.sourceKey, 1);
    // The place in the picture and the width come from the key "z", while the kind and the glyph
    // follow the capital in the text and colour scheme 2.
    EXPECT_EQ(tile.sourceX, key.sourceX);
    EXPECT_EQ(tile.width, key.width);
    EXPECT_EQ(tile.glyph, glyphHandle(0, 2, UpperFirstPage, 1));
    EXPECT_EQ(tile.glyphPressed, tile.glyph);
    EXPECT_EQ(tile.col, 0);
    EXPECT_EQ(tile.line, 1);
}

// The ligature's tiles are cut from its key on the second page, in the case of the text.
TEST(BoardText, OeTilesComeFromTheirKeyInTheirCase)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    applyText(*state, "\x9C\x8C");
    ASSERT_EQ(state->tileSet.tileCount, 43);
    // Second row, sixth key. With 11 keys to a row this is index 16, the same on both pages; only
    // the kind tells the pages apart.
    constexpr int OeKey = 1 * FrenchColumns + 5;
    const Tile& lower = state->tileSet.tiles[41];
    EXPECT_EQ(lower.ch, 0x9C);
    EXPECT_EQ(lower.kind, LowerSecondPage);
    EXPECT_EQ(lower.sourceKey, OeKey);
    EXPECT_EQ(lower.glyph, glyphHandle(0, 0, LowerSecondPage, OeKey));
    const Tile& upper = state->tileSet.tiles[42];
    EXPECT_EQ(upper.ch, 0x8C);
    EXPECT_EQ(upper.kind, UpperSecondPage);
    EXPECT_EQ(upper.glyph, glyphHandle(0, 0, UpperSecondPage, OeKey));
}

TEST(BoardText, NothingIsAppliedWhileAClearIsPending)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    applyText(*state, "abc");
    // While this is set, applyText leaves the cells alone, so the first text must still be there.
    state->exercise.clearPending = 1;
    applyText(*state, "xyz");
    EXPECT_EQ(boardLine(*state, 0).substr(0, 3), "abc");
}

TEST(BoardText, FixedExerciseKeepsTheEditorTextAsTyped)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    state->exercise.editorText = "ab";
    // Set before the text is applied, because applyText then marks the cells as fixed. syncText in
    // turn leaves the editor text alone instead of writing eight padded lines over "ab".
    state->exercise.fixedExercise = 1;
    applyText(*state, "ab");
    EXPECT_EQ(state->cells.cellFixed[0][0], 1);
    syncText(*state);
    EXPECT_EQ(state->exercise.editorText, "ab");
}

TEST(BoardText, TilesShiftedOffTheBoardAreLeftOutOfTheText)
{
    TempFolder folder;
    auto state = makeBoardState(folder.path());
    applyText(*state, "ab");
    Tile& tile = state->tileSet.tiles[42];
    // Columns run from 0 to 39. Only the tile is moved and the cells are not touched, so the
    // missing "b" shows that the text is written from the tiles.
    tile.col = 45; // a group member pushed past the last column
    syncText(*state);
    EXPECT_EQ(state->exercise.editorText, firstLineText("a" + std::string(39, ' ')));
}

} // namespace
