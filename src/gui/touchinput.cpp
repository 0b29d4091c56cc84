// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/touchinput.h"

#include "app/program.h"
#include "view/commandicons.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>

namespace
{

constexpr int LeftButton = Qt::LeftButton;

} // namespace

bool completesDoubleTap(const FingerDown& first, const FingerDown& second, int intervalMs,
                        qreal maxDistance)
{
    return second.timestampMs >= first.timestampMs &&
           second.timestampMs - first.timestampMs <= static_cast<quint64>(intervalMs) &&
           QLineF(first.at, second.at).length() <= maxDistance;
}

TouchInput::TouchInput(Program& program, std::function<QPoint(QPointF)> toPicture)
    : program(program), toPicture(std::move(toPicture))
{
}

QRegion TouchInput::handle(const QTouchEvent& event)
{
    QRegion changed;
    // A touch whose end never came (or a cancelled one) lets go of what it carried.
    if (fingerId >= 0 &&
        (event.type() == QEvent::TouchCancel || event.type() == QEvent::TouchBegin)) {
        changed += fingerUp(lastAt, true);
    }
    if (event.type() == QEvent::TouchCancel) {
        return changed;
    }
    for (const QEventPoint& point : event.points()) {
        if (fingerId < 0) {
            // A finger that comes down while another is still on the glass after the followed
            // one was lifted is not followed either: only a fresh touch starts again.
            if (event.type() == QEvent::TouchBegin && point.state() == QEventPoint::Pressed) {
                fingerId = point.id();
                changed += fingerDown({point.position(), event.timestamp()});
            }
            continue;
        }
        if (point.id() != fingerId) {
            continue;
        }
        if (point.state() == QEventPoint::Released) {
            changed += fingerUp(point.position(), false);
        } else if (point.state() == QEventPoint::Updated) {
            changed += fingerMoved(point.position());
        }
    }
    if (fingerId >= 0 && event.type() == QEvent::TouchEnd) {
        changed += fingerUp(lastAt, false);
    }
    return changed;
}

QRegion TouchInput::fingerDown(const FingerDown& down)
{
    current = down;
    lastAt = down.at;
    strayed = false;
    secondTap = false;
    const QPoint at = toPicture(down.at);
    onIcon = !iconsPressedAt(program.state(), at).empty();
    if (onIcon) {
        // The mouse's hover, at rest: the hover ticks show the icon's bubble.
        return program.move(at, 0);
    }
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (lastTap && completesDoubleTap(*lastTap, down, interval, TapSlop)) {
        secondTap = true;
        // What the desktop delivers for the second press of a double click.
        QRegion changed = program.press(at, LeftButton);
        return changed + program.doubleClick(at, LeftButton);
    }
    return program.press(at, LeftButton);
}

QRegion TouchInput::fingerMoved(QPointF at)
{
    lastAt = at;
    if (QLineF(current.at, at).length() > TapSlop) {
        strayed = true;
    }
    return program.move(toPicture(at), onIcon ? 0 : LeftButton);
}

QRegion TouchInput::fingerUp(QPointF at, bool cancelled)
{
    fingerId = -1;
    const QPoint picture = toPicture(at);
    QRegion changed;
    if (onIcon) {
        if (!cancelled && !strayed && !iconsPressedAt(program.state(), picture).empty()) {
            changed += program.press(picture, LeftButton);
            changed += program.release(picture);
        }
        lastTap.reset();
    } else {
        // A cancelled touch still lets go of what it carried, where the finger last was.
        changed += program.release(picture);
        // A third tap starts over, as a third click does.
        if (cancelled || strayed || secondTap) {
            lastTap.reset();
        } else {
            lastTap = current;
        }
    }
    // The finger has left the glass: no hover stays behind to bring a bubble back.
    program.pointerLeft();
    return changed;
}
