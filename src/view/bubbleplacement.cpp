// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/bubbleplacement.h"

#include <algorithm>
#include <array>

namespace
{

// Picks the hover bubble's corner by trying seven positions in order of preference. Each is first
// moved inside the client area and only then tested, because the move itself can push the bubble
// over the pointer or an icon. If all seven fail, the first is used, moved inside.
constexpr int BelowPointer = 18;
constexpr int Gap = 4; // between the bubble and the icon it names

int keptWithin(int position, int length, int available)
{
    // A bubble too long for the area starts at 0, which also keeps std::clamp from getting an
    // upper bound below its lower one.
    return length > available ? 0 : std::clamp(position, 0, available - length);
}

} // namespace

QPoint bubbleTopLeft(const BubbleSpot& spot, QSize size)
{
    const QPoint p = spot.pointer;
    const auto pointed = std::find_if(spot.icons.begin(), spot.icons.end(),
                                      [&](const QRect& icon) { return icon.contains(p); });
    // Off every icon, a 1 x 1 rectangle at the pointer stands in, so the same candidates work.
    const QRect named = pointed != spot.icons.end() ? *pointed : QRect(p, QSize(1, 1));
    const int w = size.width();
    const int h = size.height();
    const std::array candidates = {
        QPoint(p.x(), p.y() + BelowPointer),
        QPoint(p.x(), named.bottom() + 1 + Gap),
        QPoint(named.right() + 1 + Gap, p.y() + BelowPointer),
        QPoint(named.right() + 1 + Gap, named.top()),
        QPoint(named.left() - Gap - w, p.y() + BelowPointer),
        QPoint(named.left() - Gap - w, named.top()),
        QPoint(p.x(), named.top() - Gap - h),
    };
    const auto inClient = [&](QPoint wanted) {
        return QPoint(keptWithin(wanted.x(), w, spot.client.width()),
                      keptWithin(wanted.y(), h, spot.client.height()));
    };
    const auto coversNothing = [&](QPoint topLeft) {
        const QRect bubble(topLeft, size);
        if (bubble.contains(p)) {
            return false;
        }
        return std::none_of(spot.icons.begin(), spot.icons.end(), [&](const QRect& icon) {
            return icon != named && icon.intersects(bubble);
        });
    };
    for (const QPoint wanted : candidates) {
        const QPoint topLeft = inClient(wanted);
        if (coversNothing(topLeft)) {
            return topLeft;
        }
    }
    return inClient(candidates.front());
}
