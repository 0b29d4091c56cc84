// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faketimerhost.h"

#include <utility>

// Keeps a simulated clock and a table of repeating timers. advance() steps the clock from one due
// time to the next and hands each tick to the handler, while fire() delivers one directly without
// touching the clock or the table.
void FakeTimerHost::setTickHandler(TickHandler handler)
{
    tickHandler = std::move(handler);
}

void FakeTimerHost::start(int id, int intervalMs)
{
    // Starting a running id replaces its timer, so its interval counts again from now.
    running[id] = Timer{intervalMs, nowMs + intervalMs};
}

void FakeTimerHost::kill(int id)
{
    running.erase(id);
}

bool FakeTimerHost::isRunning(int id) const
{
    return running.contains(id);
}

int FakeTimerHost::intervalOf(int id) const
{
    const auto found = running.find(id);
    return found == running.end() ? -1 : found->second.intervalMs;
}

void FakeTimerHost::advance(int ms)
{
    const long long end = nowMs + ms;
    for (;;) {
        auto next = running.end();
        for (auto it = running.begin(); it != running.end(); ++it) {
            // Strictly less: the map runs in rising id order, so the lowest id wins a tie.
            if (it->second.dueMs <= end &&
                (next == running.end() || it->second.dueMs < next->second.dueMs)) {
                next = it;
            }
        }
        if (next == running.end()) {
            break;
        }
        const int id = next->first;
        nowMs = next->second.dueMs;
        // Rescheduled before the handler runs, because the handler may kill or restart this timer.
        // With an interval of 30, advance(100) from 0 ticks at 30, 60 and 90 and leaves 120 due.
        next->second.dueMs += next->second.intervalMs;
        fire(id);
    }
    nowMs = end;
}

void FakeTimerHost::fire(int id)
{
    if (tickHandler) {
        tickHandler(id);
    }
}
