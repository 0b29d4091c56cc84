// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"
#include "support/tempfolder.h"
#include "support/testprogram.h"
#include "view/commandicons.h"

#include <gtest/gtest.h>
#include <random>

namespace
{

// The tile held under the pointer has left its cell, which stays empty until the drop.
void expectBoardInvariantsOutsideTheDrag(const ProgramState& state)
{
    const int held = state.tileSet.grabbedTile;
    if (!state.pointer.buttonDown || held < state.tileSet.keyCount) {
        expectBoardInvariants(state);
        return;
    }
    auto withoutHeld = std::make_unique<ProgramState>(state);
    withoutHeld->tileSet.tiles[static_cast<size_t>(held)].col = -1;
    expectBoardInvariants(*withoutHeld);
}

// A child clicking wildly: random presses, moves and releases over the whole window, mostly on
// keys and cells, with timer ticks between them. After every event the board must still be
// consistent with its tiles.
TEST(PointerSoak, TenThousandRandomEventsKeepTheBoardConsistent)
{
    // Without a window no dialog opens, the manual opens nothing and the quit question is
    // answered no, so the soak runs on whatever it presses.
    TempFolder data;
    TestProgram test(data.path());
    Program& program = *test.program;
    FakeTimerHost* timers = test.timers;
    program.start();
    timers->advance(700);

    std::mt19937 random(20261214);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto somewhere = [&]() {
        const ProgramState& state = program.state();
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const Tile& key =
                state.tileSet.tiles[static_cast<size_t>(below(state.tileSet.keyCount))];
            return QPoint(key.x + below(std::max(1, key.width)),
                          key.y + below(std::max(1, key.height)));
        }
        case 4:
        case 5:
        case 6:
            return state.board.boardOrigin +
                   QPoint(below(state.board.cellsPerLine * state.board.cellSize.width()),
                          below(state.board.lineCount * (state.board.cellSize.height() + 25)));
        case 7:
            return state.commandBar.iconRects[static_cast<size_t>(below(CommandIconCount))]
                .center();
        default:
            return QPoint(below(1200), below(850));
        }
    };

    bool down = false;
    for (int event = 0; event < 10000; ++event) {
        const QPoint point = somewhere();
        switch (below(4)) {
        case 0:
            if (!down) {
                program.press(point, Qt::LeftButton);
                down = true;
            }
            break;
        case 1:
            program.move(point, program.state().pointer.buttons);
            break;
        case 2:
            program.release(point);
            down = false;
            break;
        default:
            timers->advance(50 * (1 + below(16)));
            break;
        }
        expectBoardInvariantsOutsideTheDrag(program.state());
        ASSERT_FALSE(testing::Test::HasFailure()) << "after event " << event;
    }
    program.release(QPoint(600, 400));
    timers->advance(20000);
    EXPECT_EQ(program.state().tileSet.grabbedTile, -1) << "no tile stays stuck to the pointer";
}

} // namespace
