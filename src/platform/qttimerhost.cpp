// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttimerhost.h"

#include <QTimerEvent>
#include <utility>

namespace platform {

void QtTimerHost::setTickHandler(TickHandler handler)
{
    tickHandler = std::move(handler);
}

void QtTimerHost::start(int id, int intervalMs)
{
    // Starting an id that already runs replaces its timer. Without this the old Qt timer would
    // keep firing with no entry left to stop it by.
    kill(id);
    qtTimerForId[id] = startTimer(intervalMs, Qt::PreciseTimer);
}

void QtTimerHost::kill(int id)
{
    const auto found = qtTimerForId.find(id);
    if (found != qtTimerForId.end()) {
        killTimer(found->second);
        qtTimerForId.erase(found);
    }
}

bool QtTimerHost::isRunning(int id) const
{
    return qtTimerForId.contains(id);
}

void QtTimerHost::timerEvent(QTimerEvent* event)
{
    // Qt reports its own timer number, so the map is searched by value to find the caller's id.
    for (const auto& [id, qtTimer] : qtTimerForId) {
        if (qtTimer == event->timerId()) {
            if (tickHandler) {
                tickHandler(id);
            }
            // Leaves at once because the handler may start or kill timers, which changes the map
            // being walked.
            return;
        }
    }
}

} // namespace platform
