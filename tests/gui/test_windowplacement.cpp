// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/windowplacement.h"

#include <gtest/gtest.h>

namespace
{

// Screen pixels: the screen's free area, the main window with its title bar, its board, and the
// teacher's window to open.
struct Placement {
    const char* name;
    QRect screen;
    QRect frame;
    QRect board;
    QSize window;
    QPoint expected;
};

const Placement Placements[] = {
    {"room on the right",
     {0, 0, 1920, 1080},
     {0, 0, 1200, 850},
     {100, 120, 900, 400},
     {500, 400},
     {1200, 0}},
    {"room on the left only",
     {0, 0, 1920, 1080},
     {700, 30, 1200, 850},
     {800, 150, 900, 400},
     {500, 400},
     {200, 30}},
    {"room below only",
     {0, 0, 1300, 1400},
     {0, 0, 1200, 850},
     {100, 120, 900, 400},
     {500, 400},
     {0, 850}},
    // A window as large as the screen: beside the board, not over it.
    {"no room, beside the board",
     {0, 0, 1600, 1200},
     {0, 0, 1600, 1200},
     {100, 90, 900, 400},
     {500, 400},
     {1100, 0}},
    {"no room, under the board",
     {0, 0, 1600, 1200},
     {0, 0, 1600, 1200},
     {50, 50, 1500, 600},
     {600, 500},
     {1000, 650}},
    // The second of two screens, side by side: off the board, and then over as little of the
    // main window as the screen allows.
    {"second screen",
     {1920, 0, 1280, 1024},
     {1920, 0, 1200, 850},
     {2020, 90, 900, 400},
     {500, 400},
     {2700, 624}},
    // No place leaves the board whole: the least of it is covered, on the side of its end.
    {"board across the screen",
     {0, 0, 1024, 768},
     {0, 0, 1024, 768},
     {0, 0, 1024, 700},
     {925, 440},
     {99, 328}},
    // Larger than the screen: its top-left corner, with the title bar, stays on it.
    {"larger than the screen",
     {0, 0, 800, 600},
     {0, 0, 800, 600},
     {50, 50, 700, 300},
     {925, 700},
     {0, 0}},
};

class WindowPlacement : public testing::TestWithParam<Placement>
{
};

TEST_P(WindowPlacement, OpensBesideElseOffTheBoard)
{
    const Placement& p = GetParam();
    EXPECT_EQ(placeBeside(p.window, p.frame, p.board, p.screen), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement, testing::ValuesIn(Placements),
                         [](const testing::TestParamInfo<Placement>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Wherever the main window stands, even partly off the screen, the window opens on the screen.
TEST(WindowPlacementSweep, NeverOffTheScreen)
{
    const QRect screen(0, 0, 1600, 1200);
    const QSize window(925, 470);
    for (int x = -600; x <= 1400; x += 100) {
        for (int y = -200; y <= 1100; y += 100) {
            const QRect frame(x, y, 1200, 880);
            const QRect board = QRect(x + 100, y + 120, 900, 400);
            const QRect placed(placeBeside(window, frame, board, screen), window);
            EXPECT_TRUE(screen.contains(placed)) << x << ", " << y;
        }
    }
}

} // namespace
