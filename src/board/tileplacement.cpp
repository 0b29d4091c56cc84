// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/tileplacement.h"

#include "state/programstate.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/dictation.h"
#include "board/glyphhandle.h"
#include "state/timerid.h"
#include "board/keyboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Turns presses, drags and releases on the board into tile moves, and advances the two tile
// animations step by step. A press on a character key appends a tile to the table, and a press on
// a placed tile lifts it from its cell. Dragging shifts the tile or its group, and the release
// snaps it to a cell, rewrites the cell arrays and then syncs the text. Between press and release
// the state lives in `grabbedTile`, `dragGroup` and `state.drag`. Table indices below `keyCount`
// are keys and those from there up to `tileCount` are tiles. New tiles with `placed` 0 fly to the
// cursor in animatePlacement, and tiles with `atHome` 0 fly back in animateReturns.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

Tile& tileAt(ProgramState& state, int index)
{
    return state.tileSet.tiles[at(index)];
}

QRect tileRect(const Tile& tile)
{
    return QRect(tile.x, tile.y, tile.width, tile.height);
}

// Takes the current board cell size instead of the tile's own width and height, so it covers what
// tileRect covers only while the two sizes agree.
QRect cellSizedRect(const ProgramState& state, const Tile& tile)
{
    return QRect(QPoint(tile.x, tile.y), state.board.cellSize);
}

// A cell the child can use: inside the lines and columns shown, not only inside the arrays.
bool isCellInPlay(const ProgramState& state, int col, int line)
{
    return col >= 0 && line >= 0 && col < state.board.cellsPerLine &&
           line < state.board.lineCount && isBoardCell(col, line);
}

// The cell in play under the point, searched column by column; false when there is none.
bool cellAtPoint(const ProgramState& state, QPoint point, int& col, int& line)
{
    for (int c = 0; c < state.board.cellsPerLine; ++c) {
        for (int l = 0; l < state.board.lineCount; ++l) {
            if (cellRect(state.board, c, l).contains(point)) {
                col = c;
                line = l;
                return true;
            }
        }
    }
    return false;
}

// The old cell is added to the damage before the cursor moves and the new one after, so both the
// vanished and the new cursor get repainted.
void moveCursorTo(ProgramState& state, int col, int line)
{
    state.damage += cellRect(state.board, state.board.cursorCol, state.board.cursorLine);
    state.board.cursorCol = col;
    state.board.cursorLine = line;
    state.damage += cellRect(state.board, col, line);
}

// Accepts a tile that lies on no cell: column or line -1 fails the board test and nothing is
// written. The arrays are indexed line first, then column.
void emptyCell(ProgramState& state, int col, int line)
{
    if (!isBoardCell(col, line)) {
        return;
    }
    BoardCells& cells = state.cells;
    cells.cellOccupied[at(line)][at(col)] = 0;
    cells.cellTileChar[at(line)][at(col)] = ' ';
    cells.cellText[at(line)][at(col)] = ' ';
    cells.cellVisible[at(line)][at(col)] = 1;
}

// Writes without a bounds check, so the caller must have made sure that the tile's column and line
// are on the board. The character is cut to its low byte, and a hidden tile leaves its cell
// occupied but not visible.
void fillCell(ProgramState& state, const Tile& tile)
{
    BoardCells& cells = state.cells;
    const char ch = static_cast<char>(tile.ch & 0xFF);
    cells.cellText[at(tile.line)][at(tile.col)] = ch;
    cells.cellTileChar[at(tile.line)][at(tile.col)] = ch;
    cells.cellOccupied[at(tile.line)][at(tile.col)] = 1;
    cells.cellVisible[at(tile.line)][at(tile.col)] = static_cast<std::uint8_t>(tile.visible);
}

double diagonalOf(const Tile& tile)
{
    return std::sqrt(static_cast<double>(tile.width) * tile.width +
                     static_cast<double>(tile.height) * tile.height);
}

// Whether the grabbed tile still lies near the cell it was lifted from.
bool stillAtPickupCell(const ProgramState& state, const Tile& grabbed)
{
    const DragState& drag = state.drag;
    if (!isBoardCell(drag.pickupCol, drag.pickupLine)) {
        return false;
    }
    const QPoint corner = cellRect(state.board, drag.pickupCol, drag.pickupLine).topLeft();
    const double distance = std::hypot(grabbed.x - corner.x(), grabbed.y - corner.y());
    // The tolerance grows with the tile: at 40 x 40 the diagonal is about 56.6, so the corner may
    // have strayed up to about 17 px.
    return distance <= 0.3 * diagonalOf(grabbed);
}

QRect groupRect(const ProgramState& state)
{
    // Starts as a null rectangle, which a union ignores; an empty group therefore gives a null
    // rectangle.
    QRect bounds;
    for (const int index : state.tileSet.dragGroup) {
        bounds |= cellSizedRect(state, state.tileSet.tiles[at(index)]);
    }
    return bounds;
}

// Members before the grabbed tile in the group go to its left, one cell pitch apart, the others
// to its right, all on its line.
void lineUpGroup(ProgramState& state)
{
    const std::vector<int>& group = state.tileSet.dragGroup;
    const int grabbed = state.tileSet.grabbedTile;
    const auto grabbedAt = std::find(group.begin(), group.end(), grabbed);
    if (grabbedAt == group.end()) {
        return;
    }
    const Tile& anchor = tileAt(state, grabbed);
    const int pitch = state.board.cellSize.width() + state.board.cellGap;
    // With the grabbed tile third in the group, position is 2: member 0 lands two pitches to the
    // left, member 3 one pitch to the right, and the grabbed tile gets an offset of 0 and stays
    // put.
    const auto position = static_cast<int>(grabbedAt - group.begin());
    for (int k = 0; k < static_cast<int>(group.size()); ++k) {
        Tile& member = tileAt(state, group[at(k)]);
        member.x = anchor.x + (k - position) * pitch;
        member.y = anchor.y;
    }
}

void deleteTilesDescending(ProgramState& state, std::vector<int> indices)
{
    // Highest index first, so that removing a tile cannot disturb the smaller indices still
    // waiting in the list. An index must appear only once, or the second removal would hit another
    // tile.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    for (const int index : indices) {
        // The area is noted before the removal, while the index still leads to this tile.
        state.damage += tileRect(tileAt(state, index)).adjusted(-5, -5, 5, 5);
        deleteTile(state, index);
    }
}

int tileKindForNewTile(const ProgramState& state)
{
    if (state.module == Module::Mathematics) {
        return MathematicsKind;
    }
    // Relies on the numbering of TileKind: the second page starts at 2 and shift adds 1, so shift
    // on the second page gives 3, UpperSecondPage.
    return (state.keys.secondPage ? LowerSecondPage : LowerFirstPage) +
           (state.keys.shiftOn ? 1 : 0);
}

void typeKey(ProgramState& state, int key, int buttons)
{
    TileSet& tileSet = state.tileSet;
    if (tileSet.tileCount >= MaxTiles) {
        return; // the table is full: a key press makes nothing rather than overwrite a tile
    }
    // The new tile takes the first free slot, and the count is raised only once the slot is
    // filled. The full-table test above keeps this index inside the array.
    const int index = tileSet.tileCount;
    Tile& tile = tileAt(state, index);
    tile = newTileForKey(tileSet, state.keys, key, tileKindForNewTile(state));
    // With automatic placement the tile starts at 0: onBoardDrag then refuses to move it and
    // animatePlacement carries it to the cursor. Otherwise it is at 1 and follows the mouse like
    // any lifted tile.
    tile.placed = state.panel.autoPlacement ? 0 : 1;
    state.drag.dragButtons = buttons;
    tileSet.grabbedTile = index;
    ++tileSet.tileCount;
    state.damage += tileRect(tile);
}

void pickUpLinkedGroup(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    const Tile& grabbed = tileAt(state, tileSet.grabbedTile);
    tileSet.dragGroup.clear();
    // Also false for a tile lifted from no cell, since its pickup column is -1; the group then
    // stays empty and the tile moves alone.
    if (!stillAtPickupCell(state, grabbed)) {
        return;
    }
    // Members are collected in table order, and lineUpGroup spreads them from left to right in
    // that same order.
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        const Tile& member = tileAt(state, i);
        if (member.group == grabbed.group) {
            tileSet.dragGroup.push_back(i);
            if (isBoardCell(member.col, member.line)) {
                state.cells.cellVisible[at(member.line)][at(member.col)] = 1;
            }
        }
    }
    invalidateChangedCells(state, false);
    lineUpGroup(state);
    state.damage += groupRect(state).adjusted(-5, -5, 5, 5);
}

void pressPlacedTile(ProgramState& state, PlacementServices& services, int index, int buttons,
                     QPoint point)
{
    TileSet& tileSet = state.tileSet;
    Tile& tile = tileAt(state, index);
    state.damage += tileRect(tile);
    // The pickup cell must be stored before pickUpLinkedGroup runs, because stillAtPickupCell
    // measures from it.
    state.drag.pickupCol = tile.col;
    state.drag.pickupLine = tile.line;
    state.drag.dragButtons = buttons;
    tileSet.grabbedTile = index;
    if (tile.group > 0) {
        pickUpLinkedGroup(state);
    } else {
        // A tile without a linked group starts alone; the 700 ms timer is stopped by
        // onBoardRelease, so a quick click or drag never lets it run out.
        services.timers.start(WordPickupTimer, 700);
    }
    if (tile.col >= 0) {
        // Only the cell is emptied. The tile keeps its column and line, from which the release
        // later works out how far a group has moved. The other members' cells stay filled until
        // landGroupMembers.
        emptyCell(state, tile.col, tile.line);
    }
    int col = 0;
    int line = 0;
    if (cellAtPoint(state, point, col, line)) {
        moveCursorTo(state, col, line);
    }
}

// The target of a drop: the cell whose corner is nearest the tile's corner, ties to the first
// found column by column. In the list module only the cells of the dictation qualify, and only
// nearer than 0.7 x the cell diagonal.
bool nearestCell(const ProgramState& state, const Tile& tile, int& targetCol, int& targetLine)
{
    const QSize cell = state.board.cellSize;
    // For a cell of 40 x 40 the reach is 0.7 x 56.6, about 39.6 px, so a tile dropped almost a
    // full cell away from a dictation cell finds no target.
    const double reach = 0.7 * std::sqrt(static_cast<double>(cell.width()) * cell.width() +
                                         static_cast<double>(cell.height()) * cell.height());
    bool found = false;
    double best = 0.0;
    for (int col = 0; col < state.board.cellsPerLine; ++col) {
        for (int line = 0; line < state.board.lineCount; ++line) {
            const QPoint corner = cellRect(state.board, col, line).topLeft();
            const double distance = std::hypot(tile.x - corner.x(), tile.y - corner.y());
            if (state.module == Module::List &&
                (state.cells.targetCell[at(line)][at(col)] == 0 || distance >= reach)) {
                continue;
            }
            if (!found || distance < best) {
                found = true;
                best = distance;
                targetCol = col;
                targetLine = line;
            }
        }
    }
    // When false, the two target arguments are left as the caller set them. Outside the list
    // module this happens only when no cells are shown.
    return found;
}

// Sends home every unfixed tile on the cell but `keep` and the tiles dragged with it; true when
// a visible fixed letter stays.
bool clearCellForTile(ProgramState& state, int col, int line, int keep)
{
    TileSet& tileSet = state.tileSet;
    const std::vector<int>& group = tileSet.dragGroup;
    bool fixedLetterStays = false;
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        Tile& other = tileAt(state, i);
        if (i == keep || other.col != col || other.line != line ||
            std::find(group.begin(), group.end(), i) != group.end()) {
            continue;
        }
        if (other.fixed) {
            // A hidden fixed letter does not block the cell: it stays there, and the arriving tile
            // may still land on it.
            fixedLetterStays = fixedLetterStays || other.visible != 0;
            continue;
        }
        // Clearing this flag hands the tile over to animateReturns. Column and line go to -1 at
        // once, so the tile no longer counts as lying on the cell while it flies. The cell arrays
        // are left alone, since the caller fills the cell or rejects the tile.
        other.atHome = 0;
        other.col = other.line = -1;
        // The newcomer takes over the link of the letter it replaces, so a linked word stays
        // linked after one of its letters is exchanged.
        tileAt(state, keep).group = other.group;
    }
    return fixedLetterStays;
}

// Other tiles of the dropped group move with the grabbed tile, cell for cell. Returns the members
// to throw away: those whose cell would fall off the board in play, or onto a fixed letter; their
// cells are never touched.
std::vector<int> landGroupMembers(ProgramState& state, int shiftCols, int shiftLines)
{
    TileSet& tileSet = state.tileSet;
    // All old cells are emptied before any new one is filled, because the two sets can overlap.
    // For a word on columns 3 to 5 moved by one, emptying column 4 late would erase the letter
    // that has just arrived from column 3. The grabbed tile's cell was already emptied by the
    // press.
    for (const int index : tileSet.dragGroup) {
        const Tile& member = tileAt(state, index);
        if (index != tileSet.grabbedTile) {
            emptyCell(state, member.col, member.line);
        }
    }
    const Tile& anchor = tileAt(state, tileSet.grabbedTile);
    std::vector<int> thrownAway;
    for (const int index : tileSet.dragGroup) {
        if (index == tileSet.grabbedTile) {
            continue;
        }
        Tile& member = tileAt(state, index);
        member.y = anchor.y;
        // If the grabbed tile goes from column 3 to column 5, the shift is 2 and its neighbour
        // from column 4 lands on column 6.
        member.col += shiftCols;
        member.line += shiftLines;
    }
    for (const int index : tileSet.dragGroup) {
        Tile& member = tileAt(state, index);
        if (index == tileSet.grabbedTile) {
            continue;
        }
        // The range test must come first: clearCellForTile also sends other tiles home, which must
        // not happen for a member that is off the board.
        if (!isCellInPlay(state, member.col, member.line) ||
            clearCellForTile(state, member.col, member.line, index)) {
            member.col = member.line = -1;
            thrownAway.push_back(index);
        }
    }
    // Places the members from the grabbed tile's x and y, so the caller must have snapped that
    // tile to its target cell beforehand.
    lineUpGroup(state);
    for (const int index : tileSet.dragGroup) {
        const Tile& member = tileAt(state, index);
        if (index != tileSet.grabbedTile && member.col >= 0) {
            fillCell(state, member);
        }
    }
    return thrownAway;
}

void cleanUpAfterDrop(ProgramState& state, PlacementServices& services, std::vector<int> doomed)
{
    TileSet& tileSet = state.tileSet;
    const QRect area = boardArea(state.board);
    // Looks at every tile on the table, not only those just dropped. A tile goes when its top left
    // corner is off the board or, in a fixed exercise, when its cell holds a space in the exercise
    // text.
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        const Tile& tile = tileAt(state, i);
        const bool offBoard = !area.contains(QPoint(tile.x, tile.y));
        const bool outsideExercise = state.exercise.fixedExercise &&
                                     isBoardCell(tile.col, tile.line) &&
                                     state.cells.exerciseText[at(tile.line)][at(tile.col)] == ' ';
        // A tile already condemned by the drop is not added again, as deleteTilesDescending needs
        // distinct indices.
        if ((offBoard || outsideExercise) &&
            std::find(doomed.begin(), doomed.end(), i) == doomed.end()) {
            doomed.push_back(i);
        }
    }
    deleteTilesDescending(state, doomed);
    if (state.exercise.fixedExercise && exerciseSolved(state.cells) != 0) {
        services.timers.start(FixedExerciseEffectTimer, 1500);
    }
}

} // namespace

void onBoardPress(ProgramState& state, PlacementServices& services, int buttons, QPoint point)
{
    state.pointer.hoverText.clear();
    state.pointer.bubbleText.clear();
    TileSet& tileSet = state.tileSet;
    const int hit = hitTile(tileSet, point);
    if (hit < 0) {
        state.drag.dragButtons = 0;
        int col = 0;
        int line = 0;
        if (cellAtPoint(state, point, col, line)) {
            moveCursorTo(state, col, line);
        }
        return;
    }
    const Tile& tile = tileAt(state, hit);
    // Remembers where inside the tile the pointer took hold, so that the tile does not jump under
    // the pointer at the first drag.
    state.drag.grabOffset = point - QPoint(tile.x, tile.y);
    if (hit >= tileSet.keyCount) {
        pressPlacedTile(state, services, hit, buttons, point);
        return;
    }
    // Tested after the placed tiles, so hiding the keyboard disables the keys while tiles on the
    // board can still be lifted.
    if (!state.display.keyboardShown) {
        return;
    }
    // The cast brings the character to the type of NoKeyMark; where char is signed, a stored 167
    // would otherwise never equal '\xA7'.
    if (static_cast<char>(tile.ch) == NoKeyMark || tile.type == InertKey) {
        tileSet.grabbedTile = -1;
        return;
    }
    if (tile.type != CharacterKey) {
        pressSpecialKey(state, hit);
        return;
    }
    typeKey(state, hit, buttons);
}

void pickUpWord(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    tileSet.dragGroup.clear();
    // Rejects -1 as well as keys, so a call that comes when nothing is held only clears the group.
    if (tileSet.grabbedTile < tileSet.keyCount || tileSet.grabbedTile >= tileSet.tileCount) {
        return;
    }
    const Tile& grabbed = tileAt(state, tileSet.grabbedTile);
    if (!stillAtPickupCell(state, grabbed)) {
        return;
    }
    const int line = state.drag.pickupLine;
    const int col = state.drag.pickupCol;
    const auto occupied = [&](int c) {
        return isBoardCell(c, line) && state.cells.cellOccupied[at(line)][at(c)] == 1;
    };
    // The grabbed tile's own cell was emptied by the press, so the search starts at its
    // neighbours. With letters on columns 2 to 5 and the one on 4 held, first becomes 2 and last
    // 5. Cells off the board count as free, which ends both loops at the edges.
    int first = col;
    while (occupied(first - 1)) {
        --first;
    }
    int last = col;
    while (occupied(last + 1)) {
        ++last;
    }
    // Going column by column puts the group in left to right order, as lineUpGroup needs. Tiles on
    // their way home are passed over, and at most one tile per column is taken.
    for (int c = first; c <= last; ++c) {
        for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
            const Tile& tile = tileAt(state, i);
            if (tile.line == line && tile.col == c && tile.atHome) {
                tileSet.dragGroup.push_back(i);
                break;
            }
        }
    }
    // A letter without neighbours is no word; the cleared group makes the drag and the release
    // treat it as a single tile.
    if (tileSet.dragGroup.size() < 2) {
        tileSet.dragGroup.clear();
        return;
    }
    lineUpGroup(state);
    state.damage += groupRect(state).adjusted(-5, -5, 5, 5);
}

QRect onBoardDrag(ProgramState& state, int buttons, QPoint point)
{
    TileSet& tileSet = state.tileSet;
    const int grabbed = tileSet.grabbedTile;
    if (grabbed < tileSet.keyCount || grabbed >= tileSet.tileCount ||
        buttons != state.drag.dragButtons) {
        return {};
    }
    Tile& tile = tileAt(state, grabbed);
    // Fixed letters stay put, and a tile flying to the cursor is left to animatePlacement so that
    // the mouse does not pull against it.
    if (tile.fixed || tile.type != CharacterKey ||
        (state.panel.autoPlacement && tile.placed == 0)) {
        return {};
    }
    const bool group = tileSet.dragGroup.size() >= 2;
    const QSize cell = state.board.cellSize;
    const auto area = [&] {
        return group ? groupRect(state).adjusted(0, 0, cell.width(), cell.height())
                     : tileRect(tile);
    };
    const QRect before = area();
    // A difference, not a position, so the same step can be added to each group member. With the
    // pointer at x 110, a grab offset of 10 and the tile at x 95, the step is 5.
    const QPoint moved = point - state.drag.grabOffset - QPoint(tile.x, tile.y);
    if (group) {
        for (const int index : tileSet.dragGroup) {
            tileAt(state, index).x += moved.x();
            tileAt(state, index).y += moved.y();
        }
    } else {
        tile.x += moved.x();
        tile.y += moved.y();
    }
    // Joins the areas before and after the move, so the place just left is repainted too.
    const QRect repaint = (before | area()).adjusted(-5, -5, 5, 5);
    state.damage += repaint;
    return repaint;
}

void onBoardRelease(ProgramState& state, PlacementServices& services, QPoint)
{
    TileSet& tileSet = state.tileSet;
    state.drag.dictationComplete = 0;
    if (state.module == Module::List) {
        state.exercise.fixedExercise = 0;
    }
    const int grabbed = tileSet.grabbedTile;
    // Must come before the cleanup below, which would reset the grabbed tile while it is still in
    // flight.
    if (grabbed >= tileSet.keyCount && grabbed < tileSet.tileCount &&
        tileAt(state, grabbed).placed == 0) {
        return; // still flying to the cursor: it lands by itself
    }
    services.timers.kill(WordPickupTimer);
    if (grabbed < tileSet.keyCount || grabbed >= tileSet.tileCount) {
        tileSet.grabbedTile = -1;
        tileSet.dragGroup.clear();
        return;
    }

    const QRect area = boardArea(state.board);
    const bool group = tileSet.dragGroup.size() >= 2;
    Tile& tile = tileAt(state, grabbed);
    // The centre decides between landing and being thrown away, so a single tile may overhang the
    // edge by less than half a cell.
    const QPoint centre(tile.x + state.board.cellSize.width() / 2,
                        tile.y + state.board.cellSize.height() / 2);
    const bool overBoard = area.contains(centre);
    if (group && area.contains(QPoint(tile.x, tile.y))) {
        const bool memberOff =
            std::any_of(tileSet.dragGroup.begin(), tileSet.dragGroup.end(), [&](int index) {
                const Tile& member = tileAt(state, index);
                return !area.contains(QPoint(member.x, member.y));
            });
        if (memberOff) {
            // Half a word over the edge: the board goes back to what its text says.
            applyText(state, state.exercise.editorText);
            tileSet.grabbedTile = -1;
            tileSet.dragGroup.clear();
            state.damage += QRect(QPoint(0, 0), state.board.clientSize);
            return;
        }
    }
    if (!overBoard) {
        // Dropped off the board, on the keyboard for instance: thrown away, with its word.
        deleteTilesDescending(state, group ? tileSet.dragGroup : std::vector<int>{grabbed});
        tileSet.grabbedTile = -1;
    } else {
        int targetCol = -1;
        int targetLine = -1;
        std::vector<int> thrownAway;
        if (nearestCell(state, tile, targetCol, targetLine)) {
            moveCursorTo(state, targetCol, targetLine);
            const QRect cell = cellRect(state.board, targetCol, targetLine);
            state.damage += tileRect(tile);
            // Snapped before landGroupMembers, which lines the word up on this position, while
            // column and line keep their old values until the shift has been computed from them.
            tile.x = tile.dropX = cell.x();
            tile.y = tile.dropY = cell.y();
            if (group) {
                thrownAway = landGroupMembers(state, targetCol - tile.col, targetLine - tile.line);
            }
            // The call stands first because it also sends loose tiles home, which is needed
            // outside a fixed exercise too. Only within one does a visible fixed letter turn the
            // tile away.
            if (clearCellForTile(state, targetCol, targetLine, grabbed) &&
                state.exercise.fixedExercise) {
                thrownAway.push_back(grabbed); // a fixed letter keeps its cell
                // Also keeps the word from being spoken further down, since nothing landed.
                targetCol = -1;
            } else {
                tile.col = targetCol;
                tile.line = targetLine;
                tile.atHome = 1;
                tile.placed = 1;
                fillCell(state, tile);
                state.damage += cell;
            }
        } else {
            tile.col = tile.line = -1; // lies where it was dropped, on no cell
        }
        // Measured before the cleanup deletes tiles, after which the indices in the group may no
        // longer fit. For the same reason `tile` must not be used after the cleanup.
        const QRect groupArea = group ? groupRect(state).adjusted(-5, -5, 5, 5) : QRect();
        tileSet.grabbedTile = -1;
        cleanUpAfterDrop(state, services, std::move(thrownAway));
        invalidateChangedCells(state, true);
        if (state.module == Module::List && dictationComplete(state.board, state.cells)) {
            state.drag.dictationComplete = 1; // the reward comes instead of the word
        } else if (targetCol >= 0 && services.speakWordAt) {
            services.speakWordAt(targetCol, targetLine);
        }
        state.damage += groupArea;
    }
    tileSet.dragGroup.clear();
    // Runs once the cells are final and the doomed tiles are gone, so the text matches what stays
    // on the board.
    syncText(state);
    if (state.drag.dictationComplete) {
        services.timers.start(DictationEffectTimer, 50);
    }
}

QRect animateReturns(ProgramState& state)
{
    TileSet& tileSet = state.tileSet;
    int moving = 0;
    for (int i = 0; i < tileSet.tileCount; ++i) {
        moving += tileAt(state, i).atHome == 0 ? 1 : 0;
    }
    // The more tiles return, the longer the step: up to 15 move 20 px per call, 16 to 30 move 30
    // px, and 31 or more move 60 px.
    const int step = moving > 30 ? 60 : moving > 15 ? 30 : 20;
    QRect repaint;
    for (int i = 0; i < tileSet.tileCount; ++i) {
        Tile& tile = tileAt(state, i);
        if (tile.atHome) {
            continue;
        }
        if (tile.spinning && tile.glyph) {
            tile.glyph = turnedGlyph(tile.glyph);
        }
        repaint |= cellSizedRect(state, tile);
        // A key's place is relative to its keyboard; a puzzle piece's slot is absolute.
        const QPoint origin =
            state.module == Module::Puzzle ? QPoint(0, 0) : state.keyboard.keyboardOrigin;
        const QPoint target = origin + QPoint(tile.homeRelX, tile.homeRelY);
        const int dx = target.x() - tile.x;
        const int dy = target.y() - tile.y;
        const auto distance = static_cast<int>(std::lround(std::hypot(dx, dy)));
        if (distance > step) {
            // A tile 60 px right of and 80 px below its goal's opposite corner has a distance of
            // 100 and, at a step of 20, moves by 12 and 16. The distance is above the step here,
            // so the division is never by zero.
            tile.x += dx * step / distance;
            tile.y += dy * step / distance;
        } else if (distance >= 1) {
            // The last stretch is covered in one jump, but the tile is marked home only on the
            // next call, when its distance is 0. It is thus reported as moving for one more step.
            tile.x = target.x();
            tile.y = target.y();
            tile.pieceDone = 1;
        } else {
            tile.glyph = 0; // drawn from the keyboard picture now, over its key
            tile.atHome = 1;
            tile.spinning = 0;
        }
        repaint |= cellSizedRect(state, tile);
    }
    // Called on every step, even when no tile moved, so a pending clear does not depend on a tile
    // being in flight.
    completePendingClear(state);
    state.damage += repaint;
    return repaint;
}

bool tilesInMotion(const ProgramState& state)
{
    const TileSet& tileSet = state.tileSet;
    for (int i = 0; i < tileSet.tileCount; ++i) {
        const Tile& tile = tileSet.tiles[at(i)];
        // `placed` is checked only beyond the keys, as animatePlacement never handles keys.
        if (!tile.atHome || (i >= tileSet.keyCount && !tile.placed)) {
            return true;
        }
    }
    return state.exercise.clearPending != 0;
}

QRect animatePlacement(ProgramState& state, PlacementServices& services)
{
    TileSet& tileSet = state.tileSet;
    QRect repaint;
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        Tile& tile = tileAt(state, i);
        if (tile.placed) {
            continue;
        }
        // The cursor is read again for each tile and each call, so a tile in flight turns toward
        // the new cell when the cursor moves.
        const int col = state.board.cursorCol;
        const int line = state.board.cursorLine;
        const QPoint corner = cellRect(state.board, col, line).topLeft();
        repaint |= cellSizedRect(state, tile);
        const int dx = corner.x() - tile.x;
        const int dy = corner.y() - tile.y;
        const double distance = std::hypot(dx, dy);
        if (distance > 30) {
            // With 60 and 80 px to go the distance is 100 and the tile advances by 18 and 24, a
            // step of 30 px.
            tile.x += static_cast<int>(dx * 30 / distance);
            tile.y += static_cast<int>(dy * 30 / distance);
        } else if (distance >= 1) {
            tile.x = corner.x();
            tile.y = corner.y();
        } else {
            // Reached on the call after the jump onto the corner. From here on the tile is skipped
            // by this loop and can be dragged.
            tile.placed = 1;
            tile.col = col;
            tile.line = line;
            if (isCellInPlay(state, col, line)) {
                // A letter already there goes home, as when a tile is dropped on it.
                clearCellForTile(state, col, line, i);
                fillCell(state, tile);
            }
            // The text follows each landing, before the word is spoken or the cursor moves on.
            syncText(state);
            if (state.module == Module::List && dictationComplete(state.board, state.cells)) {
                services.timers.start(DictationEffectTimer, 50);
            } else {
                if (services.speakWordAt) {
                    services.speakWordAt(col, line);
                }
                // Moves on after the word is spoken, so another tile still in flight heads for the
                // next cell within this same loop. When the dictation is complete the cursor stays
                // where it is.
                cursorForward(state);
            }
        }
        repaint |= cellSizedRect(state, tile);
    }
    state.damage += repaint;
    return repaint;
}
