// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"

#include "app/program.h"
#include "app/startstate.h"
#include "board/boardoperations.h"
#include "platform/charactercase.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

// Sets up a program state with no window, feeds it pointer actions and reads the result back for
// tests to compare. Tiles sit in one array, the keyboard's keys first and the tiles made from them
// after, so keyCount is where one scan stops and another starts. Cells are addressed by column and
// line, with the column as x in a QPoint.
std::unique_ptr<ProgramState> makeBoardState(const std::filesystem::path& folder, bool mathematics,
                                             int zoomIndex)
{
    StartOptions options;
    options.module = mathematics ? Module::Mathematics : Module::French;
    options.zoomIndex = zoomIndex;
    return buildStartState({folder, folder}, options);
}

std::string boardLine(const ProgramState& state, int line)
{
    const auto& row = state.cells.cellText[static_cast<size_t>(line)];
    return std::string(row.begin(), row.begin() + state.board.cellsPerLine);
}

// A letter with no key gives the null point (0, 0), which callers must check for themselves. The
// cast lets accented letters, negative where char is signed, match the key's code.
QPoint keyCentre(const ProgramState& state, char letter)
{
    for (int k = 0; k < state.tileSet.keyCount; ++k) {
        const Tile& key = state.tileSet.tiles[static_cast<size_t>(k)];
        if (key.ch == static_cast<unsigned char>(letter)) {
            return {key.x + key.width / 2, key.y + key.height / 2};
        }
    }
    return {};
}

std::vector<QPoint> dictationCells(const ProgramState& state)
{
    std::vector<QPoint> cells;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            if (state.cells.targetCell[line][col]) {
                cells.emplace_back(col, line);
            }
        }
    }
    return cells;
}

// The letter needs a key: without one the press lands at (0, 0).
void dragKeyToCell(Program& program, char letter, QPoint cell)
{
    const QPoint key = keyCentre(program.state(), letter);
    const QPoint target = cellRect(program.state().board, cell.x(), cell.y()).center();
    constexpr int leftButton = 1;
    program.press(key, leftButton);
    program.move(target, leftButton);
    program.release(target);
}

// A tile outside the board ends the check at once, before its position is used as an index; the
// caller still carries on.
void expectBoardInvariants(const ProgramState& state)
{
    std::set<std::pair<int, int>> unfixedCells;
    for (int i = state.tileSet.keyCount; i < state.tileSet.tileCount; ++i) {
        const Tile& tile = state.tileSet.tiles[static_cast<size_t>(i)];
        // A negative column marks a tile that lies on no cell, so there is nothing to compare.
        if (tile.col < 0) {
            continue;
        }
        ASSERT_TRUE(isBoardCell(tile.col, tile.line)) << "tile " << i;
        const auto line = static_cast<size_t>(tile.line);
        const auto col = static_cast<size_t>(tile.col);
        EXPECT_EQ(state.cells.cellOccupied[line][col], 1) << "tile " << i;
        EXPECT_EQ(state.cells.cellTileChar[line][col], static_cast<char>(tile.ch)) << "tile " << i;
        // A capital found in lower case on the keyboard (É) keeps its cell text until the
        // board text is next written back.
        EXPECT_EQ(platform::toLowerWindows1252(state.cells.cellText[line][col]),
                  platform::toLowerWindows1252(static_cast<char>(tile.ch)))
            << "tile " << i;
        EXPECT_EQ(state.cells.cellVisible[line][col], tile.visible) << "tile " << i;
        if (!tile.fixed) {
            EXPECT_TRUE(unfixedCells.insert({tile.col, tile.line}).second) << "tile " << i;
        }
    }
}
