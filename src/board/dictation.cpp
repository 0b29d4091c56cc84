// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dictation.h"

#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/wordlist.h"
#include "platform/charactercase.h"
#include "platform/messageboxes.h"
#include "platform/textencoding.h"
#include "state/programstate.h"

#include <algorithm>
#include <vector>

namespace
{

// Runs a dictation over the word list. advanceToNextItem chooses an item, clearForNextItem empties
// the board, and layOutItem then marks the item's cells, storing the expected letters in
// `solutionText`. Completion, mistakes and help are all judged by comparing the tiles with that
// grid, while `targetText` carries the letters that help or the solution is about to lay as tiles.
// The clearing must come before the layout, which removes earlier targets only when it fails.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

// A blank takes a cell in the layout but never becomes a target, so the child has nothing to place
// there.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// Case does not count, accented letters included: a capital tile answers a small letter.
bool sameLetter(char a, char b)
{
    return platform::toLowerWindows1252(a) == platform::toLowerWindows1252(b);
}

QString tooLongMessage(std::string_view word)
{
    std::string letters;
    // A short item is passed whole and may contain blanks, which are left out of the message.
    std::copy_if(word.begin(), word.end(), std::back_inserter(letters),
                 [](char ch) { return !isBlank(ch); });
    return QStringLiteral("Le mot %1 est trop long.\nAugmentez le nombre de caractères/ligne "
                          "dans le panneau de configuration.")
        .arg(platform::shortenedForMessage(platform::fromWindows1252(letters)));
}

const QString TooFewLinesMessage =
    QStringLiteral("Le nombre de lignes est insuffisant pour la phrase.\nAugmentez le nombre de "
                   "lignes dans le panneau de configuration.");

// The cells of the board in play, lines outer and columns inner: the order help reads them in.
template <typename Visit> void forEachCellInPlay(const BoardGeometry& board, Visit visit)
{
    // Clamping keeps a configured size larger than the grids from indexing outside them; a
    // negative one visits nothing. There is no early exit: a visitor that wants one cell must keep
    // its own flag.
    const int lines = std::clamp(board.lineCount, 0, BoardLines);
    const int columns = std::clamp(board.cellsPerLine, 0, BoardColumns);
    for (int line = 0; line < lines; ++line) {
        for (int col = 0; col < columns; ++col) {
            visit(col, line);
        }
    }
}

// Every target of the item before goes, on the whole board: a board made smaller since must
// not keep targets beyond its edge for the cursor to jump to.
void clearTargets(ProgramState& state)
{
    BoardCells& cells = state.cells;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            // Only cells that were targets need repainting; the grids themselves are reset
            // everywhere.
            if (cells.previousTarget[at(line)][at(col)]) {
                state.damage += cellRect(state.board, col, line);
            }
            cells.targetCell[at(line)][at(col)] = 0;
            cells.previousTarget[at(line)][at(col)] = 0;
            cells.solutionText[at(line)][at(col)] = ' ';
            // All cells are hidden here, and markTarget shows its own again, so after a layout
            // only the target cells are visible.
            cells.cellVisible[at(line)][at(col)] = 0;
            cells.cellText[at(line)][at(col)] = ' ';
            cells.targetText[at(line)][at(col)] = ' ';
        }
    }
}

// Does not check the cell: the layout functions must have made sure that it is on the board.
void markTarget(ProgramState& state, int col, int line, char ch)
{
    BoardCells& cells = state.cells;
    cells.targetCell[at(line)][at(col)] = 1;
    cells.previousTarget[at(line)][at(col)] = 1;
    cells.solutionText[at(line)][at(col)] = ch;
    cells.cellVisible[at(line)][at(col)] = 1;
    state.damage += cellRect(state.board, col, line);
}

// Cells across the window's width, whether or not the board shows them all.
int cellsAcrossWindow(const BoardGeometry& board)
{
    // Avoids a division by zero while the cells have no size yet.
    const int cellWidth = board.cellSize.width();
    if (cellWidth <= 0) {
        return board.cellsPerLine;
    }
    // The left margin is counted on both sides: a 1200 px client with the board at x = 100 and 50
    // px cells gives (1200 - 200) / 50 = 20.
    return (board.clientSize.width() - 2 * board.boardOrigin.x()) / cellWidth;
}

std::optional<QString> layOutShortItem(ProgramState& state, std::string_view item)
{
    const BoardGeometry& board = state.board;
    const int length = static_cast<int>(item.size());
    // Centred in the window: with 20 cells across, 5 letters start at 20/2 - 5/2 = 8 and take
    // columns 8 to 12. An item wider than the window starts at 0.
    const int firstCol = std::max(cellsAcrossWindow(board) / 2 - length / 2, 0);
    // At least one cell must stay free to the right of the item, hence `>=`.
    if (firstCol + length >= board.cellsPerLine) {
        return tooLongMessage(item);
    }
    // With a single line the second would be off the board, and the item could never be seen.
    const int line = board.lineCount > 1 ? 1 : 0;
    for (int i = 0; i < length; ++i) {
        if (!isBlank(item[at(i)])) {
            markTarget(state, firstCol + i, line, item[at(i)]);
        }
    }
    return std::nullopt;
}

// Places the item word by word from the first cell, moving a word that does not fit to the next
// line. It marks targets as it goes, so after a message some are already set; layOutItem removes
// them.
std::optional<QString> layOutLongItem(ProgramState& state, std::string_view item)
{
    const BoardGeometry& board = state.board;
    int col = 0;
    int line = 0;
    for (size_t i = 0; i < item.size(); ++i) {
        const bool wordStart = i == 0 || isBlank(item[i - 1]);
        if (wordStart) {
            // For the last word `end` is npos, and substr then stops at the end of the item.
            const size_t end = item.find_first_of(" \t", i);
            const std::string_view word = item.substr(i, end - i);
            const int length = static_cast<int>(word.size());
            if (col + length >= board.cellsPerLine) {
                col = 0;
                ++line;
            }
            // Such a word does not fit even on a fresh line. Tested before the line count, so that
            // the message names the word rather than asking for more lines.
            if (length >= board.cellsPerLine) {
                return tooLongMessage(word);
            }
            if (line >= board.lineCount || line >= BoardLines) {
                return TooFewLinesMessage;
            }
        }
        if (!isBlank(item[i])) {
            markTarget(state, col, line, item[i]);
        }
        // Blanks advance too, which leaves the gap between words.
        ++col;
    }
    return std::nullopt;
}

// Occupancy is tested as well as the character, so a letter counts only where a tile lies.
bool holdsItsLetter(const BoardCells& cells, int col, int line)
{
    return cells.cellOccupied[at(line)][at(col)] &&
           sameLetter(cells.cellTileChar[at(line)][at(col)], cells.solutionText[at(line)][at(col)]);
}

// Lays a tile on every cell given a letter that does not hold one yet.
void tilesFromTargetText(ProgramState& state)
{
    BoardCells& cells = state.cells;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            const char ch = cells.targetText[at(line)][at(col)];
            // Occupied cells are skipped, so callers must first remove the tiles that are to be
            // replaced.
            if (ch == ' ' || cells.cellOccupied[at(line)][at(col)]) {
                continue;
            }
            if (addTileForCharacter(state, ch, col, line) >= 0) {
                cells.cellText[at(line)][at(col)] = ch;
                state.damage += cellRect(state.board, col, line);
            }
        }
    }
    // Quiet, because each changed cell was added to the damage above; the call only brings the
    // snapshot up to date.
    invalidateChangedCells(state, true);
}

// Touches the tile table only. Both callers reset the occupancy and character grids themselves,
// otherwise cells would still count as holding a tile.
void removePlacedTiles(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    tileSet.tileCount = tileSet.keyCount;
    tileSet.grabbedTile = -1;
    tileSet.dragGroup.clear();
}

} // namespace

// Null when no item is current. The pointer leads into `state.words.items`, so it must not be kept
// once the list changes or is put in a new order.
const std::string* currentItem(const ProgramState& state)
{
    const int index = state.celebration.currentWordIndex;
    const std::vector<std::string>& items = state.words.items;
    return index >= 0 && index < std::ssize(items) ? &items[at(index)] : nullptr;
}

const std::string* advanceToNextItem(ProgramState& state, std::mt19937& generator)
{
    int& index = state.celebration.currentWordIndex;
    // Any negative index counts as "before the first item" and leads to 0.
    index = std::max(index, -1) + 1;
    // After the last item the list is ordered anew and starts over: with 3 items, 2 becomes 3,
    // then 0. An empty list gives -1, and so a null result.
    if (index >= std::ssize(state.words.items)) {
        orderList(state.words, state.wordList.randomDraw != 0, generator);
        index = state.words.items.empty() ? -1 : 0;
    }
    // The same word may come back at the same place in the next pass; it deserves its reward.
    state.celebration.celebratedWordIndex = -1;
    state.celebration.celebratedWord.clear();
    return currentItem(state);
}

void clearForNextItem(ProgramState& state)
{
    BoardCells& cells = state.cells;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            cells.cellTileChar[at(line)][at(col)] = ' ';
            cells.cellOccupied[at(line)][at(col)] = 0;
            cells.exerciseText[at(line)][at(col)] = ' ';
            cells.drawnVisible[at(line)][at(col)] = 1;
            cells.drawnText[at(line)][at(col)] = ' ';
            cells.cellGroup[at(line)][at(col)] = 0;
        }
    }
    // Leaves every cell hidden until layOutItem marks the new targets, so the two calls belong
    // together.
    clearTargets(state);
    removePlacedTiles(state);
    state.board.cursorPending = 1;
    // The whole area is repainted, since the removed tiles may have lain outside the old targets.
    state.damage += boardArea(state.board);
}

std::optional<QString> layOutItem(ProgramState& state, std::string_view item)
{
    // With 10 cells per line, 9 characters go on one centred line, while 10 or more are wrapped by
    // words.
    const bool shortItem = std::ssize(item) < state.board.cellsPerLine;
    std::optional<QString> message =
        shortItem ? layOutShortItem(state, item) : layOutLongItem(state, item);
    // A refused item must not leave part of its letters as targets, or the board could be
    // completed without the rest.
    if (message) {
        clearTargets(state);
    }
    return message;
}

bool dictationComplete(const BoardGeometry& board, const BoardCells& cells)
{
    // Without this flag an empty solution, as after a refused item, would count as complete.
    bool anyTarget = false;
    bool complete = true;
    forEachCellInPlay(board, [&](int col, int line) {
        if (cells.solutionText[at(line)][at(col)] == ' ') {
            return;
        }
        anyTarget = true;
        complete = complete && holdsItsLetter(cells, col, line);
    });
    return anyTarget && complete;
}

std::vector<int> misplacedLetters(const BoardGeometry& board, const BoardCells& cells)
{
    std::vector<int> misplaced;
    forEachCellInPlay(board, [&](int col, int line) {
        const char solution = cells.solutionText[at(line)][at(col)];
        const char held = cells.cellTileChar[at(line)][at(col)];
        if (solution != ' ' && cells.cellOccupied[at(line)][at(col)] &&
            !sameLetter(held, solution)) {
            misplaced.push_back((line * BoardColumns + col) * 256 +
                                static_cast<unsigned char>(held));
        }
    });
    return misplaced;
}

// Helps in one of two ways. If tiles are wrong, all of them are removed, and each letter the item
// still needs is laid on a proper cell. Only when none is wrong is a single missing letter given.
// False means that there was nothing to correct or to add.
bool giveHelp(ProgramState& state)
{
    BoardCells& cells = state.cells;
    for (auto& row : cells.targetText) {
        row.fill(' ');
    }
    TileSet& tileSet = state.tileSet;
    std::vector<int> wrongTiles;
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        const Tile& tile = tileSet.tiles[at(i)];
        if (!tile.placed || !isBoardCell(tile.col, tile.line)) {
            continue;
        }
        const char ch = static_cast<char>(tile.ch);
        // Outside the targets the solution is a space, so a letter lying there counts as wrong.
        if (sameLetter(ch, cells.solutionText[at(tile.line)][at(tile.col)])) {
            continue;
        }
        wrongTiles.push_back(i);
        // The letter goes where the item wants it, on a cell that does not hold it already.
        bool shown = false;
        // Takes the first suitable cell in reading order. For `papa`, two stray `a` tiles go to
        // the second and fourth cells, because the first is already claimed in `targetText`. A
        // cell under another wrong tile may be chosen, as that tile is removed before the new ones
        // are laid. A letter with no cell left is simply removed.
        forEachCellInPlay(state.board, [&](int col, int line) {
            const char solution = cells.solutionText[at(line)][at(col)];
            if (shown || solution == ' ' || !sameLetter(solution, ch) ||
                cells.targetText[at(line)][at(col)] == solution ||
                holdsItsLetter(cells, col, line)) {
                return;
            }
            cells.targetText[at(line)][at(col)] = solution;
            shown = true;
        });
    }
    // Removed from the last, so that the indices still to remove stay valid.
    for (auto index = wrongTiles.rbegin(); index != wrongTiles.rend(); ++index) {
        const Tile& tile = tileSet.tiles[at(*index)];
        // The rectangle is read before the deletion, after which the same index may refer to the
        // next tile. The 5 px margin repaints a little beyond the tile's edge.
        state.damage += QRect(tile.x, tile.y, tile.width, tile.height).adjusted(-5, -5, 5, 5);
        deleteTile(state, *index);
    }
    // Removing a wrong tile counts as help, even if its letter found no place.
    bool given = !wrongTiles.empty();
    if (!given) {
        forEachCellInPlay(state.board, [&](int col, int line) {
            const char solution = cells.solutionText[at(line)][at(col)];
            // `given` stops the search after one cell, the first empty target in reading order.
            if (given || !cells.targetCell[at(line)][at(col)] || solution == ' ' ||
                cells.cellOccupied[at(line)][at(col)]) {
                return;
            }
            cells.targetText[at(line)][at(col)] = solution;
            given = true;
        });
    }
    if (given) {
        tilesFromTargetText(state);
    }
    return given;
}

void showSolution(ProgramState& state)
{
    BoardCells& cells = state.cells;
    // The whole solution is copied, so letters the child had already placed correctly are laid
    // again too. Occupancy must be cleared before tilesFromTargetText, which would otherwise skip
    // those cells.
    cells.targetText = cells.solutionText;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            cells.cellOccupied[at(line)][at(col)] = 0;
            cells.cellTileChar[at(line)][at(col)] = ' ';
            cells.cellText[at(line)][at(col)] = ' ';
        }
    }
    removePlacedTiles(state);
    state.damage += boardArea(state.board);
    tilesFromTargetText(state);
}

// Counts the places where a word starts, so a run of separators counts once. The apostrophe
// separates and the hyphen does not: `l'ami` is a sentence, `arc-en-ciel` and `chat !` are not.
bool isSentence(std::string_view item)
{
    constexpr std::string_view separators = " ,.;:!?`'";
    int words = 0;
    bool inWord = false;
    for (const char ch : item) {
        const bool separator = separators.find(ch) != std::string_view::npos;
        if (!separator && !inWord) {
            ++words;
        }
        inWord = !separator;
    }
    return words > 1;
}

std::string spokenItem(std::string_view item)
{
    std::string spoken(item);
    // `$` is the sign boardspeech.cpp writes for a cell that must not be heard, so it is taken out
    // of the item's spoken text.
    std::erase(spoken, '$');
    return spoken;
}

// Answers and records in one step: a second call for the same item returns false until
// advanceToNextItem forgets the record.
bool firstCelebration(CelebrationState& celebration, const WordList& words)
{
    const int index = celebration.currentWordIndex;
    // With no current item there is nothing to compare, so each call returns true and records
    // nothing.
    if (index < 0) {
        return true;
    }
    const std::string word = index < std::ssize(words.items) ? words.items[at(index)] : "";
    // Word and place must both match, so the same word elsewhere in the list, or a new word at the
    // same place, is celebrated again.
    if (word == celebration.celebratedWord && index == celebration.celebratedWordIndex) {
        return false;
    }
    celebration.celebratedWord = word;
    celebration.celebratedWordIndex = index;
    return true;
}
