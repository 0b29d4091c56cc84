// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/keyboard.h"

#include "state/programstate.h"
#include "board/boardoperations.h"
#include "board/boardlayout.h"

#include <algorithm>
#include <array>

namespace
{

// Windows-1252, 4 rows of 11; "§" (0xA7) marks a position without a key. "œ" (0x9C, "Œ" 0x8C)
// ends the second row of accented letters: cœur, sœur and œuf are first-year words, and the
// circumflexes of the first row stay together.
constexpr std::array<std::string_view, 4> frenchPages = {
    "azertyuiop qsdfghjklm  wxcvbn\xE9\xE0\xE8\xEA !? .,;'   ",
    "AZERTYUIOP QSDFGHJKLM  WXCVBN\xC9\xC0\xC8\xCA !? .,;'   ",
    "\xE2\xEA\xEE\xF4\xFB\xA7"
    "123+ \xE7\xEB\xEF\xFC\xF9\x9C"
    "456-  @\x80&:\xA7"
    "789*  () 0./=   ",
    "\xC2\xCA\xCE\xD4\xDB\xA7"
    "123+ \xC7\xCB\xCF\xDC\xD9\x8C"
    "456-  @\x80&:\xA7"
    "789*  () 0./=   ",
};

// Column 3 holds the no-key mark in each row of five, the same column that mathKeySlots makes
// inert; the two must change together.
constexpr std::string_view mathPage = "123\xA7+456\xA7-789\xA7*0.=\xA7/";

// A character key of 40 units comes out whole at each step (40, 50, 60, 70, 80 px); the wider keys
// can be truncated, as 65 x 1.25 = 81.25 gives 81.
constexpr std::array<float, 5> zooms = {1.0F, 1.25F, 1.5F, 1.75F, 2.0F};

// Keys per French row: row 3 stops after the apostrophe (key 40).
constexpr std::array<int, FrenchRows> frenchRowLengths = {11, 11, 11, 8};
// Only the last row is short, so the key at (row, column) is number row * 11 + column, the same
// index as its character in a page. Shortening an earlier row would shift the characters of the
// keys after it.
constexpr std::array<int, FrenchRows> frenchRowStarts = {0, 10, 0, 15}; // not scaled

// Special keys are known by position alone, so each page must keep a blank character at these five
// places; the blank is what gets written into the key's record.
int frenchKeyType(int row, int column)
{
    if (row == 2 && column == 0) {
        return ShiftKey;
    }
    if (row == 0 && column == 10) {
        return BackspaceKey;
    }
    if (row == 1 && column == 10) {
        return NewLineKey;
    }
    if (row == 3 && column == 0) {
        return PageSwitchKey;
    }
    if (row == 3 && column == 3) {
        return SpaceKey;
    }
    return CharacterKey;
}

// Width in units of zoom 1.
int baseWidth(int type)
{
    switch (type) {
    case ShiftKey:
    case BackspaceKey:
        return 65;
    case NewLineKey:
    case PageSwitchKey:
        return 55;
    case SpaceKey:
        return 170;
    default:
        return 40;
    }
}

// Extra room before a key, in units of zoom 1: after the shift key, the page key and the
// space bar.
int pushBefore(int row, int column)
{
    // Each push is the width of the key before it minus the 40 of a character key, which keeps the
    // usual gap of 7. Space bar: 170 - 40 = 130. Backspace and new line end their rows and need
    // none.
    if (row == 2 && column == 1) {
        return 25;
    }
    if (row == 3 && column == 1) {
        return 15;
    }
    if (row == 3 && column == 4) {
        return 130;
    }
    return 0;
}

// The top margin of 8 px does not grow with the zoom, only the step of 47 between rows: row 2 at
// zoom 1.5 is at 8 + 141 = 149.
int rowTop(int row, float zoom)
{
    return static_cast<int>(8.0F + 47.0F * zoom * static_cast<float>(row));
}

bool mathematicsActive(const ProgramState& state)
{
    return state.module == Module::Mathematics;
}

// Clears the whole table, keys and placed tiles alike. Column, line and group -1 mean none, and
// the draw order starts as the table order, so the counts must be set again afterwards.
void resetTileTable(TileSet& tileSet)
{
    for (int index = 0; index < MaxTiles; ++index) {
        Tile blank;
        blank.col = -1;
        blank.line = -1;
        blank.group = -1;
        blank.atHome = 1;
        blank.placed = 1;
        tileSet.tiles[static_cast<size_t>(index)] = blank;
        tileSet.drawOrder[static_cast<size_t>(index)] = index;
    }
    tileSet.grabbedTile = -1;
    tileSet.dragGroup.clear();
}

// Writes the first slots.size() records and leaves their characters alone; writeKeyCharacters
// supplies those. The origin and the cell size must already be those of the wanted keyboard and
// zoom.
void setKeyRecords(ProgramState& state, const std::vector<KeySlot>& slots)
{
    const QPoint origin = state.keyboard.keyboardOrigin;
    const int height = state.board.cellSize.height();
    for (size_t k = 0; k < slots.size(); ++k) {
        const KeySlot& slot = slots[k];
        Tile& key = state.tileSet.tiles[k];
        key.homeRelX = slot.position.x();
        key.homeRelY = slot.position.y();
        key.x = key.homeX = slot.position.x() + origin.x();
        key.y = key.homeY = slot.position.y() + origin.y();
        key.sourceX = slot.sourceX;
        // Rows of the picture are one cell high, so the cell size has to match the key scale or
        // keys would be cut from the wrong rows.
        key.sourceY = slot.row * height;
        key.width = slot.width;
        key.height = height;
        key.type = slot.type;
        key.col = key.line = -1;
        key.group = -1;
        key.atHome = key.placed = key.visible = 1;
        key.fixed = 0;
        key.glyph = key.glyphPressed = 0;
    }
}

// Takes zoom and colour scheme from `keys` as they are now, so a change to either must be stored
// there before the characters are written.
void selectPicture(KeyboardState& keys, int variant)
{
    keys.picture = {true, keys.zoomIndex, keys.colourScheme, variant};
}

// The keyboard area the shift and page keys repaint, and every key.
void damageKeyboard(ProgramState& state)
{
    // The fixed area does not hold the larger zooms: at zoom 2 the last row ends at 8 + 282 + 80 =
    // 370, below its 300. Adding each key's own rectangle covers the rest.
    const QPoint origin = state.keyboard.keyboardOrigin;
    state.damage += QRect(origin.x() - 100, origin.y(), 800, 300);
    for (int k = 0; k < state.tileSet.keyCount; ++k) {
        const Tile& key = state.tileSet.tiles[static_cast<size_t>(k)];
        state.damage += QRect(key.x, key.y, key.width, key.height);
    }
}

// Searches only the records after the keys, from the last one back, so the highest index wins if
// several share the cell; -1 when the cell is empty.
int placedTileOnCell(const ProgramState& state, int col, int line)
{
    for (int i = state.tileSet.tileCount - 1; i >= state.tileSet.keyCount; --i) {
        const Tile& tile = state.tileSet.tiles[static_cast<size_t>(i)];
        if (tile.col == col && tile.line == line) {
            return i;
        }
    }
    return -1;
}

} // namespace

std::string_view frenchCharacters(int variant)
{
    return frenchPages[static_cast<size_t>(std::clamp(variant, 0, 3))];
}

std::string_view mathCharacters()
{
    return mathPage;
}

float keyboardZoom(int zoomIndex)
{
    return zooms[static_cast<size_t>(std::clamp(zoomIndex, 0, 4))];
}

// Positions are relative to the keyboard origin. A row is walked from left to right because each
// key's place depends on the one before it, pushes included.
std::vector<KeySlot> frenchKeySlots(float zoom)
{
    std::vector<KeySlot> slots;
    slots.reserve(FrenchKeyCount);
    for (int row = 0; row < FrenchRows; ++row) {
        int x = frenchRowStarts[static_cast<size_t>(row)];
        int sourceX = 0;
        for (int column = 0; column < frenchRowLengths[static_cast<size_t>(row)]; ++column) {
            // x is cut to a whole pixel at each step, so the losses add up: at zoom 1.25 the first
            // row runs 0, 58, 116, where 2 x 58.75 would give 117.
            if (column > 0) {
                x = static_cast<int>(static_cast<float>(x) + 47.0F * zoom +
                                     static_cast<float>(pushBefore(row, column)) * zoom);
            }
            KeySlot slot;
            slot.type = frenchKeyType(row, column);
            slot.width = static_cast<int>(static_cast<float>(baseWidth(slot.type)) * zoom);
            slot.position = QPoint(x, rowTop(row, zoom));
            slot.sourceX = sourceX;
            slot.row = row;
            // Keys lie side by side in the picture, without the gaps of the screen: at zoom 1 the
            // key after shift is drawn at x = 72 but taken from 65.
            sourceX += slot.width;
            slots.push_back(slot);
        }
    }
    return slots;
}

// Keys have one width and no pushes, so each place is computed straight from its column and
// rounding losses do not build up along a row.
std::vector<KeySlot> mathKeySlots(float zoom)
{
    std::vector<KeySlot> slots;
    slots.reserve(MathKeyCount);
    const int width = static_cast<int>(40.0F * zoom);
    for (int row = 0; row < MathRows; ++row) {
        for (int column = 0; column < MathColumns; ++column) {
            KeySlot slot;
            slot.type = column == 3 ? InertKey : CharacterKey;
            slot.width = width;
            slot.position = QPoint(static_cast<int>(47.0F * zoom * static_cast<float>(column)),
                                   rowTop(row, zoom));
            slot.sourceX = column * width;
            slot.row = row;
            slots.push_back(slot);
        }
    }
    return slots;
}

// Counts columns of 47 units (11 x 47 = 517, 5 x 47 = 235), not the real extent: the first French
// row ends at 470 + 65 = 535. keyboardRect measures the keys themselves.
int keyboardWidth(bool mathematics, float zoom)
{
    return static_cast<int>(zoom * (mathematics ? 235.0F : 517.0F));
}

// Leaves the keys without characters, so callers follow it with writeKeyCharacters. The cell size
// is not set here and must already suit the key scale.
void buildKeyboard(ProgramState& state)
{
    BoardGeometry& board = state.board;
    // Panel choices count from 0: entry 3 gives 8 cells per line, and line entry 0 gives one line.
    board.cellsPerLine = 2 * state.panel.cellsPerLineIndex + 2;
    board.lineCount = state.panel.lineCountIndex + 1;
    board.cellGap = 0;
    board.lineGap = 25;
    applyLayout(state, computeLayout(state), false);
    // The puzzle still gets the new board size and layout; only the tile table is left untouched.
    if (state.module == Module::Puzzle) {
        return; // the puzzle builds its pieces in these records
    }
    TileSet& tileSet = state.tileSet;
    resetTileTable(tileSet);
    const bool mathematics = mathematicsActive(state);
    tileSet.keyColumns = mathematics ? MathColumns : FrenchColumns;
    tileSet.keyRows = mathematics ? MathRows : FrenchRows;
    tileSet.keyCount = mathematics ? MathKeyCount : FrenchKeyCount;
    tileSet.tileCount = tileSet.keyCount;
    state.keyboard.keyboardOrigin =
        mathematics ? state.keyboard.mathKeyboardOrigin : state.keyboard.letterKeyboardOrigin;
    const float zoom = state.keyboard.keyScale;
    setKeyRecords(state, mathematics ? mathKeySlots(zoom) : frenchKeySlots(zoom));
}

// The case and page flags in `keys` are not changed here; the caller updates them and passes the
// same values, or the keys and the flags would disagree.
void setFrenchCharacters(TileSet& tileSet, KeyboardState& keys, int shift, int page)
{
    // Matches TileKind: shift adds 1 and the second page 2, so capitals on the second page are 3.
    const int variant = (shift ? 1 : 0) + (page ? 2 : 0);
    const std::string_view characters = frenchCharacters(variant);
    const int count = std::min(tileSet.keyCount, FrenchKeyCount);
    for (int k = 0; k < count; ++k) {
        Tile& key = tileSet.tiles[static_cast<size_t>(k)];
        // The cast keeps accented bytes positive where char is signed: 0xE9 is stored as 233, not
        // -23.
        key.ch = static_cast<unsigned char>(characters[static_cast<size_t>(k)]);
        key.kind = variant;
    }
    selectPicture(keys, variant);
}

void setMathCharacters(TileSet& tileSet, KeyboardState& keys)
{
    const int count = std::min(tileSet.keyCount, MathKeyCount);
    for (int k = 0; k < count; ++k) {
        Tile& key = tileSet.tiles[static_cast<size_t>(k)];
        key.ch = static_cast<unsigned char>(mathPage[static_cast<size_t>(k)]);
        key.kind = MathematicsKind;
    }
    selectPicture(keys, MathematicsKind);
}

// Any module other than mathematics and the puzzle gets the French keys.
void writeKeyCharacters(ProgramState& state)
{
    if (state.module == Module::Mathematics) {
        setMathCharacters(state.tileSet, state.keys);
    } else if (state.module != Module::Puzzle) {
        setFrenchCharacters(state.tileSet, state.keys, state.keys.shiftOn, state.keys.secondPage);
    }
}

// Rewrites positions only. Widths and picture places are kept, so a change of zoom needs
// buildKeyboard instead.
void placeKeys(ProgramState& state, QPoint origin)
{
    if (state.module == Module::Puzzle) {
        return;
    }
    state.keyboard.keyboardOrigin = origin;
    const float zoom = state.keyboard.keyScale;
    const std::vector<KeySlot> slots =
        mathematicsActive(state) ? mathKeySlots(zoom) : frenchKeySlots(zoom);
    // The smaller count keeps the loop inside both the slots and the key records, so placed tiles
    // are never moved.
    const size_t count = std::min(slots.size(), static_cast<size_t>(state.tileSet.keyCount));
    for (size_t k = 0; k < count; ++k) {
        Tile& key = state.tileSet.tiles[k];
        key.homeRelX = slots[k].position.x();
        key.homeRelY = slots[k].position.y();
        key.x = key.homeX = key.homeRelX + origin.x();
        key.y = key.homeY = key.homeRelY + origin.y();
    }
}

// Reads the current key records, so `mathematics` must describe the keyboard they hold:
// changeModule calls this once before and once after the switch.
QRect keyboardRect(const TileSet& tileSet, bool mathematics)
{
    QRect bounds;
    for (int k = 0; k < tileSet.keyCount; ++k) {
        const Tile& key = tileSet.tiles[static_cast<size_t>(k)];
        bounds |= QRect(key.x, key.y, key.width, key.height);
    }
    if (!mathematics) {
        bounds.adjust(-30, -30, 30, 30);
    }
    return bounds;
}

void pressSpecialKey(ProgramState& state, int key)
{
    // An index from keyCount on belongs to a placed tile, not a key, and is ignored like a press
    // while the keyboard is hidden.
    if (!state.display.keyboardShown || key < 0 || key >= state.tileSet.keyCount) {
        return;
    }
    KeyboardState& keys = state.keys;
    switch (state.tileSet.tiles[static_cast<size_t>(key)].type) {
    case ShiftKey:
        keys.shiftOn = !keys.shiftOn;
        setFrenchCharacters(state.tileSet, keys, keys.shiftOn, keys.secondPage);
        damageKeyboard(state);
        break;
    case PageSwitchKey:
        for (int k = 0; k < state.tileSet.keyCount; ++k) {
            state.tileSet.tiles[static_cast<size_t>(k)].glyph = 0;
        }
        keys.secondPage = !keys.secondPage;
        setFrenchCharacters(state.tileSet, keys, keys.shiftOn, keys.secondPage);
        damageKeyboard(state);
        break;
    case BackspaceKey: {
        // The cursor steps back first and the cell it reaches is the one emptied. An empty cell
        // there still lets the cursor move.
        const QPoint before(state.board.cursorCol, state.board.cursorLine);
        cursorBack(state.board);
        const int col = state.board.cursorCol;
        const int line = state.board.cursorLine;
        if (QPoint(col, line) == before) {
            break; // on the first cell there is nothing before the cursor to delete
        }
        const int tile = placedTileOnCell(state, col, line);
        if (tile >= 0) {
            deleteTile(state, tile);
        }
        state.damage += cellRect(state.board, col, line).adjusted(-5, -5, 5, 5);
        state.tileSet.grabbedTile = -1;
        break;
    }
    case NewLineKey:
        cursorNewLine(state.board);
        state.damage += boardArea(state.board);
        break;
    case SpaceKey:
        cursorForward(state);
        // Column 0 after the move means the cursor went to another line, so the whole board is
        // repainted. Otherwise joining the cells on both sides also covers the cursor's own cell
        // between them.
        if (state.board.cursorCol == 0) {
            state.damage += boardArea(state.board);
        } else {
            const int col = state.board.cursorCol;
            const int line = state.board.cursorLine;
            state.damage +=
                cellRect(state.board, col - 1, line) | cellRect(state.board, col + 1, line);
        }
        break;
    default:
        break;
    }
}
