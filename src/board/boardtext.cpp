// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardtext.h"

#include "state/programstate.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "platform/charactercase.h"

#include <string>

namespace
{

// Turns the board's text form into cells and tiles, and back. applyText splits off the
// instruction, reads the rest into the cell grids, then lays a tile on each cell whose character a
// key can show. syncText goes the other way: it refills the grids from the placed tiles and writes
// brackets round hidden and linked runs, in a form applyText can read. Both work on the same grids
// and tile table, where the keys come first and the placed tiles follow, and both do nothing while
// a clear is pending.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

// Chooses the upper-case kind on the first page; plain ASCII only, so an accented capital is not
// one here.
bool isAsciiCapital(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

// Capitals that the second page shows in upper case (ÀÂÇÈÉÊËÎÏÔÙÛÜ and Œ).
bool isSecondPageCapital(char ch)
{
    constexpr std::string_view capitals =
        "\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC\x8C";
    return isAsciiCapital(ch) || capitals.find(ch) != std::string_view::npos;
}

// Key index of `ch` among the first `count` characters of a page; spaces (special keys) and
// positions without a key never match.
int keyOf(std::string_view page, int count, char ch)
{
    if (ch == ' ' || ch == NoKeyMark) {
        return -1;
    }
    // Cutting the page to `count` keeps characters beyond the last key from giving an index with
    // no key. When a character stands twice, the lower index wins.
    const size_t found = page.substr(0, at(count)).find(ch);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// The result is ignored on purpose: a character without a key keeps its place in `cellText` but
// gets no tile.
void createTileForCell(ProgramState& state, int col, int line)
{
    addTileForCharacter(state, state.cells.cellText[at(line)][at(col)], col, line);
}

// Where the board lines begin and what the instruction is; false when a first double quote has
// no partner.
bool splitInstruction(std::string_view text, std::string& instruction, size_t& linesStart)
{
    // For `"Lis"` CR LF `chat`, the quotes are at 0 and 4 and the LF at 6, so the instruction is
    // `Lis` and the lines start at 7. Anything before the first quote, or between the second quote
    // and the end of its line, is dropped.
    const size_t open = text.find('"');
    if (open == std::string_view::npos) {
        instruction.clear();
        linesStart = 0;
        return true;
    }
    const size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) {
        // `instruction` and `linesStart` are left as they were, so the caller must not use the
        // position.
        return false;
    }
    instruction = std::string(text.substr(open + 1, close - open - 1));
    const size_t lineEnd = text.find('\n', close);
    linesStart = lineEnd == std::string_view::npos ? close + 1 : lineEnd + 1;
    return true;
}

// Is any cell after (col, line) in reading order in `group`?
bool groupContinuesAfter(const BoardCells& cells, int col, int line, int group)
{
    for (int l = line; l < BoardLines; ++l) {
        // Only the first line starts after `col`; the lines below are searched from their first
        // cell.
        for (int c = l == line ? col + 1 : 0; c < BoardColumns; ++c) {
            if (cells.cellGroup[at(l)][at(c)] == group) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int addTileForCharacter(ProgramState& state, char ch, int col, int line)
{
    if (ch == ' ') {
        return -1;
    }
    // Keys are looked up by the lower-case character, while `ch` itself still tells below which
    // kind, capital or small, the tile takes.
    const char lower = platform::toLowerWindows1252(ch);
    if (state.module == Module::Mathematics) {
        const int key = keyOf(mathCharacters(), MathKeyCount, lower);
        return key >= 0 ? addTileForKey(state, key, MathematicsKind, col, line) : -1;
    }
    if (const int key = keyOf(frenchCharacters(LowerFirstPage), FrenchKeyCount, lower); key >= 0) {
        return addTileForKey(state, key, isAsciiCapital(ch) ? UpperFirstPage : LowerFirstPage, col,
                             line);
    }
    if (const int key = keyOf(frenchCharacters(LowerSecondPage), FrenchKeyCount, lower);
        key >= 0) {
        return addTileForKey(state, key,
                             isSecondPageCapital(ch) ? UpperSecondPage : LowerSecondPage, col, line);
    }
    return -1;
}

void applyText(ProgramState& state, std::string_view text)
{
    // The tiles flying home are still in the tile table, and cutting the table back below would
    // drop them in mid-flight.
    if (state.exercise.clearPending) {
        return;
    }
    BoardCells& cells = state.cells;
    for (auto* grid : {&cells.cellTileChar, &cells.cellText, &cells.targetText}) {
        for (auto& row : *grid) {
            row.fill(' ');
        }
    }
    for (auto& row : cells.cellOccupied) {
        row.fill(0);
    }
    for (auto& row : cells.cellVisible) {
        row.fill(1);
    }
    for (auto& row : cells.cellFixed) {
        row.fill(0);
    }
    for (auto& row : cells.cellGroup) {
        row.fill(0);
    }
    // Keys fill the first `keyCount` places, so shortening the table drops exactly the placed
    // tiles. The grab and the drag group go with them, as they could refer to tiles that no longer
    // exist.
    state.tileSet.tileCount = state.tileSet.keyCount;
    state.tileSet.grabbedTile = -1;
    state.tileSet.dragGroup.clear();

    size_t position = 0;
    if (splitInstruction(text, state.exercise.instruction, position)) {
        const BoardGeometry& board = state.board;
        // Groups count from 1 because 0 in `cellGroup` means not linked.
        int group = 1;
        bool hidden = false;
        bool inGroup = false;
        int col = 0;
        int line = 0;
        for (; position < text.size(); ++position) {
            const char ch = text[position];
            if (ch == '\r' || ch == '\0') {
                continue;
            }
            // Tested before the character is used, so nothing after the last line in play is read,
            // brackets included.
            if (line >= board.lineCount || line >= BoardLines) {
                break;
            }
            if (ch == '[') {
                hidden = true;
            } else if (ch == ']') {
                hidden = false;
            } else if (ch == '(' && !inGroup) {
                inGroup = true;
            } else if (ch == ')' && inGroup) {
                // The next group gets a new number even when it follows directly: `(ab)(cd)` gives
                // the cells 1, 1, 2, 2.
                inGroup = false;
                ++group;
            } else if (ch == '\n') {
                // `hidden` and `inGroup` are kept across the line end, so a run may span several
                // lines.
                col = 0;
                // A character past the last column matches no branch and is skipped, but brackets
                // there still count.
                ++line;
            } else if (col < board.cellsPerLine && col < BoardColumns) {
                cells.cellText[at(line)][at(col)] = ch;
                cells.cellVisible[at(line)][at(col)] = hidden ? 0 : 1;
                cells.cellGroup[at(line)][at(col)] = inGroup ? group : 0;
                cells.cellFixed[at(line)][at(col)] = state.exercise.fixedExercise ? 1 : 0;
                ++col;
            }
        }
        // Tiles are laid in a second pass, once every cell has its text, visibility and group.
        for (int l = 0; l < BoardLines; ++l) {
            for (int c = 0; c < BoardColumns; ++c) {
                createTileForCell(state, c, l);
            }
        }
    }
    // Also reached when the instruction has no closing quote, so that the emptied board is
    // redrawn.
    invalidateChangedCells(state, false);
}

void syncText(ProgramState& state)
{
    if (state.exercise.fixedExercise || state.exercise.clearPending) {
        return;
    }
    std::string text;
    if (!state.exercise.instruction.empty()) {
        // The quotes are put back and the line ended, as splitInstruction expects when the text is
        // read again.
        text += '"' + state.exercise.instruction + "\"\r\n";
    }
    BoardCells& cells = state.cells;
    // From here the grids are rebuilt from the placed tiles alone; a cell without a tile becomes a
    // visible, unlinked space.
    for (size_t line = 0; line < BoardLines; ++line) {
        cells.cellText[line].fill(' ');
        cells.cellVisible[line].fill(1);
        cells.cellGroup[line].fill(0);
    }
    const TileSet& tileSet = state.tileSet;
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        const Tile& tile = tileSet.tiles[at(i)];
        // A tile whose cell is off the board would index outside the grids. When two tiles share a
        // cell, the later one in the table wins.
        if (isBoardCell(tile.col, tile.line)) {
            cells.cellVisible[at(tile.line)][at(tile.col)] = tile.visible ? 1 : 0;
            cells.cellText[at(tile.line)][at(tile.col)] = static_cast<char>(tile.ch);
            cells.cellGroup[at(tile.line)][at(tile.col)] = tile.group;
        }
    }

    int openGroup = 0; // 0: no group open
    bool hiddenOpen = false;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            const int group = cells.cellGroup[at(line)][at(col)];
            const bool visible = cells.cellVisible[at(line)][at(col)] != 0;
            // Closing comes before opening, so two neighbouring groups are written `(ab)(cd)`: at
            // `c` the first group has no cell left and closes, then the second opens.
            if (openGroup && group != openGroup &&
                !groupContinuesAfter(cells, col, line, openGroup)) {
                text += ')';
                openGroup = 0;
            }
            // Nothing follows the last cell, so runs still open close before its character; a
            // hidden last cell opens a run of its own, which keeps it hidden.
            if (line == BoardLines - 1 && col == BoardColumns - 1) {
                if (openGroup) {
                    text += ')';
                    openGroup = 0;
                }
                if (hiddenOpen) {
                    text += ']';
                    hiddenOpen = false;
                }
            }
            // `[` goes before `(`, and `)` before `]`, so a hidden linked pair followed by an
            // ordinary cell is written `[(ab)]`.
            if (!visible && !hiddenOpen) {
                text += '[';
                hiddenOpen = true;
            }
            if (group >= 1 && !openGroup) {
                text += '(';
                openGroup = group;
            }
            if (group < 1 && openGroup) {
                text += ')';
                openGroup = 0;
            }
            if (visible && hiddenOpen) {
                text += ']';
                hiddenOpen = false;
            }
            // The marks come first because applyText gives a character the state in force when it
            // is read.
            text += cells.cellText[at(line)][at(col)];
        }
        text += "\r\n";
    }
    state.exercise.editorText = std::move(text);
}
