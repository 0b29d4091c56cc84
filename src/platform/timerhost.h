// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

// Numbered repeating timers in the manner of window timers: starting a running id restarts it
// with the new interval, and each tick calls the one tick handler with the id. Tests drive the
// view through a fake host that advances a clock of its own.
class TimerHost {
public:
    using TickHandler = std::function<void(int id)>;

    virtual ~TimerHost() = default;
    virtual void setTickHandler(TickHandler handler) = 0;
    virtual void start(int id, int intervalMs) = 0;
    virtual void kill(int id) = 0;
    virtual bool isRunning(int id) const = 0;
};

} // namespace platform
