// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/wordreadings.h"
#include "phonetics/wordanalysis.h"
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"

#include <gtest/gtest.h>
#include <QString>

namespace
{

// Checks that each letter of a text gets the reading of the word it belongs to, at its own
// position, and that sounds of several letters are reported as spans. The same result is followed
// through three levels: readWords on a plain text, readEditorLine on a line with marks, and
// followBoardReadings on the cells of a board. Expected values come from analyseWord or from a
// simpler call of readWords, so the tests are about position and upkeep more than phonetics. The
// last two tests run a whole program, to see that reloaded pronunciations and moved tiles reach
// the readings.
std::string utf8(std::u32string_view text)
{
    // The length is passed along because the view may be a word inside a longer text, with no
    // terminator after it.
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// What the reading of `text` must hold for the word at [first, first + count): the analysis of
// that word, letter for letter, and its sounds of two letters or more.
void expectWordRead(const TextReadings& readings, std::u32string_view text, std::size_t first,
                    std::size_t count)
{
    const std::u32string_view word = text.substr(first, count);
    // The helper runs for several words of one text, so a failure has to name the word.
    SCOPED_TRACE(utf8(word));
    const std::optional<WordAnalysis> analysis = analyseWord(utf8(word));
    ASSERT_TRUE(analysis.has_value());
    // Groups count from the start of the word, readings from the start of the text, hence the
    // shift by first throughout.
    for (const LetterGroup& group : analysis->groups) {
        for (std::size_t k = group.first; k < group.first + group.count; ++k) {
            ASSERT_TRUE(readings.letters[first + k].has_value()) << k;
            EXPECT_EQ(readings.letters[first + k]->silent, group.silent()) << k;
        }
        // A group of one letter is no entry in the sounds, so nothing is looked for.
        if (group.count >= 2) {
            EXPECT_NE(std::find(readings.sounds.begin(), readings.sounds.end(),
                                SoundSpan{first + group.first, group.count}),
                      readings.sounds.end())
                << group.first;
        }
    }
    // Syllables are numbered from 0 again in each word, not on through the text.
    EXPECT_EQ(readings.letters[first]->writtenSyllable, 0);
    EXPECT_EQ(readings.letters[first]->oralSyllable, 0);
    // The last letter lies in the last written syllable: a word with two syllable starts ends in
    // number 1.
    const auto lastWritten = static_cast<std::uint8_t>(analysis->writtenSyllableStarts.size() - 1);
    EXPECT_EQ(readings.letters[first + count - 1]->writtenSyllable, lastWritten);
}

TEST(WordReadings, EachWordOfATextIsReadInItsPlaceAndNothingElse)
{
    // The words cover positions 1-2, 4-10, 13-20 and 24-28. The ten positions checked below for no
    // reading are all the others of the 32: blanks, punctuation and digits.
    const std::u32string text = U" le chapeau, éléphant!  femme 12";
    const TextReadings readings = readWords(text, nullptr);
    ASSERT_EQ(readings.letters.size(), text.size());
    expectWordRead(readings, text, 1, 2);
    expectWordRead(readings, text, 4, 7);
    expectWordRead(readings, text, 13, 8);
    expectWordRead(readings, text, 24, 5);
    for (const std::size_t blank : {0U, 3U, 11U, 12U, 21U, 22U, 23U, 29U, 30U, 31U}) {
        EXPECT_FALSE(readings.letters[blank].has_value()) << blank;
    }
    for (const SoundSpan& sound : readings.sounds) {
        EXPECT_GE(sound.count, 2U);
    }
    EXPECT_TRUE(readWords(U"", nullptr).letters.empty());
    // An apostrophe or a hyphen without letters around it makes no word.
    EXPECT_TRUE(readWords(U"42 ?! -'", nullptr).sounds.empty());
}

// Marks of hidden and linked letters take no place in a word, as they take no cell.
TEST(WordReadings, TheEditorsMarksDoNotCutAWord)
{
    const std::u32string line = U"\"[ch]a(pe)au\" (le) chat";
    // Both texts keep the quotation marks, so they differ only by the brackets and parentheses.
    const TextReadings marked = readEditorLine(line, nullptr);
    const TextReadings plain = readWords(U"\"chapeau\" le chat", nullptr);
    ASSERT_EQ(marked.letters.size(), line.size());
    // This index moves on only past characters that are no marks: the first "a" is at 5 in the
    // marked line and at 3 in the plain one.
    std::size_t plainAt = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char32_t c = line[k];
        if (c == U'[' || c == U']' || c == U'(' || c == U')') {
            EXPECT_FALSE(marked.letters[k].has_value()) << k;
            continue;
        }
        EXPECT_EQ(marked.letters[k], plain.letters[plainAt]) << k;
        ++plainAt;
    }
    // Equal counts show that a mark inside a sound neither splits it nor hides it.
    ASSERT_EQ(marked.sounds.size(), plain.sounds.size());
    // "ch" of "[ch]" starts after its mark; "eau" of "(pe)au" reaches over ")".
    EXPECT_NE(std::find(marked.sounds.begin(), marked.sounds.end(), SoundSpan{2, 2}),
              marked.sounds.end());
}

// A board with a text already laid and read. The folder is declared before the state, which is
// made from its path, and is destroyed after it.
struct Board {
    TempFolder folder;
    std::unique_ptr<ProgramState> state = makeBoardState(folder.path());

    explicit Board(std::string_view text, LetterColours colours = LetterColours::WrittenSyllables)
    {
        // The colours are set before the readings are followed, because nothing is read while they
        // are off.
        state->readingAids.colours = colours;
        applyText(*state, text);
        followBoardReadings(*state);
    }
    // Takes the column first, while the table is indexed by line first. The reference points into
    // the live state, so call it again after each followBoardReadings.
    const std::optional<LetterReading>& at(int col, int line) const
    {
        return state->readings.letters[static_cast<size_t>(line)][static_cast<size_t>(col)];
    }
};

TEST(WordReadings, TheBoardsWordsAreReadLineByLineWithTheirArcs)
{
    // The blank before "femme" takes column 0 of the second line, and must stay there for the
    // columns to match those of the text read alone.
    Board board("le chapeau\r\n femme");
    const TextReadings first = readWords(U"le chapeau", nullptr);
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(board.at(col, 0), first.letters[static_cast<size_t>(col)]) << col;
    }
    // Column 10 is the first after the text: the reading must not run on past the last letter.
    EXPECT_FALSE(board.at(10, 0).has_value());
    const TextReadings second = readWords(U" femme", nullptr);
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(board.at(col, 1), second.letters[static_cast<size_t>(col)]) << col;
    }
    std::vector<SoundArc> arcs;
    for (const SoundSpan& sound : first.sounds) {
        arcs.push_back(
            {0, static_cast<int>(sound.first), static_cast<int>(sound.first + sound.count - 1)});
    }
    for (const SoundSpan& sound : second.sounds) {
        arcs.push_back(
            {1, static_cast<int>(sound.first), static_cast<int>(sound.first + sound.count - 1)});
    }
    // The comparison is ordered, so the arcs must come line by line, and from left to right within
    // a line.
    EXPECT_EQ(board.state->readings.arcs, arcs);
}

// A word holding a hidden letter keeps its secret: no colour tells how the hidden part reads.
TEST(WordReadings, AWordWithAHiddenLetterIsLeftUnread)
{
    // The brackets take no cell: "chapeau" fills columns 0 to 6, the blank is at 7 and "chat"
    // starts at 8.
    Board board("cha[p]eau chat");
    for (int col = 0; col < 7; ++col) {
        EXPECT_FALSE(board.at(col, 0).has_value()) << col;
    }
    EXPECT_TRUE(board.at(8, 0).has_value());
    for (const SoundArc& arc : board.state->readings.arcs) {
        // The hidden word loses its arcs as well as its letters' readings, since an arc would also
        // tell how it sounds.
        EXPECT_GT(arc.firstCol, 7);
    }
}

// Only the lines whose letters changed are read again and repainted, with the gap under them
// where the arcs are.
TEST(WordReadings, OnlyChangedLinesAreReadAgain)
{
    Board board("chat\r\nchien\r\nle chapeau");
    const BoardReadings before = board.state->readings;
    // Building the board has already marked areas to repaint; they are cleared so that only the
    // next call's are seen.
    board.state->damage = QRegion();
    followBoardReadings(*board.state);
    EXPECT_TRUE(board.state->damage.isEmpty());
    EXPECT_EQ(board.state->readings, before);

    // The cell is written directly, with no tile placed: "chien" becomes "chiens", and the change
    // is found from the cells alone.
    board.state->cells.cellText[1][5] = 's';
    followBoardReadings(*board.state);
    const BoardGeometry& geometry = board.state->board;
    const QRect changed = board.state->damage.boundingRect();
    // The changed letter is in column 5, but the line is repainted from column 0, as a new letter
    // can alter the reading of those before it.
    EXPECT_TRUE(changed.contains(cellRect(geometry, 0, 1)));
    EXPECT_TRUE(changed.contains(cellRect(geometry, 5, 1).translated(0, geometry.lineGap)));
    EXPECT_FALSE(changed.intersects(cellRect(geometry, 0, 0)));
    EXPECT_FALSE(changed.intersects(cellRect(geometry, 0, 2)));
    EXPECT_TRUE(board.at(5, 1).has_value());
    EXPECT_EQ(board.state->readings.letters[0], before.letters[0]);
    EXPECT_EQ(board.state->readings.letters[2], before.letters[2]);
}

TEST(WordReadings, WithTheColoursOffNothingIsRead)
{
    Board board("le chapeau", LetterColours::None);
    EXPECT_FALSE(board.at(3, 0).has_value());
    EXPECT_TRUE(board.state->readings.arcs.empty());
    // No letter changes here, so followBoardReadings has to notice the new colour setting by
    // itself.
    board.state->readingAids.colours = LetterColours::Sounds;
    followBoardReadings(*board.state);
    EXPECT_TRUE(board.at(3, 0).has_value());
    EXPECT_FALSE(board.state->readings.arcs.empty());
    board.state->readingAids.colours = LetterColours::None;
    followBoardReadings(*board.state);
    // Turning the colours off also wipes the readings already made, or the old colours would stay
    // on the board.
    EXPECT_FALSE(board.at(3, 0).has_value());
    EXPECT_TRUE(board.state->readings.arcs.empty());
}

} // namespace

namespace
{

// The teacher's pronunciations reach the colours as they reach the voice: once "chat" is to be
// read "chatte", its "t" is heard and no longer grey, on the board at once.
TEST(WordReadings, TheColoursFollowTheReloadedPronunciations)
{
    TempFolder data;
    // The files are written before the program starts, so it finds the board's text and the
    // colours at its start. The "t" of "le chat" is in column 6.
    data.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\nle chat\r\n");
    data.write("aides", "couleurs=1\n");
    TestProgram test(data.path());
    test.program->start();
    test.timers->advance(600);
    // A reference to the live state, so the checks after the reload see the new readings without
    // fetching it again.
    const ProgramState& state = test.program->state();
    ASSERT_TRUE(state.readings.letters[0][6].has_value());
    EXPECT_TRUE(state.readings.letters[0][6]->silent);

    // Writing the file changes nothing by itself; the reload on the next line brings it in and
    // reads the board again, though no letter moved.
    data.write("prononciations", "chat = chatte\n");
    test.program->settingsChoices().reloadPronunciations();
    ASSERT_TRUE(state.readings.letters[0][6].has_value());
    EXPECT_FALSE(state.readings.letters[0][6]->silent);
    EXPECT_TRUE(state.readings.corrections->find("chat"));
}

// A tile is coloured in the frame it lands in: the release's own repaint holds its word's new
// colours; the same when it leaves the board again.
TEST(WordReadings, ATileIsColouredInTheFrameItLandsInAndLeaves)
{
    TempFolder data;
    // "cha" fills columns 0 to 2, which leaves column 3 for the "t" that completes "chat".
    data.write("defautabc", "$1\r\n$X10\r\n$Y5\r\n#0\r\ncha\r\n");
    data.write("aides", "couleurs=1\n");
    TestProgram test(data.path());
    test.program->start();
    test.timers->advance(600);
    const ProgramState& state = test.program->state();
    EXPECT_FALSE(state.readings.letters[0][3].has_value());
    // The key is looked up by its character, so the test does not depend on the keyboard's layout.
    const Tile* keyT = nullptr;
    for (int k = 0; k < state.tileSet.keyCount; ++k) {
        if (state.tileSet.tiles[static_cast<size_t>(k)].ch == 't') {
            keyT = &state.tileSet.tiles[static_cast<size_t>(k)];
        }
    }
    ASSERT_NE(keyT, nullptr);
    // The centre of the key is worked out before the press, which adds a tile to the same set.
    const QPoint onKey(keyT->x + keyT->width / 2, keyT->y + keyT->height / 2);
    const QPoint onCell = cellRect(state.board, 3, 0).center();
    test.program->press(onKey, Qt::LeftButton);
    test.program->move(onCell, Qt::LeftButton);
    // The region returned by the release itself is kept: colours added only by a later repaint
    // would not be in it.
    const QRegion landed = test.program->release(onCell);
    ASSERT_TRUE(state.readings.letters[0][3].has_value());
    EXPECT_TRUE(state.readings.letters[0][3]->silent);         // the "t" of "chat"
    EXPECT_TRUE(landed.contains(cellRect(state.board, 0, 0))); // "c" is repainted with it

    test.program->press(onCell, Qt::LeftButton);
    test.program->move(onKey, Qt::LeftButton);
    // Dropping the letter on the keyboard puts it off the board, so its cell becomes blank again.
    test.program->release(onKey);
    EXPECT_EQ(state.cells.cellText[0][3], ' ');
    EXPECT_FALSE(state.readings.letters[0][3].has_value());
    // "cha" is still a word and keeps its readings; only the cell left empty loses its own.
    EXPECT_TRUE(state.readings.letters[0][2].has_value());
}

} // namespace
