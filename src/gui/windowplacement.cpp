// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/windowplacement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

std::int64_t overlap(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// The window's top-left coordinate along one axis, kept so that the window stays on the screen
// (its start shown when it is larger than the screen).
int onScreen(int start, int length, int screenStart, int screenLength)
{
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

} // namespace

QPoint placeBeside(QSize size, const QRect& frame, const QRect& board, const QRect& screen)
{
    const auto within = [&](QPoint at) {
        return QPoint(onScreen(at.x(), size.width(), screen.x(), screen.width()),
                      onScreen(at.y(), size.height(), screen.y(), screen.height()));
    };
    const std::array<QPoint, 4> beside = {
        QPoint(frame.right() + 1, frame.top()),            // right
        QPoint(frame.left() - size.width(), frame.top()),  // left
        QPoint(frame.left(), frame.bottom() + 1),          // below
        QPoint(frame.left(), frame.top() - size.height()), // above
    };
    for (const QPoint& side : beside) {
        const QRect placed(within(side), size);
        if (screen.contains(placed) && !placed.intersects(frame)) {
            return placed.topLeft();
        }
    }
    // The least covered area is reached with an edge of the window on an edge of the board, of
    // the main window or of the screen: those are the only places worth weighing.
    const auto starts = [](int screenStart, int screenEnd, int length,
                           std::initializer_list<std::pair<int, int>> edges) {
        std::vector<int> at = {screenStart, screenEnd - length + 1};
        for (const auto& [before, after] : edges) {
            at.push_back(before - length);
            at.push_back(after + 1);
        }
        return at;
    };
    const std::vector<int> xs =
        starts(screen.left(), screen.right(), size.width(),
               {{board.left(), board.right()}, {frame.left(), frame.right()}});
    const std::vector<int> ys =
        starts(screen.top(), screen.bottom(), size.height(),
               {{board.top(), board.bottom()}, {frame.top(), frame.bottom()}});
    const QPoint preferred = within(beside.front());
    QPoint best = preferred;
    auto bestCost =
        std::make_tuple(overlap(QRect(best, size), board), overlap(QRect(best, size), frame), 0);
    for (const int x : xs) {
        for (const int y : ys) {
            const QPoint at = within(QPoint(x, y));
            const QRect placed(at, size);
            const auto cost = std::make_tuple(overlap(placed, board), overlap(placed, frame),
                                              (at - preferred).manhattanLength());
            if (cost < bestCost) {
                best = at;
                bestCost = cost;
            }
        }
    }
    return best;
}
