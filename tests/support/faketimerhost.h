// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerhost.h"

#include <map>

// Timers on a clock of the test's own: nothing ticks until the test advances time.
class FakeTimerHost final : public platform::TimerHost {
public:
    void setTickHandler(TickHandler handler) override;
    void start(int id, int intervalMs) override;
    void kill(int id) override;
    bool isRunning(int id) const override;

    // Fires every tick due up to now + ms, in time order (ties by id), as a real loop would.
    void advance(int ms);
    // A tick that arrives out of schedule, as a late or queued system tick may.
    void fire(int id);
    int intervalOf(int id) const;

private:
    struct Timer {
        int intervalMs;
        long long dueMs;
    };
    TickHandler tickHandler;
    std::map<int, Timer> running;
    long long nowMs = 0;
};
