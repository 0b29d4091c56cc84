// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardoperations.h"

#include "state/programstate.h"
#include "board/boardtext.h"
#include "board/glyphhandle.h"
#include "board/keyboard.h"

#include <algorithm>
#include <tuple>

namespace
{

// There is no range check, and an index equal to tileCount is legitimate: addTileForKey fills that
// slot before counting it.
Tile& tileAt(ProgramState& state, int index)
{
    return state.tileSet.tiles[static_cast<size_t>(index)];
}

// Index positions in the board arrays; callers have checked isBoardCell.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

// Shifts an index held elsewhere after tile `removed` left the table.
void renumberAfterRemoval(int& index, int removed)
{
    // With tile 5 removed, a held 5 becomes -1, 8 becomes 7 and 3 stays. An index that is already
    // -1 also stays, since it is below every valid index.
    if (index == removed) {
        index = -1;
    } else if (index > removed) {
        --index;
    }
}

bool lastCell(const BoardGeometry& board)
{
    // Comparing with >= makes a cursor left beyond the playing area count as being at the end, so
    // cursorForward does not push it further.
    return board.cursorLine >= board.lineCount - 1 && board.cursorCol >= board.cellsPerLine - 1;
}

} // namespace

QRect cellRect(const BoardGeometry& board, int col, int line)
{
    const QSize cell = board.cellSize;
    // Cells repeat at their size plus the gap, but the rectangle leaves the gap out: with origin x
    // 100, width 40 and gap 5, column 3 covers x from 235 to 274.
    return QRect(board.boardOrigin.x() + col * (cell.width() + board.cellGap),
                 board.boardOrigin.y() + line * (cell.height() + board.lineGap), cell.width(),
                 cell.height());
}

QRect boardArea(const BoardGeometry& board)
{
    const QSize cell = board.cellSize;
    // Gaps count only between cells, so three cells 40 wide with gap 5 make 130, not 135.
    const int width = board.cellsPerLine * cell.width() + (board.cellsPerLine - 1) * board.cellGap;
    const int height = board.lineCount * cell.height() + (board.lineCount - 1) * board.lineGap;
    return QRect(board.boardOrigin, QSize(width, height));
}

int hitTile(const TileSet& tileSet, QPoint point)
{
    // Later entries are drawn on top, so the first hit going down is the tile the user sees.
    for (int position = tileSet.tileCount - 1; position >= 0; --position) {
        const int index = tileSet.drawOrder[static_cast<size_t>(position)];
        // An entry that names no tile in use is passed over instead of being used as an index.
        if (index < 0 || index >= tileSet.tileCount) {
            continue;
        }
        const Tile& tile = tileSet.tiles[static_cast<size_t>(index)];
        // The right and bottom edges are excluded: a tile at x = 100 and 40 wide holds 139 but not
        // 140, so two touching tiles never both claim a point.
        if (point.x() >= tile.x && point.x() < tile.x + tile.width && point.y() >= tile.y &&
            point.y() < tile.y + tile.height) {
            return index;
        }
    }
    return -1;
}

Tile newTileForKey(const TileSet& tileSet, const KeyboardState& keys, int key, int kind)
{
    const Tile& source = tileSet.tiles[at(key)];
    Tile tile;
    tile.ch = source.ch;
    // Position and home start out equal, on the key; addTileForKey later moves only the position.
    tile.x = tile.homeX = source.homeX;
    tile.y = tile.homeY = source.homeY;
    tile.sourceX = source.sourceX;
    tile.sourceY = source.sourceY;
    tile.homeRelX = source.homeRelX;
    tile.homeRelY = source.homeRelY;
    tile.width = source.width;
    tile.height = source.height;
    // The -1 pair means "on no cell" and fails isBoardCell, which is how deleteTile and syncText
    // know to leave the cell arrays alone.
    tile.col = tile.line = -1;
    tile.placed = 1;
    tile.atHome = 1;
    tile.visible = 1;
    tile.group = -1;
    tile.sourceKey = key;
    tile.kind = kind;
    // Mathematics tiles carry no glyph handle. For the other kinds the handle depends on the
    // current zoom and colour scheme, and the pressed picture starts out the same as the normal
    // one.
    tile.glyph = tile.glyphPressed =
        kind == MathematicsKind
            ? 0
            : glyphHandle(keys.zoomIndex, keys.colourScheme, kind, key);
    return tile;
}

int addTileForKey(ProgramState& state, int key, int kind, int col, int line)
{
    TileSet& tileSet = state.tileSet;
    // Everything is checked before anything is written, so a result of -1 leaves the state
    // untouched.
    if (!isBoardCell(col, line) || tileSet.tileCount >= MaxTiles || key < 0 ||
        key >= tileSet.keyCount) {
        return -1;
    }
    BoardCells& cells = state.cells;
    const int index = tileSet.tileCount;
    // The new tile goes into the first slot past the tiles in use; it joins the table only when
    // tileCount is raised at the end.
    Tile& tile = tileAt(state, index);
    tile = newTileForKey(tileSet, state.keys, key, kind);
    const QRect cell = cellRect(state.board, col, line);
    // The home coordinates keep pointing at the key while the tile itself lies on the cell.
    tile.x = cell.x();
    tile.y = cell.y();
    tile.col = col;
    tile.line = line;
    // The character of the key on the page of the tile's kind (the keys may show another one).
    const std::string_view page =
        kind == MathematicsKind ? mathCharacters() : frenchCharacters(kind);
    const char ch = static_cast<size_t>(key) < page.size() ? page[static_cast<size_t>(key)] : ' ';
    tile.ch = static_cast<unsigned char>(ch);
    // Visibility and group come from the cell, so a caller must have written those arrays first,
    // as applyText does before it creates its tiles.
    tile.visible = cells.cellVisible[at(line)][at(col)];
    tile.group = cells.cellGroup[at(line)][at(col)];
    tile.fixed = state.exercise.fixedExercise;
    cells.cellOccupied[at(line)][at(col)] = 1;
    cells.cellTileChar[at(line)][at(col)] = ch;
    tileSet.grabbedTile = -1;
    ++tileSet.tileCount;
    return index;
}

void fixExercise(ProgramState& state, bool on)
{
    BoardCells& cells = state.cells;
    for (size_t line = 0; line < BoardLines; ++line) {
        for (size_t col = 0; col < BoardColumns; ++col) {
            cells.exerciseText[line][col] = on ? cells.cellText[line][col] : ' ';
            // Switching off blanks the text but keeps the hidden marks; exerciseSolved reads a
            // mark only where the exercise has a character.
            if (on) {
                cells.exerciseHidden[line][col] = cells.cellVisible[line][col] ? 0 : 1;
            }
        }
    }
}

void deleteTile(ProgramState& state, int index)
{
    TileSet& tileSet = state.tileSet;
    // Keys fill the slots below keyCount and placed tiles follow them, so this one test both
    // protects the keys and rejects a bad index.
    if (index < tileSet.keyCount || index >= tileSet.tileCount) {
        return;
    }
    const Tile& tile = tileAt(state, index);
    // The cell has to be cleared before the table is shifted: `tile` refers to a slot, and after
    // the move that slot holds the next tile or a leftover.
    if (isBoardCell(tile.col, tile.line)) {
        BoardCells& cells = state.cells;
        cells.cellTileChar[at(tile.line)][at(tile.col)] = ' ';
        cells.cellText[at(tile.line)][at(tile.col)] = ' ';
        cells.cellVisible[at(tile.line)][at(tile.col)] = 1;
        cells.cellOccupied[at(tile.line)][at(tile.col)] = 0;
    }
    std::move(tileSet.tiles.begin() + index + 1, tileSet.tiles.begin() + tileSet.tileCount,
              tileSet.tiles.begin() + index);
    --tileSet.tileCount;
    renumberAfterRemoval(tileSet.grabbedTile, index);
    // The removed tile leaves the group first; otherwise the renumbering below would turn its
    // entry into -1 and keep it as a member.
    std::erase(tileSet.dragGroup, index);
    for (int& member : tileSet.dragGroup) {
        renumberAfterRemoval(member, index);
    }
    // This rebuilds the text from the remaining tiles. With a fixed exercise it returns at once,
    // and then the blanking above is what empties the cell.
    syncText(state);
}

void cursorForward(ProgramState& state)
{
    BoardGeometry& board = state.board;
    // On the last cell the cursor stays put instead of wrapping to the start.
    if (!lastCell(board)) {
        if (board.cursorCol + 1 < board.cellsPerLine) {
            ++board.cursorCol;
        } else {
            board.cursorCol = 0;
            ++board.cursorLine;
        }
    }
    // While a new word waits for its cursor, placeCursorOnTargetCells chooses the cell, so no
    // skipping is done here.
    if (state.module != Module::List || board.cursorPending) {
        return;
    }
    // The dictation only accepts letters on the word's cells: skip to the next one.
    for (int line = board.cursorLine; line < BoardLines; ++line) {
        // The search includes the cell just reached, and only its first line starts part way
        // along. When no target cell is left, the cursor keeps the place it has.
        for (int col = line == board.cursorLine ? board.cursorCol : 0; col < BoardColumns; ++col) {
            if (state.cells.targetCell[at(line)][at(col)]) {
                board.cursorCol = col;
                board.cursorLine = line;
                return;
            }
        }
    }
}

void cursorBack(BoardGeometry& board)
{
    if (board.cursorCol > 0) {
        --board.cursorCol;
    } else if (board.cursorLine > 0) {
        --board.cursorLine;
        // Stepping back from column 0 lands on the last column of the line above. The max keeps
        // the column from becoming -1 if a line has no cells.
        board.cursorCol = std::max(board.cellsPerLine - 1, 0);
    }
}

void cursorNewLine(BoardGeometry& board)
{
    // On the last line nothing changes, not even the column.
    if (board.cursorLine < board.lineCount - 1) {
        board.cursorCol = 0;
        ++board.cursorLine;
    }
}

char exerciseCharAt(const BoardCells& cells, int col, int line)
{
    if (!isBoardCell(col, line)) {
        return ' ';
    }
    const char wanted = cells.exerciseText[at(line)][at(col)];
    // The tile must be there, be visible and carry the same character, case included. A space in
    // return means either a mismatch or a cell the exercise does not use, so callers that care
    // must look at the exercise text too.
    const bool matches = cells.cellOccupied[at(line)][at(col)] &&
                         cells.cellVisible[at(line)][at(col)] &&
                         cells.cellTileChar[at(line)][at(col)] == wanted;
    return matches ? wanted : ' ';
}

int exerciseSolved(const BoardCells& cells)
{
    int hidden = 0;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            const char wanted = cells.exerciseText[at(line)][at(col)];
            // Cells blank in the exercise are not judged, so an extra tile there does not prevent
            // success.
            if (wanted == ' ') {
                continue;
            }
            if (exerciseCharAt(cells, col, line) != wanted) {
                return 0;
            }
            hidden += cells.exerciseHidden[at(line)][at(col)];
        }
    }
    // Five letters of which two were hidden give 2 once all match. An exercise that hid nothing
    // gives 0 even when complete, the same as an unsolved one.
    return hidden;
}

QRect invalidateChangedCells(ProgramState& state, bool quiet)
{
    BoardCells& cells = state.cells;
    QRect changed;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            // These are references into the snapshot, so the assignments below record the cell as
            // drawn. That happens in quiet calls too: a change they absorb is not reported again
            // by the next call.
            char& drawnText = cells.drawnText[at(line)][at(col)];
            std::uint8_t& drawnVisible = cells.drawnVisible[at(line)][at(col)];
            if (drawnText == cells.cellText[at(line)][at(col)] &&
                drawnVisible == cells.cellVisible[at(line)][at(col)]) {
                continue;
            }
            const QRect cell = cellRect(state.board, col, line);
            if (!quiet) {
                state.damage += cell;
            }
            changed |= cell;
            drawnText = cells.cellText[at(line)][at(col)];
            drawnVisible = cells.cellVisible[at(line)][at(col)];
        }
    }
    return changed;
}

void resetBoardWithoutAnimation(ProgramState& state)
{
    state.cells.clearAll();
    state.exercise.editorText.clear();
    state.exercise.fixedExercise = 0;
    // Cutting the count back to the keys drops every placed tile; the slots are overwritten when
    // new tiles are added.
    state.tileSet.tileCount = state.tileSet.keyCount;
    state.tileSet.grabbedTile = -1;
    state.tileSet.dragGroup.clear();
    state.board.cursorCol = 0;
    state.board.cursorLine = 0;
    state.damage += boardArea(state.board);
}

void clearBoard(ProgramState& state)
{
    // While this is set, applyText and syncText do nothing, which keeps the flying tiles in the
    // table until completePendingClear ends the clear.
    state.exercise.clearPending = 1;
    state.board.cursorCol = 0;
    state.board.cursorLine = 0;
    // The dictation's word stays to be written again: only the child's letters go.
    BoardCells& cells = state.cells;
    // The tuple holds copies, not references, so the word survives clearAll and can be put back.
    const auto targets = std::tuple(cells.targetCell, cells.solutionText, cells.previousTarget);
    cells.clearAll();
    if (state.module == Module::List) {
        std::tie(cells.targetCell, cells.solutionText, cells.previousTarget) = targets;
        // This makes placeCursorOnTargetCells put the cursor back on the word's first cell.
        state.board.cursorPending = 1;
    }
    state.exercise.editorText.clear();
    TileSet& tileSet = state.tileSet;
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        Tile& tile = tileAt(state, i);
        tile.atHome = 0;
        tile.spinning = 1;
        // The tiles stay counted so they can still be drawn in flight, but they give up their
        // cells at once.
        tile.col = tile.line = -1;
    }
    state.exercise.fixedExercise = 0;
    // The tiles cross the space between board and keyboard, so the whole client area is marked and
    // not just the board.
    state.damage += QRect(QPoint(0, 0), state.board.clientSize);
}

bool completePendingClear(ProgramState& state)
{
    if (!state.exercise.clearPending) {
        return false;
    }
    const TileSet& tileSet = state.tileSet;
    // One tile still away is enough to wait. If the board had no placed tiles, the first call
    // finishes the clear.
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        if (!tileSet.tiles[at(i)].atHome) {
            return false;
        }
    }
    // The flag must drop before applyText is called, since that returns without doing anything
    // while a clear is pending.
    state.exercise.clearPending = 0;
    state.tileSet.tileCount = state.tileSet.keyCount;
    state.exercise.editorText.clear();
    applyText(state, "");
    state.damage += boardArea(state.board);
    return true;
}

void placeCursorOnTargetCells(ProgramState& state)
{
    BoardGeometry& board = state.board;
    PlacedBounds bounds;
    // The clamp keeps the loops inside the fixed-size arrays whatever the geometry says.
    const int columns = std::clamp(board.cellsPerLine, 0, BoardColumns);
    const int lines = std::clamp(board.lineCount, 0, BoardLines);
    // Columns outer, lines inner: the order the cells are drawn in.
    for (int col = 0; col < columns; ++col) {
        for (int line = 0; line < lines; ++line) {
            if (!state.cells.targetCell[at(line)][at(col)]) {
                continue;
            }
            const QRect cell = cellRect(board, col, line);
            bounds.minX = std::min(bounds.minX, cell.left());
            // left + width is one past the last pixel, unlike QRect::right(), so maxX and maxY are
            // exclusive limits.
            bounds.maxX = std::max(bounds.maxX, cell.left() + cell.width());
            bounds.minY = std::min(bounds.minY, cell.top());
            bounds.maxY = std::max(bounds.maxY, cell.top() + cell.height());
            // Clearing the flag on the first target cell stops later ones from taking the cursor;
            // the loop still runs on to complete the bounds.
            if (board.cursorPending) {
                board.cursorPending = 0;
                board.cursorCol = col;
                board.cursorLine = line;
                state.damage += cell;
            }
        }
    }
    // With no target cell, the default bounds are stored and replace those of an earlier word.
    state.celebration.placedBounds = bounds;
}
