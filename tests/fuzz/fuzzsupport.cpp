// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "app/startstate.h"
#include "board/boardoperations.h"
#include "board/keyboard.h"
#include "board/moduleswitch.h"
#include "platform/charactercase.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <QGuiApplication>
#include <string>

namespace
{

// Gives the fuzz targets their starting boards and the checks they run afterwards. startBoard
// hands out a cached state made by buildStartBoard; once a copy has been worked on,
// requireBoardInvariants compares its tiles with its cell arrays, and sameBoard compares two
// states. The checks that must hold go through require, which ends the process, while sameBoard
// and isValidUtf8 only answer and leave the decision to the caller.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

// "Nombre de lignes" and "Nombre de cases/lignes" selections of each board size.
constexpr std::array<std::array<int, 2>, BoardSizes> SizeSelections{{{5, 10}, {7, 19}, {0, 0}}};

std::unique_ptr<ProgramState> buildStartBoard(bool mathematics, int size)
{
    // The start writes its trace file into the data folder: a folder of its own, gone at once,
    // since tracing is turned off before any board operation runs.
    std::string folderName =
        (std::filesystem::temp_directory_path() / "lexibloc-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside folderName itself, so the path may only be built from the
    // string after this call.
    require(::mkdtemp(folderName.data()) != nullptr, "a scratch folder for the start");
    const std::filesystem::path folder(folderName);
    StartOptions options;
    options.module = mathematics ? Module::Mathematics : Module::French;
    std::unique_ptr<ProgramState> state = buildStartState({folder, folder}, options);
    state->display.traceEnabled = 0;
    // Selections count from 0: 5 means 6 lines, and 10 means 2 + 2 * 10 = 22 cells per line. They
    // are set before the keyboard is built, which is the last step done on the state.
    state->panel.lineCountIndex = SizeSelections[at(size)][0];
    state->panel.cellsPerLineIndex = SizeSelections[at(size)][1];
    buildActiveKeyboard(*state);
    std::filesystem::remove_all(folder);
    return state;
}

} // namespace

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "Broken invariant: %s\n", what);
        // abort need not flush streams, but stderr is unbuffered, so the message is already out.
        std::abort();
    }
}

void startGuiApplication()
{
    // QGuiApplication keeps references to argc and argv, so both must live as long as it does;
    // hence the statics.
    static int argc = 1;
    static char name[] = "lexibloc-fuzz";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform while the application is constructed, so the variable has to be set
    // before that. An empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The static is initialised on the first call only, so later calls create nothing. The object
    // is never deleted.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

const ProgramState& startBoard(bool mathematics, int size)
{
    // Indexed by module (0 French, 1 mathematics), then by size, and filled on first request. The
    // states sit behind pointers that are never reset, so a returned reference stays good for
    // later runs. The size must be 0 to BoardSizes - 1: neither at() nor operator[] checks it.
    static std::array<std::array<std::unique_ptr<ProgramState>, BoardSizes>, 2> boards;
    std::unique_ptr<ProgramState>& board = boards[mathematics ? 1 : 0][at(size)];
    if (!board) {
        board = buildStartBoard(mathematics, size);
    }
    return *board;
}

// Works in two passes. The first goes from each placed tile to its cell and counts tiles per cell;
// the second goes over the whole arrays and compares them with that count. Together they catch a
// tile its cell does not record and a cell marked occupied without a tile.
void requireBoardInvariants(const ProgramState& state)
{
    const TileSet& tileSet = state.tileSet;
    const BoardGeometry& board = state.board;
    const BoardCells& cells = state.cells;
    const bool mathematics = state.module == Module::Mathematics;
    require(tileSet.keyCount == (mathematics ? MathKeyCount : FrenchKeyCount), "key count");
    require(tileSet.tileCount >= tileSet.keyCount && tileSet.tileCount <= MaxTiles, "tile count");
    require(tileSet.grabbedTile == -1 && tileSet.dragGroup.empty(), "nothing grabbed");
    require(board.lineCount >= 1 && board.lineCount <= BoardLines && board.cellsPerLine >= 2 &&
                board.cellsPerLine <= BoardColumns,
            "board size");

    CellGrid<int> tilesOnCell{};
    const QRect area = boardArea(board);
    // Entries below keyCount are the keyboard's keys; placed tiles follow them. With none placed,
    // the loop does not run.
    for (int i = tileSet.keyCount; i < tileSet.tileCount; ++i) {
        const Tile& tile = tileSet.tiles[at(i)];
        // Has to come before the arrays are indexed: at() only casts, so a column of -1 would
        // become a huge index.
        require(isBoardCell(tile.col, tile.line), "tile on a cell of the arrays");
        require(tile.col < board.cellsPerLine && tile.line < board.lineCount,
                "tile on a cell in play");
        const size_t line = at(tile.line);
        const size_t col = at(tile.col);
        require(++tilesOnCell[line][col] == 1, "one tile per cell");
        require(
            area.contains(QRect(tile.x, tile.y, board.cellSize.width(), board.cellSize.height())),
            "tile drawn inside the board");
        require(tile.ch > 0 && tile.ch <= 0xFF && tile.ch != ' ' &&
                    static_cast<char>(tile.ch) != NoKeyMark,
                "tile character");
        require(mathematics ? tile.kind == MathematicsKind
                            : tile.kind >= LowerFirstPage && tile.kind <= UpperSecondPage,
                "tile kind of the module");
        require(tile.sourceKey >= 0 && tile.sourceKey < tileSet.keyCount, "tile from a key");
        require(cells.cellOccupied[line][col] == 1, "occupied cell");
        require(cells.cellTileChar[line][col] == static_cast<char>(tile.ch), "cell tile character");
        // A capital found in lower case on the keyboard (É) keeps its cell text.
        require(platform::toLowerWindows1252(cells.cellText[line][col]) ==
                    platform::toLowerWindows1252(static_cast<char>(tile.ch)),
                "cell text of a tile");
        require(cells.cellVisible[line][col] == tile.visible, "tile visibility");
        require(cells.cellGroup[line][col] == tile.group, "tile link");
        require(tile.fixed == state.exercise.fixedExercise, "tile fixed with the exercise");
    }

    int lastGroup = 0;
    for (int line = 0; line < BoardLines; ++line) {
        for (int col = 0; col < BoardColumns; ++col) {
            const size_t l = at(line);
            const size_t c = at(col);
            require(cells.cellOccupied[l][c] == tilesOnCell[l][c], "occupied cells have a tile");
            require(cells.cellVisible[l][c] <= 1, "cell visibility");
            const int group = cells.cellGroup[l][c];
            require(group >= 0, "cell link");
            if (group > 0) {
                // Cells of one link share a number, so equal is allowed and 0 is skipped: 1 1 0 2
                // passes, 1 2 1 fails. Gaps in the numbers are not checked.
                require(group >= lastGroup, "links numbered in reading order");
                lastGroup = group;
            }
            if (line >= board.lineCount || col >= board.cellsPerLine) {
                require(cells.cellText[l][c] == ' ' && cells.cellVisible[l][c] == 1 && group == 0,
                        "cells out of play stay empty");
            }
        }
    }
}

bool sameBoard(const ProgramState& first, const ProgramState& second)
{
    const BoardCells& a = first.cells;
    const BoardCells& b = second.cells;
    if (a.cellText != b.cellText || a.cellVisible != b.cellVisible || a.cellGroup != b.cellGroup ||
        a.cellFixed != b.cellFixed || a.exerciseText != b.exerciseText ||
        a.exerciseHidden != b.exerciseHidden || a.cellOccupied != b.cellOccupied ||
        a.cellTileChar != b.cellTileChar) {
        return false;
    }
    if (first.exercise.instruction != second.exercise.instruction ||
        first.exercise.fixedExercise != second.exercise.fixedExercise ||
        first.tileSet.keyCount != second.tileSet.keyCount ||
        first.tileSet.tileCount != second.tileSet.tileCount) {
        return false;
    }
    // The counts were found equal above, so one range serves both boards. The keyboard's own keys
    // are not compared.
    for (int i = first.tileSet.keyCount; i < first.tileSet.tileCount; ++i) {
        if (!(first.tileSet.tiles[at(i)] == second.tileSet.tiles[at(i)])) {
            return false;
        }
    }
    return true;
}

bool isValidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong forms, and 80 to BF only continue a sequence, so
        // they all end in the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1FU;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0FU;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07U;
            smallest = 0x10000;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read: E2 82 at the end of the input leaves 2
        // bytes where 3 are needed.
        if (bytes.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return false;
            }
            code = code << 6 | (next & 0x3FU);
        }
        // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80
        // gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}
