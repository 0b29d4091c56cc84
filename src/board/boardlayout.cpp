// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardlayout.h"

#include "state/programstate.h"
#include "board/boardtext.h"
#include "board/keyboard.h"

#include <algorithm>

namespace
{

// Centred in the client width, or at x = 100 when less than 200 px would be left around it.
int centredLeft(int clientWidth, int contentWidth)
{
    // A 900 px content in a 1000 px client fails the test (1000 < 1100) and starts at x = 100.
    if (clientWidth < contentWidth + 200) {
        return 100;
    }
    // With exactly 200 px to spare this also gives 100, so the position does not jump between the
    // two cases; client 1400 and content 1000 give 200.
    return static_cast<int>((clientWidth - contentWidth) * 0.5);
}

} // namespace

BoardLayout computeLayout(const ProgramState& state)
{
    const BoardGeometry& board = state.board;
    const int clientWidth = board.clientSize.width();
    BoardLayout layout;
    layout.boardLeft = centredLeft(clientWidth, board.cellsPerLine * board.cellSize.width());
    // The 0.3 leaves about a third of a line pitch under the last line. With origin y 50, cells 60
    // high, gap 15 and 4 lines: 50 + 75 * 4.3 = 372 after truncation.
    const int keyboardTop =
        static_cast<int>(board.boardOrigin.y() +
                         (board.cellSize.height() + board.lineGap) * (board.lineCount + 0.3));
    const bool mathematics = state.module == Module::Mathematics;
    layout.keyboardOrigin = QPoint(
        centredLeft(clientWidth, keyboardWidth(mathematics, state.keyboard.keyScale)), keyboardTop);
    return layout;
}

void applyLayout(ProgramState& state, const BoardLayout& layout, bool reapplyText)
{
    KeyboardGeometry& keyboard = state.keyboard;
    // Only x moves: y is an input of computeLayout, so laying out again does not make the board
    // drift.
    state.board.boardOrigin.setX(layout.boardLeft);
    keyboard.keyboardOrigin = layout.keyboardOrigin;
    keyboard.letterKeyboardOrigin = layout.keyboardOrigin;
    keyboard.mathKeyboardOrigin = layout.keyboardOrigin;
    // The keys must move before the text is applied, because the tiles made there copy their home
    // position from their key.
    placeKeys(state, layout.keyboardOrigin);
    if (reapplyText) {
        applyText(state, state.exercise.editorText);
    }
}

QSize fittedClientSize(const ProgramState& state)
{
    const BoardGeometry& board = state.board;
    const float keyPitch = state.keyboard.keyScale * 47.0F + 2.0F;
    int width = (board.cellSize.width() + board.cellGap) * board.cellsPerLine + 200;
    // At key scale 1.0 the pitch is 49, so 20 key columns ask for 980 + 350 = 1330 px.
    const float keyboardWidth = static_cast<float>(state.tileSet.keyColumns) * keyPitch + 350.0F;
    if (keyboardWidth > static_cast<float>(width)) {
        width = static_cast<int>(keyboardWidth);
    }
    width = std::max(width, 1200);
    const int lineHeight = board.cellSize.height() + board.lineGap;
    const int height = lineHeight * board.lineCount + board.boardOrigin.y() +
                       lineHeight * state.tileSet.keyRows + 100;
    return {width, height};
}
