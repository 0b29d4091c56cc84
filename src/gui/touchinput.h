// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QPoint>
#include <QPointF>
#include <QRegion>

class Program;
class QTouchEvent;

// Where and when a finger came down: view pixels (logical, as the child sees them) and the
// event's clock in milliseconds.
struct FingerDown {
    QPointF at;
    quint64 timestampMs = 0;
};

// Whether `second` makes a double tap of the tap that began at `first`: the desktop's double
// click measures from press to press, and a finger lands less precisely than a mouse, hence a
// distance of its own.
bool completesDoubleTap(const FingerDown& first, const FingerDown& second, int intervalMs,
                        qreal maxDistance);

// A finger on a touch screen, turned into the program's pointer entry points as the mouse uses
// them. One finger only: the others are ignored until every finger is lifted. On a command icon
// nothing happens at once: the finger rests (its bubble shows, as under a resting mouse), and
// lifting it where it came down runs the icon, as a click would.
class TouchInput
{
public:
    // `toPicture` maps a view position to the picture's position.
    TouchInput(Program& program, std::function<QPoint(QPointF)> toPicture);

    // The area to repaint.
    QRegion handle(const QTouchEvent& event);

    // A finger that strays further from where it came down is no longer a tap (view pixels).
    static constexpr qreal TapSlop = 20.0;

private:
    QRegion fingerDown(const FingerDown& down);
    QRegion fingerMoved(QPointF at);
    QRegion fingerUp(QPointF at, bool cancelled);

    Program& program;
    std::function<QPoint(QPointF)> toPicture;
    int fingerId = -1; // the finger followed; -1 when none is
    FingerDown current;
    QPointF lastAt; // where the followed finger was last seen
    bool strayed = false;
    bool secondTap = false; // the current touch made a double tap
    bool onIcon = false;
    // The last touch that stayed a tap, which a second one may make a double tap.
    std::optional<FingerDown> lastTap;
};
